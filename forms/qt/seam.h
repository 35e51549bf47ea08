#pragma once

// What the tests may see of the Qt side, and all they may see of it: the widget of a windowed
// control, the font a control shows, a timer's Qt timer, a bitmap's pixels, a control's
// accessible interface and what the controls tell a screen reader, which form ends the program,
// the event log and the inspector. Programs and benchmarks never include this.

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

#include "forms/bitmap.h"
#include "forms/form.h"
#include "forms/qt/canvas_data.h"
#include "forms/qt/event_log.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/inspector.h"
#include "forms/qt/peer.h"
#include "forms/qt/platform.h"
#include "forms/qt/telling.h"
#include "forms/qt/timer_data.h"
#include "forms/timer.h"

namespace forms::qt::seam {

// The control's own widget; none for a lightweight control, which its parent paints.
inline QWidget* Widget(const TControl& control) {
  return control.Impl().OwnWidget();
}

inline QFont Font(const TControl& control) {
  return control.Impl().Font();
}

inline QTimer& Timer(const TTimer& timer) {
  return *timer.Impl().timer;
}

// Null while the bitmap is blank and holds no pixels yet.
inline const QImage& Pixels(const TBitmap& bitmap) {
  return bitmap.Impl().image;
}

inline QAccessibleInterface* Accessible(const TControl& control) {
  return control.Impl().Accessible();
}

// What the controls tell a screen reader goes to the listener while set, as if one listened.
inline void ListenAsAScreenReader(void (*listener)(QAccessibleEvent*)) {
  ListenInstead(listener);
}

// Makes the form's closing end the event loop, as the application does for its main form.
inline void SetEndsProgram(const TForm& form, bool ends) {
  qt::Widget<FormWidget>(form).endsProgram = ends;
}

// Logs the events delivered from now on, as --events=NAMES does (--events alone for no names),
// each line to the descriptor, until freed; none for names it does not take.
inline std::unique_ptr<EventLog> LogEvents(const std::string& names, int descriptor) {
  const auto selection = names.empty() ? EventLog::Selection{} : EventLog::Selection::Parse(names);
  return selection ? std::make_unique<EventLog>(*selection, descriptor) : nullptr;
}

// The inspector, as --inspect makes it, reading the application's event log; none without a
// log. Open it on a form before the form shows, as the application does.
inline std::unique_ptr<Inspector> Inspector() {
  EventLog* log = EventLog::Find();
  return log ? std::make_unique<qt::Inspector>(*log) : nullptr;
}

}  // namespace forms::qt::seam
