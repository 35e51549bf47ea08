#pragma once

#include <QTimer>

#include "forms/timer.h"

namespace forms {

// The Qt timer behind a TTimer; its timeout is the tick. A timer freed in its own tick leaves
// its Qt timer to the event loop, which is still delivering that timeout.
template <>
struct detail::Impl<TTimer> {
  Impl() : timer(new QTimer) {}
  Impl(const Impl&) = delete;
  ~Impl() {
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
  }

  QTimer* const timer;
};

namespace qt {
using TimerData = detail::Impl<TTimer>;
}

}  // namespace forms
