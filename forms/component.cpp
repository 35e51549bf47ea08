#include "forms/component.h"

#include "forms/qt/event_log.h"

namespace forms {

TComponent::TComponent(TComponent* owner)
    : Owner(owner),
      creationIndex_(owner ? owner->created_++ : 0),
      log_(owner ? owner->log_ : qt::EventLog::Find()) {
  if (Owner) Owner->components_.push_back(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  DestroyComponents();
  if (Owner && !Owner->destroying_) Owner->components_.erase(this);
}

bool TComponent::Destroying() const {
  for (const TComponent* c = this; c; c = c->Owner)
    if (c->destroying_) return true;
  return false;
}

void TComponent::DestroyComponents() {
  destroying_ = true;
  while (!components_.empty()) {
    TComponent* newest = components_.back();
    components_.pop_back();
    delete newest;
  }
}

}  // namespace forms
