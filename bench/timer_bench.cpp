// Real tick periods of a 50 ms and a 10 ms TTimer: the ball game's and the runaway button's,
// each program's own window on the display and its own handler at every tick, 200 periods;
// median, 99th percentile and worst against the interval.

#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <forms/application.h>

#include "uLabda.h"
#include "uProg3.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Periods = 200;

// Shows the form and lets its timer run for Periods periods, calling `before` ahead of the
// program's own handler at every tick.
std::vector<double> TickPeriods(TForm* form, TTimer* timer, const std::function<void()>& before) {
  std::vector<Clock::time_point> ticks;
  QEventLoop loop;
  const TNotifyEvent handler = timer->OnTimer;
  timer->OnTimer = [&](TObject* sender) {
    ticks.push_back(Clock::now());
    if (int(ticks.size()) > Periods) {
      timer->Enabled = false;
      loop.quit();
      return;
    }
    before();
    handler(sender);
  };
  form->Show();
  timer->Enabled = true;
  loop.exec();
  std::vector<double> periods;
  for (std::size_t i = 1; i < ticks.size(); ++i)
    periods.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
  return periods;
}

void Report(const char* name, int interval, std::vector<double> periods) {
  std::sort(periods.begin(), periods.end());
  const double median = periods[periods.size() / 2];
  // The nearest rank: 198th of 200.
  const double p99 = periods[(periods.size() * 99 + 99) / 100 - 1];
  std::printf(
      "   %-4d ms %-9s median %6.2f   p99 %6.2f   worst %6.2f ms   budget median %d +- 1"
      "  %s\n",
      interval, name, median, p99, periods.back(), interval,
      std::abs(median - interval) <= 1.0 ? "ok" : "over");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  std::printf("4. Timers: real tick periods over %d ticks, the program's window on the display\n",
              Periods);
  std::fflush(stdout);

  auto labda = std::make_unique<TfLabda>();
  labda->DoCreate();
  // The paddle follows the ball, so the game goes on for the whole measurement.
  Report("ballgame", labda->Idozito->Interval,
         TickPeriods(labda.get(), labda->Idozito, [&] { labda->Uto->Left = labda->Labda->Left; }));
  labda.reset();

  auto gomb = std::make_unique<TfGomb>();
  gomb->DoCreate();
  Report("runaway", gomb->tIdozito->Interval, TickPeriods(gomb.get(), gomb->tIdozito, [] {}));
  return 0;
}
