#pragma once

#include <QTimer>

#include "forms/timer.h"

namespace forms {

// The Qt timer behind a TTimer; its timeout is the tick. A timer freed in its own tick leaves
// its Qt timer to the event loop, which is still delivering that timeout.
template <>
struct detail::Part<TTimer> {
  Part() : timer(new QTimer) {}
  Part(const Part&) = delete;
  ~Part() {
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
  }

  QTimer* const timer;
};

namespace qt {
using TimerData = detail::Part<TTimer>;
}

}  // namespace forms
