#include "forms/qt/log_writer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace forms::qt {

namespace {

// What waits for a slow reader beyond what its pipe holds; lines past it are dropped and counted.
constexpr std::size_t WaitingLimit = 16 * 1024;

// The same pipe or terminal as the descriptor, opened anew so that writing to it never blocks
// without changing how the descriptor that others share writes; the descriptor itself for
// anything else, and where it cannot be opened anew.
int OpenNonBlocking(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)))
    return descriptor;
  const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
  const int opened = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return opened >= 0 ? opened : descriptor;
}

}  // namespace

std::string Grouped(long long count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

LogWriter::LogWriter(int descriptor, const QElapsedTimer& clock)
    : descriptor_(OpenNonBlocking(descriptor)),
      ownDescriptor_(descriptor_ != descriptor),
      clock_(clock),
      writable_(new QSocketNotifier(descriptor_, QSocketNotifier::Write, this)) {
  // A regular file takes every write at once; what else could not be opened without blocking
  // is asked before each write.
  struct stat status;
  askFirst_ = !ownDescriptor_ && !(fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode));
  writable_->setEnabled(false);
  connect(writable_, &QSocketNotifier::activated, this, [this] { Flush(); });
}

LogWriter::~LogWriter() {
  // What the reader has not yet taken goes if it takes it soon; the program is ending.
  Flush(ExitWaitMs);
  if (ownDescriptor_) close(descriptor_);
}

std::string LogWriter::Stamped(const std::string& text, int depth) const {
  char time[24];
  std::snprintf(time, sizeof time, "%6lld ", static_cast<long long>(clock_.elapsed()));
  std::string line = time + std::string(2 * depth, ' ') + text;
  // A pipe takes a write of up to PIPE_BUF bytes whole, so no line is longer: a longer one is
  // cut, between characters, and says so.
  constexpr std::string_view cut = " ...";
  if (line.size() + 1 > PIPE_BUF) {
    std::size_t end = PIPE_BUF - 1 - cut.size();
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
      --end;
    line.resize(end);
    line += cut;
  }
  return line + "\n";
}

void LogWriter::Write(const std::string& text, int depth) {
  if (!writing_) return;
  if (waiting_.size() > WaitingLimit) {
    ++dropped_;
    return;
  }
  TakeDropped();
  waiting_ += Stamped(text, depth);
  Flush();
}

void LogWriter::TakeDropped() {
  if (dropped_ == 0) return;
  waiting_ +=
      Stamped("... " + (dropped_ == 1 ? QCoreApplication::translate("forms", "%1 line dropped")
                                      : QCoreApplication::translate("forms", "%1 lines dropped"))
                           .arg(QString::fromStdString(Grouped(dropped_)))
                           .toStdString(),
              0);
  dropped_ = 0;
}

void LogWriter::Flush(int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  while (writing_ && !waiting_.empty()) {
    if (askFirst_ || waitMs > 0) {
      pollfd ready{descriptor_, POLLOUT, 0};
      const int polled = poll(&ready, 1, int(deadline.remainingTime()));
      if (polled == 0) break;
      if (polled < 0 && errno == EINTR) continue;
    }
    // Whole lines only, no more than a pipe takes whole, so that the lines of other programs
    // writing to the same pipe come between lines, never inside one.
    const std::size_t whole =
        waiting_.size() <= PIPE_BUF ? waiting_.size() : waiting_.rfind('\n', PIPE_BUF - 1) + 1;
    const ssize_t written = write(descriptor_, waiting_.data(), whole);
    if (written >= 0) {
      waiting_.erase(0, std::size_t(written));
      // With all that waited written, the lines that did not fit are reported where they were.
      if (waiting_.empty()) TakeDropped();
    } else if (errno == EAGAIN) {
      // The rest once the reader has taken some.
      break;
    } else if (errno != EINTR) {
      // The reader has gone, or the output takes nothing more: nothing is written any more.
      writing_ = false;
      waiting_.clear();
    }
  }
  writable_->setEnabled(!waiting_.empty());
}

}  // namespace forms::qt
