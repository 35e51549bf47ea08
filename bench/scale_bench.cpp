// Costs that could grow with what a user made, in process on the offscreen platform: a press on
// the click-label window with many labels already there, one tick of the ball game with a full
// wall and with a single brick left, and many labels made in one handler and freed in another.

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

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

// A form whose press makes as many labels as it is told, spread over its client area, and whose
// next press frees them again, oldest first, as a learner's loop over Components(0) would.
class TfMany final : public TForm {
 public:
  explicit TfMany(int count) : count_(count) {
    SetBounds(0, 0, 696, 480);
    Caption = "Many labels";
    OnMouseDown = Handler(this, &TfMany::FormMouseDown);
  }

  void FormMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (ComponentCount() > 0) {
      while (ComponentCount() > 0)
        delete Components(0);
      return;
    }
    for (int i = 0; i < count_; ++i) {
      auto* label = new TLabel(this);
      label->Parent = this;
      label->Left = (i * 37) % 640;
      label->Top = (i * 13) % 400;
      label->Caption = std::to_string(i);
    }
  }

 private:
  const int count_;
};

// Many labels made by one press and freed by the next, each press with its release and the
// repaint that follows: the two costs should grow with the number of labels, and no faster.
void ManyLabels(benchmark::State& state) {
  TfMany form(int(state.range(0)));
  form.Show();
  QWindow* window = WindowOf(&form);
  if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("no window");
  QApplication::processEvents();
  const QPoint at(680, 440);
  auto press = [&] {
    const auto began = std::chrono::steady_clock::now();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  };
  double made = 0, freed = 0;
  for (auto _ : state) {
    made += press();
    if (form.ComponentCount() != state.range(0)) state.SkipWithError("the press made no labels");
    freed += press();
    if (form.ComponentCount() != 0) state.SkipWithError("the press freed no labels");
  }
  state.counters["make"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  state.counters["free"] = benchmark::Counter(freed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ManyLabels)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(bench::Repetitions);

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
  const auto& tenThousand = medians["ManyLabels/10000"];
  const auto& hundredThousand = medians["ManyLabels/100000"];
  const double makeSome = bench::Counter(tenThousand, "make") * 1e3;
  const double freeSome = bench::Counter(tenThousand, "free") * 1e3;
  const double makeMany = bench::Counter(hundredThousand, "make") * 1e3;
  const double freeMany = bench::Counter(hundredThousand, "free") * 1e3;
  std::printf(
      "   many labels, made in one press and freed in the next\n"
      "                       10000: make %7.1f ms  free %7.1f ms   100000: make %7.1f ms  free"
      " %7.1f ms\n",
      makeSome, freeSome, makeMany, freeMany);
  // Ten times the labels should cost ten times as much, not a hundred.
  const double growth = makeSome + freeSome > 0 ? (makeMany + freeMany) / (makeSome + freeSome) : 0;
  std::printf("                       ratio 100000 / 10000 %5.1f   budget <= 15  %s\n", growth,
              bench::Mark(growth > 0 && growth <= 15));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunSection(argc, argv, "3. Scale: in process, offscreen", Print);
}
