#pragma once

#include <QCloseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "forms/form.h"
#include "forms/qt/destroyed_window.h"
#include "forms/qt/router.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

// A form's window. It routes the events of every control in it and paints the lightweight
// controls that the form holds.
class FormWidget : public ControlWidget<QWidget> {
 public:
  FormWidget();

  Router router;
  // Set on the main form, whose closing ends the event loop.
  bool endsProgram = false;
  // Set once the window was closed, shown or not.
  bool closed = false;

  // A window to a screen reader, with the controls it paints.
  QAccessibleInterface* MakeAccessible() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  const ClosesWhenDestroyed closesWhenDestroyed_{*this};
};

}  // namespace forms::qt
