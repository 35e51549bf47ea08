#include "forms/qt/after_painting.h"

#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace forms::qt {

void AfterPainting::Run(std::function<void()> show) {
  if (showPending_) return;
  showPending_ = true;
  // Dropped if the window goes first, which may also happen while the box shows.
  QMetaObject::invokeMethod(
      &window_,
      [this, show = std::move(show), window = QPointer<QWidget>(&window_)] {
        show();
        if (window) showPending_ = false;
      },
      Qt::QueuedConnection);
}

}  // namespace forms::qt
