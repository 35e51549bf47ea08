#pragma once

#include <QCloseEvent>
#include <QPaintEvent>
#include <QWidget>

#include <string>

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

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Moves the window to where its frame lies on the available area of its screen, moved no
  // further than needed; a frame larger than the area keeps its top-left corner on it.
  void PlaceOnScreen(int left, int top, int width, int height);
  // Gives the window the outer size, its client area never less than nothing. Its pixels are a
  // picture of the form's size, so the picture limit holds for it.
  void SetOuterSize(long long width, long long height);
  // The form is freed: the main form's going ends the program.
  void FormFreed();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  const ClosesWhenDestroyed closesWhenDestroyed_{*this};
};

}  // namespace forms::qt
