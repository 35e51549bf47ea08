/*
 * Parses --events selections and matches deliveries against them. Parse sorts the comma-separated
 * names into `all`, known event names and, for everything else, component names. Selected requires
 * both lists to match, where an empty list matches anything. NamesNotFound checks the component
 * names against a form's tree and the list of component classes.
 */
#include "forms/qt/event_log.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/components.h"
#include "forms/event.h"

namespace forms::qt {

namespace {

bool IsComponentClass(const std::string& name) {
// Each entry of FORMS_COMPONENTS adds one `|| name == "kind"` test after the leading false.
#define FORMS_COMPONENT_NAMED(kind) || name == #kind
  return false FORMS_COMPONENTS(FORMS_COMPONENT_NAMED);
#undef FORMS_COMPONENT_NAMED
}

}  // namespace

std::optional<EventLog::Selection> EventLog::Selection::Parse(std::string_view names) {
  Selection selection;
  for (std::size_t from = 0;;) {
    // With no comma left this gives names.size(), so the last name runs to the end.
    const std::size_t comma = std::min(names.find(',', from), names.size());
    const std::string name(names.substr(from, comma - from));
    // An empty name, from "", "a,", ",a" or "a,,b", rejects the whole selection.
    if (name.empty()) return std::nullopt;
    const auto& events = EventNames();
    // "OnClick,Button1" gives the events {OnClick} and the components {Button1}; any name that is
    // neither "all" nor an event name is taken as a component.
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
// Stringizes the first argument of each FORMS_EVENTS entry.
#define FORMS_EVENT_NAME(name, parameters) #name,
  static const std::vector<std::string> names{FORMS_EVENTS(FORMS_EVENT_NAME)};
#undef FORMS_EVENT_NAME
  return names;
}

bool EventLog::Selected(const TComponent& component, const char* event) {
  const auto& components = selection_.components;
  const auto& events = selection_.events;
  // An unnamed component is matched by its class name, so naming a class such as TLabel selects
  // the unnamed ones of it.
  const std::string& name = component.Name.empty() ? ClassOf(component) : component.Name;
  return (components.empty() ||
          std::find(components.begin(), components.end(), name) != components.end()) &&
         (events.empty() || std::find(events.begin(), events.end(), event) != events.end());
}

std::vector<std::string> EventLog::ComponentNames(const TComponent& form) {
  std::vector<std::string> names;
  // An unnamed component adds no name, but the components it owns are still searched.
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
    if (std::find(names.begin(), names.end(), given) == names.end() && !IsComponentClass(given))
      missing.push_back(given);
  return missing;
}

}  // namespace forms::qt
