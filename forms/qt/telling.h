#pragma once

// What a screen reader is told, and when, beyond what it learns by asking the controls: a
// control's changed words at once, and changes away from the focus once the event loop turns,
// spoken through the notification of the form with the focus. A test may listen in the screen
// reader's place.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "forms/control.h"

namespace forms::qt {

// What the interface of a form holds besides its children: the notification through which a
// screen reader hears of changes away from the focus.
class NewsHolder {
 public:
  NewsHolder(const NewsHolder&) = delete;
  NewsHolder& operator=(const NewsHolder&) = delete;

  // The window's notification, made when first needed.
  QAccessibleInterface* News(QWidget* window) const;

 protected:
  NewsHolder() = default;
  ~NewsHolder();

 private:
  mutable QAccessible::Id news_ = 0;
};

// Tells a screen reader, when the event loop next turns, of a change away from the focus: that
// the subject's widget now holds the item, or, `adding`, the item besides those told of so far.
void Tell(QWidget* subject, const QString& item, bool adding);
// The words that name or describe the control to a screen reader changed: tells it.
void WordsChanged(const TControl& control);
// Whether a screen reader listens to what the controls tell, or a test in its place.
bool Listening();
// Tells it the event.
void Send(QAccessibleEvent& event);
// From now on the events go to the listener instead of the screen reader; none undoes it.
void ListenInstead(void (*listener)(QAccessibleEvent*));

}  // namespace forms::qt
