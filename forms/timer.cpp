#include "forms/timer.h"

#include "forms/qt/delivery.h"
#include "forms/qt/timer_data.h"

namespace forms {

TTimer::TTimer(TComponent* owner) : TComponent(owner), d_(std::make_unique<qt::TimerData>()) {
  // Qt's default coarse timer may fire 5 % early or late; the programs count their steps in
  // ticks, so the ticks keep to the interval as closely as the system allows.
  d_->timer->setTimerType(Qt::PreciseTimer);
  // The Qt timer outlives a timer freed in its own tick, whose connection goes with it.
  QObject::connect(d_->timer, &QTimer::timeout, [this] { Timer(); });
  Update();
}

TTimer::~TTimer() {
  BeginFree();
}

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
    d_->timer->start(interval_);
  else
    d_->timer->stop();
}

void TTimer::Timer() {
  qt::Deliver(*this, OnTimer, this);
}

}  // namespace forms
