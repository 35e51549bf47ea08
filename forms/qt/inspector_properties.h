#pragma once

// What the inspector shows of a component: its properties and its events, each under the name
// a unit uses, read and set through the same property a unit reads and sets.

#include <QVariant>

#include <functional>
#include <string>
#include <vector>

#include "forms/component.h"

namespace forms::qt {

class EventLog;

struct InspectedProperty {
  std::string name;
  // The value: a number, a truth value, or text (colours and kinds by their names).
  std::function<QVariant()> get;
  // Sets the value, given as get gives it; raises what the property raises, or an Exception
  // for a text that names no value. None for a property the inspector only shows.
  std::function<void(const QVariant&)> set;
};

struct InspectedEvent {
  std::string name;
  // The name of the handler bound to the event; empty when none is, "(unnamed)" for one bound
  // other than by Handler.
  std::function<std::string()> handler;
};

// The component's properties, those of its own class first, then those every control has; the
// log names the components that a property refers to.
std::vector<InspectedProperty> PropertiesOf(TComponent& component, EventLog& log);
std::vector<InspectedEvent> EventsOf(TComponent& component);

}  // namespace forms::qt
