/*
 * Watches the X server's native events for the destruction of one widget's window, and closes that
 * widget through Qt as its close button would.
 */
#include "forms/qt/destroyed_window.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace forms::qt {

ClosesWhenDestroyed::ClosesWhenDestroyed(QWidget& window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ClosesWhenDestroyed::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The high bit of response_type marks an event sent by another client; masking it off lets such
  // a DestroyNotify count too.
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  // Only a window that Qt has created has a native id to compare. The close is queued, so it runs
  // from the event loop after the filter has returned.
  if (window_.testAttribute(Qt::WA_WState_Created) &&
      WId(destroyed->window) == window_.internalWinId())
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
  // Always false, so Qt goes on handling every event itself.
  return false;
}

}  // namespace forms::qt
