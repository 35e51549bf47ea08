// Costs that could grow with what a user made, in process on the offscreen platform: a press on
// the click-label window with many labels already there, and one tick of the ball game with a
// full wall and with a single brick left.

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>

#include <forms/application.h>
#include <forms/label.h>

#include "bench/table.h"
#include "uLabda.h"
#include "uProg2.h"

namespace {

QWindow* WindowOf(TForm* form) {
  return bench::WindowTitled(form->Caption)->windowHandle();
}

template <class T>
std::unique_ptr<T> Open(benchmark::State& state) {
  auto form = std::make_unique<T>();
  form->DoCreate();
  form->Show();
  if (!QTest::qWaitForWindowExposed(WindowOf(form.get()))) state.SkipWithError("no window");
  QApplication::processEvents();
  return form;
}

// A real press and release through the window at a free point, as many labels as the argument
// already there, and the repaint that follows. Each new label is taken away again, untimed, so
// that the count stays.
void PressToLabel(benchmark::State& state) {
  auto form = Open<TfCimke>(state);
  // The labels are made by the press handler itself, over the upper two thirds of the window.
  for (int i = 0; i < state.range(0); ++i)
    form->FormMouseDown(form.get(), mbLeft, {}, (i * 37) % 440, (i * 13) % 220);
  QApplication::processEvents();
  // Below every label made above, so the press reaches the form.
  const QPoint at(250, 320);
  QWindow* window = WindowOf(form.get());
  bench::TimePressesThatMakeAComponent(state, *form, window, at);
}
BENCHMARK(PressToLabel)->Arg(1)->Arg(1000)->Arg(10000)->Repetitions(bench::Repetitions);

// One tick of the ball game with as many bricks standing as the argument, the ball in open
// field, and the repaint that follows. The timer is stopped; the tick comes through the layer's
// path from the Qt timer's timeout, as the real ticks do. The ball goes back to its place,
// untimed, before every tick.
void BallTick(benchmark::State& state) {
  auto form = std::make_unique<TfLabda>();
  form->DoCreate();
  form->Idozito->Enabled = false;
  form->Show();
  if (!QTest::qWaitForWindowExposed(WindowOf(form.get()))) state.SkipWithError("no window");
  int standing = 0;
  for (int i = 0; i < form->ControlCount(); ++i) {
    auto* shape = dynamic_cast<TShape*>(form->Controls(i));
    if (!shape || shape == form->Labda || shape == form->Uto) continue;
    shape->Visible = standing++ < state.range(0);
  }
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    form->Labda->Left = 300;
    form->Labda->Top = 200;
    QApplication::processEvents();
    state.ResumeTiming();
    form->IdozitoTimer(form->Idozito);
    QApplication::processEvents();
  }
  if (form->Labda->Left == 300 && form->Labda->Top == 200) state.SkipWithError("the ball stood");
}
BENCHMARK(BallTick)->Arg(24)->Arg(1)->Repetitions(bench::Repetitions);

void Print(const bench::Medians& medians) {
  const double one = bench::Micros(medians["PressToLabel/1"]);
  const double thousand = bench::Micros(medians["PressToLabel/1000"]);
  const double many = bench::Micros(medians["PressToLabel/10000"]);
  const double ratio = one > 0 ? many / one : 0;
  std::printf("   press to label      1: %7.1f us   1000: %7.1f us   10000: %7.1f us\n", one,
              thousand, many);
  std::printf("                       ratio 10000 / 1 %5.2f   budget <= 1.50  %s\n", ratio,
              bench::Mark(ratio > 0 && ratio <= 1.5));
  const double full = bench::Micros(medians["BallTick/24"]);
  const double single = bench::Micros(medians["BallTick/1"]);
  std::printf(
      "   ball-game tick      24 bricks: %7.1f us   1 brick: %7.1f us   budget < 5000 us"
      " (a tenth of its 50 ms)  %s\n",
      full, single, bench::Mark(full > 0 && single > 0 && full < 5000 && single < 5000));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunSection(argc, argv, "3. Scale: in process, offscreen", Print);
}
