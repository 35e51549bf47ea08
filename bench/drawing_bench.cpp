// Drawing costs, in process on the offscreen platform: LineTo by length and pen mode, one
// rubber-band move of the drawing program on its own picture and on a much larger one, and one
// row repaint of the picture list with a small picture and with a huge one.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <forms/application.h>
#include <forms/bitmap.h>

#include "bench/table.h"
#include "tests/support/bmp_writer.h"
#include "uGrLista.h"
#include "uRajzolo.h"

namespace {

constexpr int Lengths[] = {1, 10, 100, 1000};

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
BENCHMARK(LineToCopy)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Repetitions(bench::Repetitions);
BENCHMARK(LineToNotXor)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Repetitions(bench::Repetitions);

// Adds up the area of what Qt is asked to repaint on a widget.
class PaintArea : public QObject {
 public:
  long long area = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
        area += 1LL * r.width() * r.height();
    }
    return false;
  }
};

// The pixels of the rectangle bounding a line from `from` to `to`.
long long Bounds(TPoint from, TPoint to) {
  return (std::abs(to.x - from.x) + 1LL) * (std::abs(to.y - from.y) + 1LL);
}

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
  // The image has no window: the form paints it.
  QWidget* window = bench::WindowTitled(form->Caption);
  if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("no window");
  QApplication::processEvents();

  const TPoint start = Point(100, 100);
  form->sbVonalClick(form.get());
  form->KepMouseDown(form.get(), mbLeft, {}, start.x, start.y);
  // The first drawing on a blank picture makes its pixels (48 MB at 4000 x 3000): a one-off,
  // taken here, untimed, by a first move.
  TPoint end = Point(200, 150);
  form->KepMouseMove(form.get(), {}, end.x, end.y);
  QApplication::processEvents();
  PaintArea painted;
  window->installEventFilter(&painted);
  long long bounds = 0, moves = 0;
  for (auto _ : state) {
    const TPoint next = Point(300 + int(moves % 40), 200 + int(moves % 30));
    form->KepMouseMove(form.get(), {}, next.x, next.y);
    QApplication::processEvents();
    bounds += Bounds(start, end) + Bounds(start, next);
    end = next;
    ++moves;
  }
  form->KepMouseUp(form.get(), mbLeft, {}, end.x, end.y);
  moves = std::max(1LL, moves);
  state.counters["repainted"] = double(painted.area) / double(moves);
  state.counters["bounds"] = double(bounds) / double(moves);
}
BENCHMARK(RubberBandMove)->Args({688, 453})->Args({4000, 3000})->Repetitions(bench::Repetitions);

// One repaint of a row of the picture list, started in a folder whose SMILE.BMP is a W x H
// run-length picture: a few runs on its top rows, the rest left to the first palette entry. At
// 16384 x 2048 the file is as small as at 16 x 16, but the picture takes 128 MB; at 256 x 16 it
// just fills the row, as the huge one does.
void RowRepaint(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    QFile file("SMILE.BMP");
    file.open(QIODevice::WriteOnly);
    file.write(bmp::WriteRle(8, width, -height, {Qt::white, Qt::black, Qt::red},
                             QByteArray::fromHex("0000"
                                                 "10010000"
                                                 "08020001")));
  }
  auto form = std::make_unique<TfGrLista>();
  form->DoCreate();
  QDir::setCurrent(previous);
  form->Show();
  QWidget* window = bench::WindowTitled(form->Caption);
  if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("no window");
  auto* list = window->findChild<QListWidget*>();
  if (!list || list->count() != 10) {
    state.SkipWithError("no rows");
    return;
  }
  QApplication::processEvents();
  const QRect row = list->visualItemRect(list->item(3));
  for (auto _ : state)
    list->viewport()->repaint(row);
}
BENCHMARK(RowRepaint)
    ->Args({16, 16})
    ->Args({256, 16})
    ->Args({16384, 2048})
    ->Repetitions(bench::Repetitions);

void Print(const bench::Medians& medians) {
  std::printf("   LineTo, ns a line   ");
  for (int length : Lengths)
    std::printf("%8d px", length);
  std::printf("   (no budget)\n");
  for (const char* mode : {"Copy", "NotXor"}) {
    std::printf("   pm%-19s", mode);
    for (int length : Lengths)
      std::printf(
          "%8.0f ns",
          bench::Micros(medians[std::string("LineTo") + mode + "/" + std::to_string(length)]) *
              1000);
    std::printf("\n");
  }

  const auto& small = medians["RubberBandMove/688/453"];
  const auto& large = medians["RubberBandMove/4000/3000"];
  const double ratio = bench::Micros(small) > 0 ? bench::Micros(large) / bench::Micros(small) : 0;
  std::printf(
      "   rubber-band move    688x453 %7.1f us   4000x3000 %7.1f us   ratio %5.2f"
      "   budget <= 1.20  %s\n",
      bench::Micros(small), bench::Micros(large), ratio, bench::Mark(ratio > 0 && ratio <= 1.2));
  for (const auto* run : {&small, &large}) {
    const double repainted = bench::Counter(*run, "repainted");
    const double bounds = bench::Counter(*run, "bounds");
    std::printf(
        "   repainted a move    %-9s %8.0f px   budget <= %6.0f px (both lines' bounds)"
        "  %s\n",
        run == &small ? "688x453" : "4000x3000", repainted, bounds,
        bench::Mark(bounds > 0 && repainted <= bounds));
  }

  const auto& tiny = medians["RowRepaint/16/16"];
  const auto& wide = medians["RowRepaint/256/16"];
  const auto& huge = medians["RowRepaint/16384/2048"];
  const auto toHuge = [&](const benchmark::BenchmarkReporter::Run& base) {
    return bench::Micros(base) > 0 ? bench::Micros(huge) / bench::Micros(base) : 0;
  };
  std::printf("   list row repaint    16x16 %7.1f us   256x16 %7.1f us   16384x2048 %7.1f us\n",
              bench::Micros(tiny), bench::Micros(wide), bench::Micros(huge));
  std::printf(
      "     16384x2048 to 16x16  ratio %5.2f   (no budget: it fills the row, 15 times the"
      " pixels)\n",
      toHuge(tiny));
  std::printf("     16384x2048 to 256x16 ratio %5.2f   budget <= 1.20  %s\n", toHuge(wide),
              bench::Mark(toHuge(wide) > 0 && toHuge(wide) <= 1.2));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunSection(argc, argv, "2. Drawing: in process, offscreen", Print);
}
