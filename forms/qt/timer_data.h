#pragma once

#include <QTimer>

#include "forms/timer.h"

namespace forms {

// The Qt timer behind a TTimer; its timeout is the tick. A timer freed in its own tick leaves
// its Qt timer to the event loop, which is still delivering that timeout.
template <>
struct detail::Impl<TTimer> {
  explicit Impl(TTimer& owner) : timer(new QTimer) {
    // Qt's default coarse timer may fire 5 % early or late; the programs count their steps in
    // ticks, so the ticks keep to the interval as closely as the system allows.
    timer->setTimerType(Qt::PreciseTimer);
    // The Qt timer outlives a timer freed in its own tick, whose connection goes with it.
    QObject::connect(timer, &QTimer::timeout, [&owner] { owner.Timer(); });
  }
  Impl(const Impl&) = delete;
  ~Impl() {
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
  }

  // Ticks every interval milliseconds from now on; none for 0.
  void Run(int interval) {
    if (interval > 0)
      timer->start(interval);
    else
      timer->stop();
  }

  QTimer* const timer;
};

namespace qt {
using TimerData = detail::Impl<TTimer>;
}

}  // namespace forms
