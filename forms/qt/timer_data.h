#pragma once

#include <QTimer>

#include "forms/timer.h"

namespace forms::qt {

// The Qt timer behind a TTimer; its timeout is the tick. A timer freed in its own tick leaves
// its Qt timer to the event loop, which is still delivering that timeout.
struct TimerData {
  static TimerData& Of(const TTimer& timer) { return *timer.data_; }

  TimerData() : timer(new QTimer) {}
  TimerData(const TimerData&) = delete;
  ~TimerData() {
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
  }

  QTimer* const timer;
};

}  // namespace forms::qt
