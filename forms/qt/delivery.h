#pragma once

// The one way in: every event reaches a component's event property through Deliver, called by
// the control's event method, which Qt's event handler or signal calls. Here the event log
// writes its line, whatever the handler throws is caught for the error box, and the component's
// lifetime is checked: one that has begun to be freed gets no event.

#include <QObject>
#include <QPointer>

#include <exception>

#include "forms/component.h"
#include "forms/event.h"
#include "forms/qt/event_log.h"
#include "forms/qt/event_log_arguments.h"

namespace forms::qt {

// Runs a call that may reach a handler, which may free any component and run a nested event
// loop that deletes any widget: true when the component, or the Qt object, is still there to go
// on with. Whatever goes on after such a call asks this, the delivery itself included.
template <class Call>
bool Survives(const TComponent& component, Call&& call) {
  const Weak<const TComponent> alive(&component);
  call();
  return bool(alive);
}
template <class Call>
bool Survives(const QObject& object, Call&& call) {
  const QPointer<const QObject> alive(&object);
  call();
  return bool(alive);
}

// Shows the error box for an exception that escaped a handler; the program goes on. Asked for
// while a window paints, the box opens once the painting is over.
void ShowException(const std::exception* error);

struct Delivery {
  // A handler that raises its own event again from within, deeper than this, is stopped there.
  static constexpr int NestingLimit = 64;

  // Calls the handler of the component's event, if it has one and the component is not being
  // freed; true when a handler ran. Nothing is touched after the handler returns but through a
  // Weak reference: it may have freed the component.
  template <Literal N, class E, class... Passed>
  bool operator()(TComponent& component, const EventProperty<N, E>& event, Passed&&... args) const {
    if (component.freeing_) return false;
    // The log whose line this is, under which what the handler causes is indented.
    EventLog* shownIn = nullptr;
    if (EventLog* log = EventLog::Find()) [[unlikely]] {
      if (log->Shows(component, N.text, bool(event))) {
        log->Delivered(component, N.text, bool(event), event.HandlerName(), Arguments(args...));
        shownIn = log;
      }
    }
    if (!event) return false;
    if (component.delivering_ >= NestingLimit) {
      Stop(component, N.text);
      return true;
    }
    // A copy runs, since the handler may free the component, and the event with it.
    const E call = event;
    const EventLog::Cause cause(shownIn);
    ++component.delivering_;
    const bool there = Survives(component, [&] {
      try {
        call(std::forward<Passed>(args)...);
      } catch (const std::exception& e) {
        ShowException(&e);
      } catch (...) {
        ShowException(nullptr);
      }
    });
    if (there) --component.delivering_;
    return true;
  }

 private:
  // Reports a handler that keeps raising its own event.
  static void Stop(const TComponent& component, const char* event);
};

inline constexpr Delivery Deliver;

}  // namespace forms::qt
