/*
 * Out-of-line helpers of Delivery: the error box for a handler that was stopped before the stack
 * ran out, and the log's one summary line for the deliveries nested deeper than it shows.
 */
#include "forms/qt/delivery.h"

#include <QCoreApplication>
#include <QString>
#include <string>

#include "forms/types.h"

namespace forms::qt {

void Delivery::Stop(const TComponent& component, const char* event) {
  // A component without a Name is named by the event alone, "OnChange"; a named one as
  // "Edit1.OnChange".
  const std::string name = component.Name.empty() ? event : component.Name + "." + event;
  const Exception error(
      QCoreApplication::translate("forms",
                                  "%1 raises itself again and again: its handler was stopped "
                                  "%2 calls deep")
          .arg(QString::fromStdString(name))
          .arg(component.Impl().delivering)
          .toStdString());
  ShowException(&error);
}

void Delivery::NestingHidden(TComponent& component) {
  int& deepest = component.Impl().deepest;
  if (EventLog* log = EventLog::Find()) log->NestingHidden(component, deepest);
  // Reset, so that the next run of hidden nesting counts its own deepest from nothing.
  deepest = 0;
}

}  // namespace forms::qt
