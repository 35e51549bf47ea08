// Real tick periods of the ball game's and the runaway button's timers: each program's own
// window on the display, its own handler at every tick, 200 periods; median and worst against
// the interval.

#include <QEventLoop>

#include <algorithm>
#include <chrono>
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
  std::printf("%-10s interval %3d ms   median %7.2f ms   worst %7.2f ms   best %7.2f ms\n", name,
              interval, periods[periods.size() / 2], periods.back(), periods.front());
}

}  // namespace

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  std::printf("4. Timers: real tick period over %d ticks, the program's window on the display\n",
              Periods);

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
