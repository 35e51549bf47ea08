#pragma once

// The one way in: every event reaches a component's event property through Deliver, called by
// the control's event method, which Qt's event handler or signal calls. Here the event log
// writes its line, whatever the handler throws, or a fault in it, is caught for the error box,
// and the component's lifetime is checked: one that has begun to be freed gets no event.

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <exception>

#include "forms/component.h"
#include "forms/event.h"
#include "forms/qt/component_data.h"
#include "forms/qt/event_log.h"
#include "forms/qt/event_log_arguments.h"
#include "forms/qt/faults.h"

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
  // Calls the handler of the component's event, if it has one and the component is not being
  // freed; true when a handler ran. Nothing is touched after the handler returns but through a
  // Weak reference: it may have freed the component. A handler that raises its own event again
  // from within is stopped only where the stack would run out.
  template <Literal N, class E, class... Passed>
  bool operator()(TComponent& component, const EventProperty<N, E>& event, Passed&&... args) const {
    // Empty from the start for a component that has begun to be freed.
    const Weak<TComponent> alive(&component);
    if (!alive) return false;
    detail::Impl<TComponent>& part = component.Impl();
    const int depth = part.delivering;
    // The log whose line this is, under which what the handler causes is indented.
    EventLog* shownIn = nullptr;
    EventLog* const log = EventLog::Find();
    if (log) [[unlikely]] {
      if (depth < EventLog::NestingShown && log->Shows(component, N.text, bool(event))) {
        log->Delivered(component, N.text, bool(event), event.HandlerName(), Arguments(args...));
        shownIn = log;
      }
    }
    if (!event) return false;
    if (StackRunningOut()) [[unlikely]] {
      Stop(component, N.text);
      return true;
    }
    if (log && depth >= EventLog::NestingShown) [[unlikely]]
      part.deepest = std::max(part.deepest, depth + 1);
    // A copy runs, since the handler may free the component, and the event with it.
    const E call = event;
    const EventLog::Cause cause(shownIn);
    ++part.delivering;
    try {
      const FaultsThrow faults;
      call(std::forward<Passed>(args)...);
    } catch (...) {
      ShowError(alive.get(), N.text, call.HandlerName());
    }
    if (alive) {
      --part.delivering;
      if (depth == EventLog::NestingShown - 1 && part.deepest) [[unlikely]]
        NestingHidden(component);
    }
    return true;
  }

 private:
  // Shows the error box for what escaped the handler, which it names: the bound method, else
  // the component and the event.
  static void ShowError(const TComponent* component, const char* event, const char* handler);
  // Reports a handler that keeps raising its own event.
  static void Stop(const TComponent& component, const char* event);
  // Says in the log how deep the deliveries went that it did not show.
  static void NestingHidden(TComponent& component);
};

inline constexpr Delivery Deliver;

}  // namespace forms::qt
