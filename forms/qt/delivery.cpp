#include "forms/qt/delivery.h"

#include <string>

#include "forms/types.h"

namespace forms::qt {

void Delivery::Stop(const TComponent& component, const char* event) {
  const std::string name = component.Name.empty() ? event : component.Name + "." + event;
  const Exception error(name + " raises itself again and again: its handler was stopped " +
                        std::to_string(NestingLimit) + " calls deep");
  ShowException(&error);
}

}  // namespace forms::qt
