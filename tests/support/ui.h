#pragma once

// Drives the real widgets with real input events, through the window system interface, as
// a user's mouse and keyboard would.

#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include <forms/application.h>
#include <forms/form.h>
#include <forms/qt/seam.h>
#include <forms/timer.h>

namespace ui {

// The control's own widget; none for the controls that their parent paints.
inline QWidget* Widget(const forms::TControl* control) {
  return forms::qt::seam::Widget(*control);
}

// The font a control shows its text in.
inline QFont Font(const forms::TControl* control) {
  return forms::qt::seam::Font(*control);
}

// The application object that the tests' main made.
forms::Application& TheApplication();

// Waits until the form is on screen and active.
void WaitExposed(forms::TForm* form);

// Makes the form as the application does, runs its creation handler and shows it.
template <class T>
std::unique_ptr<T> Open() {
  auto form = std::make_unique<T>();
  form->DoCreate();
  form->Show();
  WaitExposed(form.get());
  return form;
}

// Mouse actions at client coordinates of the form, routed by Qt to whatever lies there.
void Press(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Release(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Move(forms::TForm* form, QPoint to);
void Click(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Press at `from`, move through each point of `path`, release at the last.
void Drag(forms::TForm* form, QPoint from, const std::vector<QPoint>& path);

// A key press at the form's window as the keyboard sends it, then `repeats` more presses as the
// key's auto-repeat, then the release.
void Key(forms::TForm* form, Qt::Key key, int repeats = 0);

// One tick of the timer, delivered as its real ticks are: the Qt timer's timeout through the
// layer's dispatch, whether the timer is running or not.
void Tick(forms::TTimer* timer);

// The form's client area as it is shown on screen.
QImage Grab(forms::TForm* form);

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
  QString buttonText;
};

// Runs `action`, pressing "OK" on every message box it shows, and returns what the boxes said.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action);

}  // namespace ui
