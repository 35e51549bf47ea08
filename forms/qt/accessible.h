#pragma once

// What screen readers learn about the controls: the interfaces that the widgets of forms,
// panels, edit fields and lists give of themselves, and those of the painted controls.

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "forms/control.h"

namespace forms::qt {

// A form's or a panel's interface: its widgets first, then the controls it paints.
QAccessibleInterface* ContainerInterface(QWidget* widget, const TWinControl& control,
                                         QAccessible::Role role);
// An edit field or a list, named by the label that describes it.
QAccessibleInterface* EditInterface(QLineEdit* edit);
QAccessibleInterface* ListInterface(QListWidget* list);

// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();

}  // namespace forms::qt
