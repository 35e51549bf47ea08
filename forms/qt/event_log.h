#pragma once

// The event log (--events): one line for every event delivered to a component's event
// property, written by Deliver (forms/qt/delivery.h) as it is delivered.

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "forms/component.h"

namespace forms {
class TWinControl;
struct TOwnerDrawState;
}  // namespace forms

namespace forms::qt {

class EventLog : public QObject {
 public:
  // The events shown: those that have a handler, or all of them.
  enum class Which { Handled, All };
  using Write = std::function<void(const std::string& line)>;

  // Logs the events of the components made from now on in the application, a child of it,
  // to standard error unless told otherwise.
  explicit EventLog(Which which, Write write = {});
  ~EventLog() override;

  // The application's event log, if it has one.
  static EventLog* Find();

  bool Shows(bool handled) const { return handled || which_ == Which::All; }
  // A delivery: the handler's name, none for a handler not bound by name, or no handler.
  void Delivered(const TComponent& component, const char* event, bool handled, const char* handler,
                 const std::string& arguments);
  // A modal box opens and runs its own event loop, whose events are indented, until it closes.
  void BoxOpens(const std::string& kind, const std::string& text);
  void BoxCloses(const std::string& kind);

  // The component as the log names it: its Name, or for one made at run time its class and
  // its place among its owner's components ("TLabel#3").
  std::string NameOf(const TComponent& component);

 private:
  void Line(const std::string& text);

  const Which which_;
  const Write write_;
  QElapsedTimer clock_;
  int depth_ = 0;
  std::map<std::type_index, std::string> classNames_;
};

// The arguments of each kind of event as the log shows them; the sender is the component.
std::string Arguments(TObject* sender);
std::string Arguments(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
std::string Arguments(TObject* sender, TShiftState shift, int x, int y);
std::string Arguments(TObject* sender, const Word& key, TShiftState shift);
std::string Arguments(TWinControl* control, int index, const TRect& rect,
                      const TOwnerDrawState& state);

}  // namespace forms::qt
