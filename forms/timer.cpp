#include "forms/timer.h"

#include "forms/qt/peer.h"
#include "forms/qt/timer_data.h"

namespace forms {

TTimer::TTimer(TComponent* owner) : TComponent(owner), data_(std::make_unique<qt::TimerData>()) {
  // A coarse timer may be late by up to 5 % of its interval; the programs' steps are counted in
  // ticks, so they keep to the interval as closely as the system allows.
  data_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&data_->timer, &QTimer::timeout, [this] {
    if (!Destroying()) qt::Guard([this] { Timer(); });
  });
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int value) {
  interval_ = value;
  Update();
}

void TTimer::SetEnabled(bool value) {
  enabled_ = value;
  Update();
}

void TTimer::Update() {
  if (enabled_ && interval_ > 0)
    data_->timer.start(interval_);
  else
    data_->timer.stop();
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

}  // namespace forms
