/*
 * Gives each TForm a Qt window and serves the form's caption, visibility, position and size
 * properties from it. The form's constructor makes a FormWidget peer, and each property accessor
 * reaches that widget through Window(). Outer sizes are the client size plus the fixed frame
 * widths, checked against the picture limit before the widget is resized. The window routes its
 * controls' events through its router and paints the lightweight controls. It quits the event loop
 * when the main form's window closes or the main form is freed.
 */
#include "forms/qt/form_widget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "forms/form.h"
#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/limits.h"
#include "forms/qt/painted_controls.h"

namespace forms::qt {

FormWidget::FormWidget() : router(*this) {
  // The member router is already built from the initializer list, so the base's pointer can be
  // aimed at it here.
  WidgetLink::router = &router;
  setAutoFillBackground(true);
  // Closing only hides the widget and does not delete it, so the form can still reach its window
  // after a close.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

std::string FormWidget::Caption() const {
  return ToStd(windowTitle());
}

void FormWidget::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
}

void FormWidget::PlaceOnScreen(int left, int top, int width, int height) {
  const QRect frame(left, top, width, height);
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at all, the frame's corner is used unchecked.
  if (!screen) return move(frame.topLeft());
  const QRect area = screen->availableGeometry();
  // Clamps the span [at, at+size) into [start, start+length). For example, at=1800, size=400 on a
  // 1920-wide area gives min(1800,1520)=1520. A size of 2000 gives min(1800,-80)=-80, and the max
  // lifts it to 0, so the top-left corner stays on the area.
  auto fit = [](int at, int size, int start, int length) {
    return std::max(start, std::min(at, start + length - size));
  };
  move(fit(frame.x(), frame.width(), area.x(), area.width()),
       fit(frame.y(), frame.height(), area.y(), area.height()));
}

void FormWidget::SetOuterSize(long long width, long long height) {
  // A size below the frames would leave a negative client area. The long long type keeps sums made
  // by callers from overflowing int before the limit check.
  width = std::max<long long>(width, TForm::FrameLeft + TForm::FrameRight);
  height = std::max<long long>(height, TForm::FrameTop + TForm::FrameBottom);
  PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Window"), width, height);
  // The narrowing to int comes only after the picture limit check.
  resize(int(width) - TForm::FrameLeft - TForm::FrameRight,
         int(height) - TForm::FrameTop - TForm::FrameBottom);
}

void FormWidget::FormFreed() {
  // Only the main form, marked by endsProgram, ends the program.
  if (endsProgram) QCoreApplication::quit();
}

QAccessibleInterface* FormWidget::MakeAccessible() {
  return ContainerInterface(this, *control.get(), QAccessible::Window);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  e->accept();
  closed = true;
  // A window whose form is gone does not quit here; FormFreed handles that case.
  if (control && endsProgram) QCoreApplication::quit();
}

void FormWidget::paintEvent(QPaintEvent* e) {
  TWinControl* form = control.get();
  // After the form is gone there is nothing to paint.
  if (!form) return;
  QPainter painter(this);
  PaintControls(*form, painter, e->rect());
}

}  // namespace forms::qt

namespace forms {

namespace {

// The form's window, which its peer holds.
qt::FormWidget& Window(const TForm& form) {
  return qt::Widget<qt::FormWidget>(form);
}

// The form's peer with its window, and the accessible interfaces of the controls it paints;
// before the form.
std::unique_ptr<qt::ControlPeer> MakeWindow(TForm& form) {
  qt::InstallAccessibility();
  return qt::MakeWidget<qt::FormWidget>(form);
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  // The window is made and adopted before any control can be placed on the form.
  Adopt(MakeWindow(*this));
}

TForm::~TForm() {
  // The handlers' object, derived from this one, is already gone: no event may reach it.
  BeginFree();
  // The owned components are freed before the main window asks the loop to quit.
  DestroyComponents();
  // The program has no main window any more.
  Window(*this).FormFreed();
}

void TForm::DoCreate() {
  qt::Deliver(*this, OnCreate, this);
}

void TForm::Close() {
  Window(*this).close();
}

std::string TForm::GetCaption() const {
  return Window(*this).Caption();
}
void TForm::SetCaption(std::string value) {
  Window(*this).SetCaption(value);
}

bool TForm::GetVisible() const {
  return Window(*this).isVisible();
}
void TForm::SetVisible(bool value) {
  qt::FormWidget& window = Window(*this);
  // A window that opens past the edge of a small screen is moved onto it, keeping its size.
  if (value && !window.isVisible()) {
    window.PlaceOnScreen(Left, Top, Width, Height);
    if (qt::EventLog* log = qt::EventLog::Find()) log->NotShown(*this);
  }
  window.setVisible(value);
  // Qt would pick the first focusable widget in creation order; the tab order decides here.
  if (value && !window.focusWidget())
    if (TWinControl* first = FirstInTabOrder()) first->SetFocus();
}

int TForm::GetLeft() const {
  return Window(*this).x();
}
void TForm::SetLeft(int value) {
  Window(*this).move(qt::Coordinate(value), Top);
}
int TForm::GetTop() const {
  return Window(*this).y();
}
void TForm::SetTop(int value) {
  Window(*this).move(Left, qt::Coordinate(value));
}
int TForm::GetWidth() const {
  // Derived rather than read from Qt: a ClientWidth of 300 gives 300 plus both frame widths.
  return ClientWidth + FrameLeft + FrameRight;
}
void TForm::SetWidth(int value) {
  Window(*this).SetOuterSize(value, Height);
}
int TForm::GetHeight() const {
  return ClientHeight + FrameTop + FrameBottom;
}
void TForm::SetHeight(int value) {
  Window(*this).SetOuterSize(Width, value);
}

int TForm::GetClientWidth() const {
  return Window(*this).width();
}
void TForm::SetClientWidth(int value) {
  // The sum is made in long long so a large value cannot overflow int before SetOuterSize checks
  // it.
  Window(*this).SetOuterSize(value + (long long)FrameLeft + FrameRight, Height);
}
int TForm::GetClientHeight() const {
  return Window(*this).height();
}
void TForm::SetClientHeight(int value) {
  Window(*this).SetOuterSize(Width, value + (long long)FrameTop + FrameBottom);
}

}  // namespace forms
