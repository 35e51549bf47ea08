/*
 * Drives a TTimer's ticks through its Qt timer: each change of Enabled or Interval restarts it, or
 * stops it when disabled or Interval is not above 0.
 */
#include "forms/timer.h"

#include "forms/qt/delivery.h"
#include "forms/qt/timer_data.h"

namespace forms {

TTimer::TTimer(TComponent* owner) : TComponent(owner), d_(std::make_unique<qt::TimerData>(*this)) {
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
  d_->Run(enabled_ ? interval_ : 0);
}

void TTimer::Timer() {
  qt::Deliver(*this, OnTimer, this);
}

}  // namespace forms
