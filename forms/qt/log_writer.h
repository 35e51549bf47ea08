#pragma once

// How the event log's lines reach its output: each stamped with the time, whole and no longer
// than a pipe takes at once, written without ever waiting for a slow reader.

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>

#include <string>

namespace forms::qt {

// A count with its thousands apart: 1 287.
std::string Grouped(long long count);

class LogWriter : public QObject {
 public:
  // Writes to the descriptor, which it never waits for: lines that its reader cannot take now
  // wait, and those that do not fit are counted and reported in one line once writing works
  // again. The clock stamps the lines.
  LogWriter(int descriptor, const QElapsedTimer& clock);
  ~LogWriter() override;

  // Whether the output still takes lines: once its reader has gone, nothing is written.
  bool Writing() const { return writing_; }
  // Writes the line, indented by depth, as soon as the output takes it.
  void Write(const std::string& text, int depth);
  // Writes what waits, waiting for the reader up to the milliseconds given.
  void Flush(int waitMs = 0);

  // How long the writer waits at the end for a reader that is behind.
  static constexpr int ExitWaitMs = 500;

 private:
  std::string Stamped(const std::string& text, int depth) const;
  // The line that reports the lines dropped, if any were, goes after those that wait.
  void TakeDropped();

  // The writer's own descriptor for the output, where it could open one that never blocks.
  const int descriptor_;
  const bool ownDescriptor_;
  const QElapsedTimer& clock_;
  bool askFirst_ = false;
  bool writing_ = true;
  std::string waiting_;
  long long dropped_ = 0;
  QSocketNotifier* const writable_;
};

}  // namespace forms::qt
