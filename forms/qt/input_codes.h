#pragma once

// The platform's codes for Qt's keys, mouse buttons and modifiers.

#include <QKeyEvent>

#include "forms/types.h"

namespace forms::qt {

// The virtual-key code and the shift state of a key event.
Word VirtualKey(const QKeyEvent* e);
TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);
TMouseButton ButtonOf(Qt::MouseButton button);

}  // namespace forms::qt
