#include "forms/qt/form_widget.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QPainter>

#include "forms/qt/accessible.h"
#include "forms/qt/painted_controls.h"

namespace forms::qt {

FormWidget::FormWidget() : router(*this) {
  WidgetLink::router = &router;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

QAccessibleInterface* FormWidget::MakeAccessible() {
  return ContainerInterface(this, *control.get(), QAccessible::Window);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  e->accept();
  closed = true;
  if (control && endsProgram) QCoreApplication::quit();
}

void FormWidget::paintEvent(QPaintEvent* e) {
  TWinControl* form = control.get();
  if (!form) return;
  QPainter painter(this);
  PaintControls(*form, painter, e->rect());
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

}  // namespace forms::qt
