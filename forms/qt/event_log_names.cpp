/*
 * Names components for the log: by Name where set, else by demangled class and creation index;
 * each dynamic type's class name is worked out once and then cached.
 */
#include "forms/qt/event_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "forms/qt/component_data.h"

namespace forms::qt {

const std::string& EventLog::ClassOf(const TComponent& component) {
  std::string& name = classNames_[typeid(component)];
  // operator[] made an empty entry on the first lookup, so empty means this type has not been
  // named yet.
  if (name.empty()) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    // Where demangling fails, the raw typeid name is kept.
    name = status == 0 ? demangled.get() : typeid(component).name();
    // The class as the program names it, without the namespace.
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
      name.erase(0, colons + 2);
  }
  return name;
}

std::string EventLog::NameOf(const TComponent& component) {
  if (!component.Name.empty()) return component.Name;
  return ClassOf(component) + "#" + std::to_string(component.Impl().creationIndex);
}

}  // namespace forms::qt
