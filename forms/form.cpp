#include "forms/form.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <vector>

#include "forms/qt/convert.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/limits.h"

namespace forms {

namespace qt {

FormWidget::FormWidget() : router(*this) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  e->accept();
  if (control && endsProgram) QCoreApplication::quit();
}

void FormWidget::paintEvent(QPaintEvent* e) {
  if (!control) return;
  QPainter painter(this);
  Router::PaintControls(*control, painter, e->rect());
}

// Another client may destroy the window outright (xdotool windowclose does): the form closes
// then as if its close button had been pressed, so that no program runs on without its window.
bool FormWidget::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (testAttribute(Qt::WA_WState_Created) && WId(destroyed->window) == internalWinId())
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  return false;
}

}  // namespace qt

namespace {

QWidget& Window(const TForm* form) {
  return qt::FormWidget::Of(*form);
}

// The first control in tab order that can take the focus, looking into containers as the Tab
// key does.
TWinControl* FirstInTabOrder(const TWinControl* parent) {
  std::vector<TWinControl*> windowed;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* c = dynamic_cast<TWinControl*>(parent->Controls(i))) windowed.push_back(c);
  std::ranges::sort(windowed, {}, [](const TWinControl* c) { return int(c->TabOrder); });
  for (TWinControl* c : windowed) {
    if (!c->Visible || !c->Enabled) continue;
    if (c->TabStop) return c;
    if (TWinControl* inner = FirstInTabOrder(c)) return inner;
  }
  return nullptr;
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
void Resize(const TForm* form, long long width, long long height) {
  width = std::max<long long>(width, TForm::FrameLeft + TForm::FrameRight);
  height = std::max<long long>(height, TForm::FrameTop + TForm::FrameBottom);
  qt::PictureLimit::Require("Window", width, height);
  Window(form).resize(int(width) - TForm::FrameLeft - TForm::FrameRight,
                      int(height) - TForm::FrameTop - TForm::FrameBottom);
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  qt::InstallAccessibility();
  auto& widget = qt::MakePeer<qt::FormWidget>(*this);
  widget.setAutoFillBackground(true);
  widget.setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
  // The handlers' object, derived from this one, is already gone: no event may reach it.
  BeginDestroy();
  DestroyComponents();
}

void TForm::DoCreate() {
  qt::Deliver(*this, "OnCreate", OnCreate, this);
}

void TForm::Close() {
  Window(this).close();
}

std::string TForm::GetCaption() const {
  return qt::ToStd(Window(this).windowTitle());
}
void TForm::SetCaption(std::string value) {
  Window(this).setWindowTitle(qt::ToQString(value));
}

bool TForm::GetVisible() const {
  return Window(this).isVisible();
}
void TForm::SetVisible(bool value) {
  QWidget* w = &Window(this);
  // A window that opens past the edge of a small screen is moved onto it, keeping its size.
  if (value && !w->isVisible()) w->move(OnScreen(QRect(Left, Top, Width, Height)));
  w->setVisible(value);
  // Qt would pick the first focusable widget in creation order; the tab order decides here.
  if (value && !w->focusWidget())
    if (TWinControl* first = FirstInTabOrder(this)) first->SetFocus();
}

int TForm::GetLeft() const {
  return Window(this).x();
}
void TForm::SetLeft(int value) {
  Window(this).move(qt::Coordinate(value), Top);
}
int TForm::GetTop() const {
  return Window(this).y();
}
void TForm::SetTop(int value) {
  Window(this).move(Left, qt::Coordinate(value));
}
int TForm::GetWidth() const {
  return ClientWidth + FrameLeft + FrameRight;
}
void TForm::SetWidth(int value) {
  Resize(this, value, Height);
}
int TForm::GetHeight() const {
  return ClientHeight + FrameTop + FrameBottom;
}
void TForm::SetHeight(int value) {
  Resize(this, Width, value);
}

int TForm::GetClientWidth() const {
  return Window(this).width();
}
void TForm::SetClientWidth(int value) {
  Resize(this, value + (long long)FrameLeft + FrameRight, Height);
}
int TForm::GetClientHeight() const {
  return Window(this).height();
}
void TForm::SetClientHeight(int value) {
  Resize(this, Width, value + (long long)FrameTop + FrameBottom);
}

}  // namespace forms
