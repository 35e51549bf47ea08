#include "forms/form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/limits.h"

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

// The top-left at which the frame lies on the available area of its screen, moved no further
// than needed; a frame larger than the area keeps its top-left corner on it.
QPoint OnScreen(const QRect& frame) {
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return frame.topLeft();
  const QRect area = screen->availableGeometry();
  auto fit = [](int at, int size, int start, int length) {
    return std::max(start, std::min(at, start + length - size));
  };
  return {fit(frame.x(), frame.width(), area.x(), area.width()),
          fit(frame.y(), frame.height(), area.y(), area.height())};
}

// Gives the form the outer size, its client area never less than nothing. The window's pixels
// are a picture of the form's size, so the picture limit holds for it.
void Resize(QWidget& window, long long width, long long height) {
  width = std::max<long long>(width, TForm::FrameLeft + TForm::FrameRight);
  height = std::max<long long>(height, TForm::FrameTop + TForm::FrameBottom);
  qt::PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Window"), width, height);
  window.resize(int(width) - TForm::FrameLeft - TForm::FrameRight,
                int(height) - TForm::FrameTop - TForm::FrameBottom);
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  Adopt(MakeWindow(*this));
  Window(*this).setAutoFillBackground(true);
  Window(*this).setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
  // The handlers' object, derived from this one, is already gone: no event may reach it.
  BeginFree();
  DestroyComponents();
  // The program has no main window any more.
  if (Window(*this).endsProgram) QCoreApplication::quit();
}

void TForm::DoCreate() {
  qt::Deliver(*this, OnCreate, this);
}

void TForm::Close() {
  Window(*this).close();
}

std::string TForm::GetCaption() const {
  return qt::ToStd(Window(*this).windowTitle());
}
void TForm::SetCaption(std::string value) {
  Window(*this).setWindowTitle(qt::ToQString(value));
}

bool TForm::GetVisible() const {
  return Window(*this).isVisible();
}
void TForm::SetVisible(bool value) {
  QWidget* w = &Window(*this);
  // A window that opens past the edge of a small screen is moved onto it, keeping its size.
  if (value && !w->isVisible()) {
    w->move(OnScreen(QRect(Left, Top, Width, Height)));
    if (qt::EventLog* log = qt::EventLog::Find()) log->NotShown(*this);
  }
  w->setVisible(value);
  // Qt would pick the first focusable widget in creation order; the tab order decides here.
  if (value && !w->focusWidget())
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
  return ClientWidth + FrameLeft + FrameRight;
}
void TForm::SetWidth(int value) {
  Resize(Window(*this), value, Height);
}
int TForm::GetHeight() const {
  return ClientHeight + FrameTop + FrameBottom;
}
void TForm::SetHeight(int value) {
  Resize(Window(*this), Width, value);
}

int TForm::GetClientWidth() const {
  return Window(*this).width();
}
void TForm::SetClientWidth(int value) {
  Resize(Window(*this), value + (long long)FrameLeft + FrameRight, Height);
}
int TForm::GetClientHeight() const {
  return Window(*this).height();
}
void TForm::SetClientHeight(int value) {
  Resize(Window(*this), Width, value + (long long)FrameTop + FrameBottom);
}

}  // namespace forms
