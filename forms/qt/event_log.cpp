#include "forms/qt/event_log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cxxabi.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/listbox.h"

namespace forms::qt {

namespace {

const char* const LogName = "forms::qt::EventLog";

// What waits for a slow reader beyond what its pipe holds; lines past it are dropped and counted.
constexpr std::size_t WaitingLimit = 16 * 1024;
// How long the log waits at the end for a reader that is behind.
constexpr int ExitWaitMs = 500;

// The classes of the layer's components, by which those made at run time, which have no name,
// are chosen.
const char* const LayerClasses[] = {"TButton",  "TEdit",  "TForm",        "TImage", "TLabel",
                                    "TListBox", "TPanel", "TSpeedButton", "TShape", "TTimer"};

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

// A count with its thousands apart: 1 287.
std::string Grouped(long long count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string ShiftText(TShiftState shift) {
  static constexpr std::pair<TShiftFlag, const char*> names[] = {
      {ssShift, "ssShift"}, {ssAlt, "ssAlt"},     {ssCtrl, "ssCtrl"},
      {ssLeft, "ssLeft"},   {ssRight, "ssRight"}, {ssMiddle, "ssMiddle"}};
  std::string text;
  for (const auto& [flag, name] : names)
    if (shift.Contains(flag)) text.append(text.empty() ? "" : ",").append(name);
  // An empty shift state says nothing: left out.
  return text.empty() ? "" : " Shift=[" + text + "]";
}

std::string Point(int x, int y) {
  return "X=" + std::to_string(x) + " Y=" + std::to_string(y);
}

}  // namespace

std::optional<EventLog::Selection> EventLog::Selection::Parse(std::string_view names) {
  Selection selection;
  for (std::size_t from = 0;;) {
    const std::size_t comma = std::min(names.find(',', from), names.size());
    const std::string name(names.substr(from, comma - from));
    if (name.empty()) return std::nullopt;
    const auto& events = EventNames();
    if (name == "all")
      selection.all = true;
    else if (std::find(events.begin(), events.end(), name) != events.end())
      selection.events.push_back(name);
    else
      selection.components.push_back(name);
    if (comma == names.size()) return selection;
    from = comma + 1;
  }
}

const std::vector<std::string>& EventLog::EventNames() {
  // Every event name that the layer's deliveries pass, in the order of the alphabet.
  static const std::vector<std::string> names{
      "OnChange",  "OnClick",     "OnCreate",    "OnDrawItem", "OnEnter", "OnExit",
      "OnKeyDown", "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnTimer"};
  return names;
}

EventLog::EventLog(Selection selection, int descriptor)
    : QObject(QCoreApplication::instance()),
      selection_(std::move(selection)),
      filtered_(!selection_.components.empty() || !selection_.events.empty()),
      descriptor_(descriptor == NoOutput ? NoOutput : OpenNonBlocking(descriptor)),
      ownDescriptor_(descriptor_ != descriptor),
      writing_(descriptor_ != NoOutput) {
  setObjectName(LogName);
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
  // Qt's messages come through one plain function for the process, which finds the log as
  // the application's child.
  previousHandler_ = qInstallMessageHandler(QtMessages);
}

EventLog::~EventLog() {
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

EventLog* EventLog::Find() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  return dynamic_cast<EventLog*>(app->findChild<QObject*>(LogName, Qt::FindDirectChildrenOnly));
}

const std::string& EventLog::ClassOf(const TComponent& component) {
  std::string& name = classNames_[typeid(component)];
  if (name.empty()) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    name = status == 0 ? demangled.get() : typeid(component).name();
    // The class as the program names it, without the namespace.
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
      name.erase(0, colons + 2);
  }
  return name;
}

std::string EventLog::NameOf(const TComponent& component) {
  if (!component.Name.empty()) return component.Name;
  return ClassOf(component) + "#" + std::to_string(component.creationIndex_);
}

bool EventLog::Selected(const TComponent& component, const char* event) {
  const auto& components = selection_.components;
  const auto& events = selection_.events;
  const std::string& name = component.Name.empty() ? ClassOf(component) : component.Name;
  return (components.empty() ||
          std::find(components.begin(), components.end(), name) != components.end()) &&
         (events.empty() || std::find(events.begin(), events.end(), event) != events.end());
}

std::vector<std::string> EventLog::ComponentNames(const TComponent& form) {
  std::vector<std::string> names;
  if (!form.Name.empty()) names.push_back(form.Name);
  for (int i = 0; i < form.ComponentCount(); ++i) {
    const std::vector<std::string> owned = ComponentNames(*form.Components(i));
    names.insert(names.end(), owned.begin(), owned.end());
  }
  return names;
}

std::vector<std::string> EventLog::NamesNotFound(const TComponent& form) const {
  const std::vector<std::string> names = ComponentNames(form);
  std::vector<std::string> missing;
  for (const std::string& given : selection_.components)
    if (std::find(names.begin(), names.end(), given) == names.end() &&
        std::find(std::begin(LayerClasses), std::end(LayerClasses), given) ==
            std::end(LayerClasses))
      missing.push_back(given);
  return missing;
}

void EventLog::Delivered(const TComponent& component, const char* event, bool handled,
                         const char* handler, const std::string& arguments) {
  std::string text = NameOf(component) + "." + event;
  if (!arguments.empty()) text += " " + arguments;
  text += handled ? std::string(" -> ") +
                        (handler ? handler
                                 : QCoreApplication::translate("forms", "(unnamed)").toStdString())
                  : " " + QCoreApplication::translate("forms", "(no handler)").toStdString();
  Line(text, &component);
}

void EventLog::NestingHidden(const TComponent& component, int deepest) {
  Line("... " + NameOf(component) + " went " + Grouped(deepest - NestingShown) +
       " calls deeper, not shown: " + Grouped(deepest) + " deep in all");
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

std::string EventLog::Stamped(const std::string& text, int depth) const {
  char time[24];
  std::snprintf(time, sizeof time, "%6lld ", static_cast<long long>(clock_.elapsed()));
  return time + std::string(2 * depth, ' ') + text + "\n";
}

void EventLog::Line(const std::string& text, const TComponent* component) {
  if (stopped_) return;
  if (reader_) reader_->Logged(component, clock_.elapsed(), depth_, text);
  if (!writing_) return;
  if (waiting_.size() > WaitingLimit) {
    ++dropped_;
    return;
  }
  TakeDropped();
  waiting_ += Stamped(text, depth_);
  Flush();
}

void EventLog::TakeDropped() {
  if (dropped_ == 0) return;
  waiting_ +=
      Stamped("... " + (dropped_ == 1 ? QCoreApplication::translate("forms", "%1 line dropped")
                                      : QCoreApplication::translate("forms", "%1 lines dropped"))
                           .arg(QString::fromStdString(Grouped(dropped_)))
                           .toStdString(),
              0);
  dropped_ = 0;
}

void EventLog::Flush(int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  while (writing_ && !waiting_.empty()) {
    if (askFirst_ || waitMs > 0) {
      pollfd ready{descriptor_, POLLOUT, 0};
      const int polled = poll(&ready, 1, int(deadline.remainingTime()));
      if (polled == 0) break;
      if (polled < 0 && errno == EINTR) continue;
    }
    // No more than a pipe takes whole once it can take anything.
    const ssize_t written =
        write(descriptor_, waiting_.data(), std::min<std::size_t>(waiting_.size(), PIPE_BUF));
    if (written >= 0) {
      waiting_.erase(0, std::size_t(written));
      // With all that waited written, the lines that did not fit are reported where they were.
      if (waiting_.empty()) TakeDropped();
    } else if (errno == EAGAIN) {
      // The rest once the reader has taken some.
      break;
    } else if (errno != EINTR) {
      // The reader has gone, or the output takes nothing more: the log stops writing.
      writing_ = false;
      stopped_ = !reader_;
      waiting_.clear();
    }
  }
  if (writable_) writable_->setEnabled(!waiting_.empty());
}

void EventLog::QtMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) {
    if (EventLog* log = Find()) {
      log->QtMessage(message);
      if (type == QtFatalMsg) log->Flush(ExitWaitMs);
      return;
    }
  }
  // From another thread, the line waits for the event loop of the log's.
  if (app && type != QtFatalMsg) {
    QMetaObject::invokeMethod(
        app,
        [message] {
          if (EventLog* log = Find()) log->QtMessage(message);
        },
        Qt::QueuedConnection);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void EventLog::QtMessage(const QString& message) {
  for (const QString& line : message.split('\n'))
    Line("Qt: " + line.toStdString());
}

std::string Arguments(TObject*) {
  return {};
}

std::string Arguments(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
  static constexpr const char* buttons[] = {"mbLeft", "mbRight", "mbMiddle"};
  return std::string("Button=") + buttons[button] + ShiftText(shift) + " " + Point(x, y);
}

std::string Arguments(TObject*, TShiftState shift, int x, int y) {
  const std::string text = ShiftText(shift);
  return (text.empty() ? "" : text.substr(1) + " ") + Point(x, y);
}

std::string Arguments(TObject*, const Word& key, TShiftState shift) {
  return "Key=" + std::to_string(key) + ShiftText(shift);
}

std::string Arguments(TWinControl*, int index, const TRect& rect, const TOwnerDrawState& state) {
  static constexpr std::pair<TOwnerDrawFlag, const char*> names[] = {
      {odSelected, "odSelected"}, {odDisabled, "odDisabled"}, {odFocused, "odFocused"}};
  std::string flags;
  for (const auto& [flag, name] : names)
    if (state.Contains(flag)) flags.append(flags.empty() ? "" : ",").append(name);
  return "Index=" + std::to_string(index) + " Rect=(" + std::to_string(rect.Left) + "," +
         std::to_string(rect.Top) + "," + std::to_string(rect.Right) + "," +
         std::to_string(rect.Bottom) + ") State=[" + flags + "]";
}

}  // namespace forms::qt
