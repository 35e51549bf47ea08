#pragma once

// Runs the registered Google Benchmarks and keeps the median of each, so that a benchmark
// program prints its own lines of the table, each figure beside its budget.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/form.h>

namespace bench {

// The shown window with this exact title: the benchmarks, like the programs, see forms only
// through the public headers, and find a form's window as the window system does. The hidden
// window of an earlier run's form, which has the same title, waits for the event loop to
// delete it, which may happen while a benchmark waits for its own window.
inline QWidget* WindowTitled(const std::string& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromStdString(title)) return w;
  return nullptr;
}

// Times a real press and release at a point of the window where the press makes a component,
// and the repaint that follows; the component is freed again, untimed.
inline void TimePressesThatMakeAComponent(benchmark::State& state, forms::TForm& form,
                                          QWindow* window, QPoint at) {
  for (auto _ : state) {
    const int before = form.ComponentCount();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    state.PauseTiming();
    const bool made = form.ComponentCount() == before + 1;
    if (made) delete form.Components(before);
    QApplication::processEvents();
    state.ResumeTiming();
    if (!made) {
      state.SkipWithError("the press made no component");
      break;
    }
  }
}

class Medians final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (run.error_occurred) errors_[name] = run.error_message;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") medians_[name] = run;
    }
  }

  // The median run of the benchmark named by its function and arguments ("Move/688/453"); a
  // failed or missing one is reported and reads as zero.
  const Run& operator[](const std::string& name) const {
    static const Run none;
    const auto found = medians_.find(name);
    if (found != medians_.end()) return found->second;
    const auto error = errors_.find(name);
    std::printf("   %s: %s\n", name.c_str(),
                error != errors_.end() ? error->second.c_str() : "did not run");
    return none;
  }

 private:
  std::map<std::string, Run> medians_;
  std::map<std::string, std::string> errors_;
};

// Real time per iteration in microseconds.
inline double Micros(const benchmark::BenchmarkReporter::Run& run) {
  return run.iterations ? run.real_accumulated_time * 1e6 / double(run.iterations) : 0;
}

// A user counter of a run; zero where it is missing.
inline double Counter(const benchmark::BenchmarkReporter::Run& run, const std::string& name) {
  const auto found = run.counters.find(name);
  return found != run.counters.end() ? found->second.value : 0;
}

inline const char* Mark(bool ok) {
  return ok ? "ok" : "over";
}

// Every benchmark is run this many times; the table shows the median.
constexpr int Repetitions = 5;

// The repetitions of all benchmarks run in random order, so that a spell of load on a shared
// machine falls on all of them alike instead of on the ones that happen to run then. Takes the
// benchmark's own options out of the arguments; the rest are the application's.
inline std::vector<char*> InitializeBenchmarks(int& argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  argc = int(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&argc, args.data());
  return args;
}

// Runs one section of the table in process on the offscreen platform: its heading, its
// benchmarks, then `print` with their medians.
template <class Print>
int RunSection(int argc, char** argv, const char* heading, Print print) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  std::vector<char*> args = InitializeBenchmarks(argc, argv);
  forms::Application application(argc, args.data());
  std::printf("%s, median of %d runs\n", heading, Repetitions);
  std::fflush(stdout);
  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();
  print(medians);
  return 0;
}

}  // namespace bench
