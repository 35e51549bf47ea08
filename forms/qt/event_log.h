#pragma once

// The event log (--events): one line for every event delivered to a component's event
// property, written as it is delivered. Every such delivery passes Deliver, which is also where
// whatever a handler throws is caught.

#include <QElapsedTimer>
#include <QObject>

#include <exception>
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
  static EventLog* Of(const TComponent& component) { return component.log_; }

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

// Reports an exception that escaped a handler in the error message box; the program goes on.
void ShowException(const std::exception* error);

// What becomes of an exception that escapes a handler: shown in the error box at once, or
// passed on to the painting code, since no box may open while a window paints.
enum class Failure { Show, PassOn };

// Delivers an event to the component's event property; true when a handler ran. Nothing is
// touched after the handler returns: it may have freed the component.
template <Failure failure = Failure::Show, class Signature, class... Passed>
bool Deliver(const TComponent& component, const char* event, const Event<Signature>& handler,
             Passed&&... args) {
  if (EventLog* log = EventLog::Of(component)) [[unlikely]] {
    if (log->Shows(bool(handler)))
      log->Delivered(component, event, bool(handler), handler.HandlerName(), Arguments(args...));
  }
  if (!handler) return false;
  // A copy runs, since the handler may free the component, and the event property with it.
  const Event<Signature> call = handler;
  try {
    call(std::forward<Passed>(args)...);
  } catch (const std::exception& e) {
    if constexpr (failure == Failure::PassOn) throw;
    ShowException(&e);
  } catch (...) {
    if constexpr (failure == Failure::PassOn) throw;
    ShowException(nullptr);
  }
  return true;
}

}  // namespace forms::qt
