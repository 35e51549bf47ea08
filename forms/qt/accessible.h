#pragma once

// What screen readers learn about the controls: the interfaces that the widgets of forms,
// panels, edit fields and lists give of themselves, and those of the painted controls.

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

// Tells a screen reader, when the event loop next turns, of a change away from the focus: that
// the subject's widget now holds the item, or, `adding`, the item besides those told of so far.
void Tell(QWidget* subject, const QString& item, bool adding);
// The widget moved; a tile of a board tells its new row and column.
void PlaceChanged(QWidget* widget);
// Whether the button is a tile of a board: one of same-sized buttons in rows and columns.
bool OnBoard(const QWidget* button);
// The shown tile nearest to this one in the arrow key's direction on its board, if there is one.
QWidget* GridNeighbour(const QWidget* button, int key);

// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();
// The words that name or describe the control to a screen reader changed: tells it.
void WordsChanged(const TControl& control);
// Whether a screen reader listens to what the controls tell, or a test in its place.
bool Listening();
// Tells it the event.
void Send(QAccessibleEvent& event);
// From now on the events go to the listener instead of the screen reader; none undoes it.
void ListenInstead(void (*listener)(QAccessibleEvent*));

}  // namespace forms::qt
