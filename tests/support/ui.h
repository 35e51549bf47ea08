#pragma once

// Drives the real widgets with real input events, through the window system interface, as
// a user's mouse and keyboard would.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/bitmap.h>
#include <forms/colors.h>
#include <forms/form.h>
#include <forms/listbox.h>
#include <forms/timer.h>

class QTableView;
class QTreeView;

namespace forms::qt {
class EventLog;
class Inspector;
}  // namespace forms::qt

namespace ui {

// The one way into the layer's Qt side: no test reaches past these.

// The control's own widget; none for the controls that their parent paints.
QWidget* Widget(const forms::TControl* control);
// The font a control shows its text in.
QFont Font(const forms::TControl* control);
// What a screen reader is told of the control.
QAccessibleInterface* Accessible(const forms::TControl* control);
// What the controls tell a screen reader goes to the listener while set; none ends it.
void ListenAsAScreenReader(void (*listener)(QAccessibleEvent*));
// The colour as the screen shows it.
QColor Color(forms::TColor color);
// A path or text as the platform's functions take it.
std::string ToStd(const QString& text);
// Whether the bitmap has made its pixels yet: a blank one has none.
bool HoldsPixels(const forms::TBitmap* bitmap);
// The kind of Qt timer that gives the ticks.
Qt::TimerType TimerKind(const forms::TTimer* timer);

// The platform the application would start Qt on for these arguments and this environment;
// none to leave Qt's own choice.
const char* PlatformToPrefer(int argc, char** argv);

// One tick of the timer, delivered as its real ticks are: the Qt timer's timeout through the
// layer's dispatch, whether the timer is running or not.
void Tick(forms::TTimer* timer);

// The event log while in scope, as --events gives it, or with `all` --events=all, or with names
// as --events=NAMES, written to a pipe as to a reader that keeps up: its lines without their
// time, the indentation kept. The forms made meanwhile log their events, so it is made before
// the form and outlives it.
class EventLog {
 public:
  explicit EventLog(bool all = false);
  explicit EventLog(const std::string& names);
  explicit EventLog(const char* names);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // The lines logged since the last call.
  std::vector<std::string> Take();
  // The same after the reader has been behind: what the log still holds, as the event loop
  // writes it on.
  std::vector<std::string> CatchUp();
  // Makes the pipe as small as a pipe gets, so that a reader that stops reading falls behind
  // after a page of lines.
  void ShrinkPipe();
  // The reader goes away.
  void CloseReader();
  // The component names given that name no component of the form's, nor a class.
  std::vector<std::string> NamesNotFound(const forms::TComponent* form) const;

 private:
  int pipe_[2] = {-1, -1};
  std::string partial_;
  std::unique_ptr<forms::qt::EventLog> log_;
};

// Makes the form the application's main form while in scope, as starting with it would: closing
// it ends the event loop.
class MainForm {
 public:
  explicit MainForm(forms::TForm* form);
  ~MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

 private:
  // A handler may free the form meanwhile.
  forms::Weak<forms::TForm> form_;
};

// The form's inspector while in scope, as --inspect opens it beside the window, reading the
// event log that the test made before the form (an EventLog above); made before the form
// shows, as the application makes it.
class Inspector {
 public:
  explicit Inspector(forms::TForm* form);
  ~Inspector();
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  QWidget* Window() const;
  // Its views and buttons, found as a screen reader finds them, by their names.
  QTreeView* Tree() const;
  QTableView* Properties() const;
  QTableView* Lines() const;
  QAbstractButton* Button(const QString& text) const;
  // The label that tells what a property refused; hidden while nothing was.
  QWidget* Refusal() const;

  // The rows of the tree, each as its path of names from the form and its class
  // ("fRajzolo/Panel1/sbVonal TSpeedButton").
  std::vector<std::string> TreeRows() const;
  // Selects the component's row with a click, as the user does.
  void Choose(const std::string& path) const;
  // The shown value of a property or the handler shown for an event; what a check box shows
  // as "true" or "false".
  std::string Value(const std::string& property) const;
  // Edits the property's value in its cell with the keyboard, as the user does: the text
  // typed over the old one, then Return; a truth value is clicked.
  void Edit(const std::string& property, const std::string& text) const;
  // The lines of the list as the log writes them without their time, indentation kept.
  std::vector<std::string> ListedLines() const;
  // The inspector catches up, at the event loop's next turns.
  void Settle() const;

 private:
  std::unique_ptr<forms::qt::Inspector> inspector_;
};

// The windows the inspector outlines the components in, visible now, and where they are on
// the screen.
std::vector<QRect> Outlines();

// While one is in scope (in the tests' main, with FORMS_TEST_INSPECT in the environment), every
// form that Open opens has an inspector beside it, reading a log of its own that writes
// nowhere: the program tests run so show that the program behaves the same.
class InspectEveryForm {
 public:
  InspectEveryForm();
  ~InspectEveryForm();
  InspectEveryForm(const InspectEveryForm&) = delete;
  InspectEveryForm& operator=(const InspectEveryForm&) = delete;

  // The inspector of the form opened last, replacing the one before, if one is in scope.
  static void Alongside(forms::TForm* form);

 private:
  std::unique_ptr<forms::qt::EventLog> log_;
  std::unique_ptr<Inspector> inspector_;
};

// The application object that the tests' main made.
forms::Application& TheApplication();

// Waits until the form is on screen and active.
void WaitExposed(forms::TForm* form);

// Makes the form as the application does, runs its creation handler, lets `arrange` change it
// and shows it.
template <class T>
std::unique_ptr<T> Open(const std::function<void(T&)>& arrange) {
  auto form = std::make_unique<T>();
  form->DoCreate();
  arrange(*form);
  InspectEveryForm::Alongside(form.get());
  form->Show();
  WaitExposed(form.get());
  return form;
}

template <class T>
std::unique_ptr<T> Open() {
  return Open<T>([](T&) {});
}

// Opens the form with its timer stopped before the window shows: the test sends the ticks.
template <class T>
std::unique_ptr<T> OpenStopped(forms::TTimer* T::*timer) {
  return Open<T>([timer](T& form) { (form.*timer)->Enabled = false; });
}

// The middle of a control, in the client coordinates of its form.
QPoint Centre(const forms::TControl* control);

// Mouse actions at client coordinates of the form, routed by Qt to whatever lies there.
void Press(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Release(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Move(forms::TForm* form, QPoint to);
void Click(forms::TForm* form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// A click at the middle of the control.
void Click(forms::TForm* form, const forms::TControl* control);
// A click at the middle of a row, with the keys held.
void ClickRow(forms::TForm* form, const forms::TListBox* list, int row,
              Qt::KeyboardModifiers keys = {});
// Press at `from`, move through each point of `path`, release at the last.
void Drag(forms::TForm* form, QPoint from, const std::vector<QPoint>& path);

// A key pressed and released at the form's window as the keyboard sends it, with the
// modifier keys held.
void Key(forms::TForm* form, Qt::Key key, Qt::KeyboardModifiers keys = {});
// A key press, then `repeats` more presses as the key's auto-repeat, then the release.
void HoldKey(forms::TForm* form, Qt::Key key, int repeats);
// Types each letter as its key with its text, accented ones included.
void Type(forms::TForm* form, const char* letters);

// The form's client area as it is shown on screen.
QImage Grab(forms::TForm* form);
// The rows of a list box as they are shown, in the coordinates of its client area.
QImage GrabRows(const forms::TListBox* list);

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
  QString buttonText;
  // The window the box is transient for, and the box's width.
  QWidget* parent;
  int width;
};

// Runs `action`, pressing "OK" on every message box it shows, and returns what the boxes said.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action);

}  // namespace ui
