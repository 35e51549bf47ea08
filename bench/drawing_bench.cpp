// Drawing costs, in process on the offscreen platform: LineTo by length and pen mode, and one
// rubber-band move of the drawing program on its own picture and on a much larger one.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>

#include <memory>

#include <forms/application.h>
#include <forms/bitmap.h>
#include <forms/qt/peer.h>

#include "uRajzolo.h"

namespace {

void LineTo(benchmark::State& state, TPenMode mode) {
  const int length = int(state.range(0));
  TBitmap bitmap;
  bitmap.Width = 1100;
  bitmap.Height = 1100;
  bitmap.Canvas->Pen->Mode = mode;
  int row = 0;
  for (auto _ : state) {
    bitmap.Canvas->MoveTo(50, row);
    bitmap.Canvas->LineTo(50 + length, row + length / 3);
    row = (row + 1) % 50;
  }
  state.SetItemsProcessed(state.iterations() * length);
}

void LineToCopy(benchmark::State& state) {
  LineTo(state, pmCopy);
}
void LineToNotXor(benchmark::State& state) {
  LineTo(state, pmNotXor);
}
BENCHMARK(LineToCopy)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(LineToNotXor)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// Adds up the area of what Qt is asked to repaint on a widget.
class PaintArea : public QObject {
 public:
  long long area = 0;
  long long paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
        area += 1LL * r.width() * r.height();
      ++paints;
    }
    return false;
  }
};

// One move of the line tool: the handler erases the previous rubber band and draws the next,
// then the event loop repaints what changed. The picture is W x H.
void RubberBandMove(benchmark::State& state) {
  auto form = std::make_unique<TfRajzolo>();
  form->DoCreate();
  if (state.range(0) != 688) {
    auto* big = new TBitmap(form->Kep);
    big->Width = int(state.range(0));
    big->Height = int(state.range(1));
    form->Kep->Picture = big;
  }
  form->Show();
  QWidget* image = forms::qt::WidgetOf(form->Kep);
  if (!QTest::qWaitForWindowExposed(image->window())) state.SkipWithError("no window");
  PaintArea painted;
  image->installEventFilter(&painted);

  form->sbVonalClick(form.get());
  form->KepMouseDown(form.get(), mbLeft, {}, 100, 100);
  int step = 0;
  for (auto _ : state) {
    const int x = 300 + step % 40, y = 200 + step % 30;
    form->KepMouseMove(form.get(), {}, x, y);
    QApplication::processEvents();
    ++step;
  }
  form->KepMouseUp(form.get(), mbLeft, {}, 300, 200);
  // The two lines of a move, from (100, 100) to about (320, 215), bound at most twice that.
  state.counters["repainted_px_per_move"] =
      benchmark::Counter(double(painted.area) / double(std::max<long long>(1, step)));
  state.counters["bounding_px_of_two_lines"] = 2.0 * 221 * 116;
}
BENCHMARK(RubberBandMove)->Args({688, 453})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  forms::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
