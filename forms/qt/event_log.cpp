#include "forms/qt/event_log.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace forms::qt {

namespace {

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

EventLog::EventLog(Selection selection, int descriptor)
    : QObject(QCoreApplication::instance()),
      selection_(std::move(selection)),
      filtered_(!selection_.components.empty() || !selection_.events.empty()),
      descriptor_(descriptor == NoOutput ? NoOutput : OpenNonBlocking(descriptor)),
      ownDescriptor_(descriptor_ != descriptor),
      writing_(descriptor_ != NoOutput) {
  previousLog_ = active_;
  active_ = this;
  clock_.start();
  // Nothing to write to: Qt's messages stay where they go without a log.
  if (!writing_) {
    stopped_ = true;
    return;
  }
  // A regular file takes every write at once; what else could not be opened without blocking
  // is asked before each write.
  struct stat status;
  askFirst_ = !ownDescriptor_ && !(fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode));
  writable_ = new QSocketNotifier(descriptor_, QSocketNotifier::Write, this);
  writable_->setEnabled(false);
  connect(writable_, &QSocketNotifier::activated, this, [this] { Flush(); });
  // Qt's messages come through one plain function for the process, which finds the one log
  // there is.
  previousHandler_ = qInstallMessageHandler(QtMessages);
}

EventLog::~EventLog() {
  active_ = previousLog_;
  if (descriptor_ == NoOutput) return;
  qInstallMessageHandler(previousHandler_);
  // What the reader has not yet taken goes if it takes it soon; the program is ending.
  Flush(ExitWaitMs);
  if (ownDescriptor_) close(descriptor_);
}

void EventLog::SetReader(Reader* reader) {
  reader_ = reader;
  stopped_ = !writing_ && !reader_;
}

void EventLog::Delivered(const TComponent& component, const char* event, bool handled,
                         const char* handler, const std::string& arguments) {
  std::string text = NameOf(component) + "." + event;
  if (!arguments.empty()) text += " " + arguments;
  if (!handled)
    text.append(" ").append(QCoreApplication::translate("forms", "(no handler)").toStdString());
  else if (handler)
    text.append(" -> ").append(handler);
  else
    text.append(" -> ").append(QCoreApplication::translate("forms", "(unnamed)").toStdString());
  Line(text, &component);
}

void EventLog::NestingHidden(const TComponent& component, int deepest) {
  std::string text = "... " + NameOf(component);
  text.append(" went ").append(Grouped(deepest - NestingShown));
  text.append(" calls deeper, not shown: ").append(Grouped(deepest)).append(" deep in all");
  Line(text);
}

void EventLog::NotShown(const TComponent& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    const TComponent& owned = *form.Components(i);
    if (const auto* control = dynamic_cast<const TControl*>(&owned);
        control && !control->Parent && !dynamic_cast<const TForm*>(control))
      Line(NameOf(owned) + " has no parent: it is not shown");
    NotShown(owned);
  }
}

void EventLog::BoxOpens(const std::string& kind, const std::string& text) {
  Line(QCoreApplication::translate("forms", "%1 \"%2\" opens")
           .arg(QString::fromStdString(kind), QString::fromStdString(text))
           .toStdString());
  ++depth_;
}

void EventLog::BoxCloses(const std::string& kind) {
  --depth_;
  Line(QCoreApplication::translate("forms", "%1 closes")
           .arg(QString::fromStdString(kind))
           .toStdString());
}

}  // namespace forms::qt
