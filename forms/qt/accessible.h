#pragma once

// What screen readers learn about the controls when they ask: the interfaces that the widgets
// of forms, panels, edit fields, lists and buttons give of themselves, and those of the painted
// controls; and where a tile stands on a board of buttons.

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "forms/control.h"

namespace forms::qt {

// A form's or a panel's interface: its widgets first, then the controls it paints.
QAccessibleInterface* ContainerInterface(QWidget* widget, const TWinControl& control,
                                         QAccessible::Role role);
// An edit field or a list, named by the label that describes it.
QAccessibleInterface* EditInterface(QLineEdit* edit);
QAccessibleInterface* ListInterface(QListWidget* list);
// A push button, which on a board of buttons says its row and column.
QAccessibleInterface* ButtonInterface(QPushButton* button);

// The widget moved; a tile of a board tells its new row and column.
void PlaceChanged(QWidget* widget);
// Whether the button is a tile of a board: one of same-sized buttons in rows and columns.
bool OnBoard(const QWidget* button);
// The shown tile nearest to this one in the arrow key's direction on its board, if there is one.
QWidget* GridNeighbour(const QWidget* button, int key);

// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();

}  // namespace forms::qt
