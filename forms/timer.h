#pragma once

#include <memory>

#include "forms/component.h"
#include "forms/event.h"
#include "forms/impl.h"
#include "forms/property.h"

namespace forms {

// Calls OnTimer about every Interval milliseconds while enabled, as it is from the start. The
// tick comes through the event loop, so it never interrupts a handler; an Interval of 0 or less
// gives no ticks.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  Property<"Interval", int, TTimer> Interval{this, &TTimer::GetInterval, &TTimer::SetInterval};
  Property<"Enabled", bool, TTimer> Enabled{this, &TTimer::GetEnabled, &TTimer::SetEnabled};

  EventProperty<"OnTimer", TNotifyEvent> OnTimer;

  // Raises OnTimer, as a tick does.
  virtual void Timer();

  detail::Impl<TTimer>& Impl() const { return *d_; }

 private:
  int GetInterval() const { return interval_; }
  void SetInterval(int value);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool value);
  void Update();

  std::unique_ptr<detail::Impl<TTimer>> d_;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace forms
