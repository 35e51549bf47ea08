#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QWidget>

namespace forms::qt {

// Another client may destroy a window outright (xdotool windowclose does): the window closes
// then as if its close button had been pressed, so that no program runs on without its window.
class ClosesWhenDestroyed : public QAbstractNativeEventFilter {
 public:
  explicit ClosesWhenDestroyed(QWidget& window);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
};

}  // namespace forms::qt
