#pragma once

#include <QTimer>

namespace forms::qt {

// The Qt timer behind a TTimer; its timeout is the tick.
struct TimerData {
  QTimer timer;
};

}  // namespace forms::qt
