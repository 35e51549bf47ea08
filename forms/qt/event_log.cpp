#include "forms/qt/event_log.h"

#include <QCoreApplication>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "forms/control.h"
#include "forms/listbox.h"

namespace forms::qt {

namespace {

const char* const LogName = "forms::qt::EventLog";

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

EventLog::EventLog(Which which, Write write)
    : QObject(QCoreApplication::instance()), which_(which), write_(std::move(write)) {
  setObjectName(LogName);
  clock_.start();
}

EventLog::~EventLog() = default;

EventLog* EventLog::Find() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  return dynamic_cast<EventLog*>(app->findChild<QObject*>(LogName, Qt::FindDirectChildrenOnly));
}

std::string EventLog::NameOf(const TComponent& component) {
  if (!component.Name.empty()) return component.Name;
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
  return name + "#" + std::to_string(component.creationIndex_);
}

void EventLog::Delivered(const TComponent& component, const char* event, bool handled,
                         const char* handler, const std::string& arguments) {
  std::string text = NameOf(component) + "." + event;
  if (!arguments.empty()) text += " " + arguments;
  text += handled ? std::string(" -> ") + (handler ? handler : "(unnamed)") : " (no handler)";
  Line(text);
}

void EventLog::BoxOpens(const std::string& kind, const std::string& text) {
  Line(kind + " \"" + text + "\" opens");
  ++depth_;
}

void EventLog::BoxCloses(const std::string& kind) {
  --depth_;
  Line(kind + " closes");
}

void EventLog::Line(const std::string& text) {
  char time[24];
  std::snprintf(time, sizeof time, "%6lld ", static_cast<long long>(clock_.elapsed()));
  const std::string line = time + std::string(2 * depth_, ' ') + text + "\n";
  if (write_)
    write_(line);
  else
    std::fwrite(line.data(), 1, line.size(), stderr);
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
