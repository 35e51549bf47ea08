// The cost of an event with the event log on, in process on the offscreen platform: started
// with the arguments it is given (--events, --events=all, --inspect or none), it prints the
// median time of each event for bench/run.sh to set side by side. With --inspect the inspector
// opens beside the form and takes its lines, and each timed event is followed by the turn of
// the event loop in which it catches up.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <string_view>

#include <forms/application.h>

#include "bench/table.h"
#include "uProg1.h"
#include "uProg2.h"

namespace {

// Whether the inspector is open: started with --inspect.
bool inspected = false;

template <class T>
std::unique_ptr<T> Open(benchmark::State& state) {
  auto form = std::make_unique<T>();
  form->DoCreate();
  form->Show();
  QWidget* window = bench::WindowTitled(form->Caption);
  if (!window || !QTest::qWaitForWindowExposed(window)) state.SkipWithError("no window");
  QApplication::processEvents();
  return form;
}

// A change of the event echoes' source text: its handler copies it into the first echo field,
// whose own change has no handler. One line with --events, two with --events=all.
void SourceChange(benchmark::State& state) {
  auto form = Open<TFoablak>(state);
  bool odd = false;
  for (auto _ : state) {
    form->eForras->Text = (odd = !odd) ? "a" : "";
    if (inspected) QApplication::processEvents();
  }
  if (form->eRogton->Text() != form->eForras->Text()) state.SkipWithError("no echo");
}
BENCHMARK(SourceChange)->Repetitions(bench::Repetitions);

// A real press and release on the click-label window at a free point and the repaint that
// follows; the label it makes is taken away again, untimed. With --events one line, the press.
void PressToLabel(benchmark::State& state) {
  auto form = Open<TfCimke>(state);
  QWindow* window = bench::WindowTitled(form->Caption)->windowHandle();
  const QPoint at(250, 320);
  bench::TimePressesThatMakeAComponent(state, *form, window, at);
}
BENCHMARK(PressToLabel)->Repetitions(bench::Repetitions);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  for (int i = 1; i < argc; ++i)
    inspected = inspected || std::string_view(argv[i]) == "--inspect";
  std::vector<char*> args = bench::InitializeBenchmarks(argc, argv);
  forms::Application application(argc, args.data());
  bench::Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();
  std::printf("%.2f %.2f\n", bench::Micros(medians["SourceChange"]),
              bench::Micros(medians["PressToLabel"]));
  return 0;
}
