/*
 * Builds and tears down the ownership tree of components. A component registers with its owner and
 * takes the owner's next creation index. Freeing first marks the whole subtree and empties its
 * Weak links, and only then deletes owned components, newest first. Weak links form a doubly
 * linked list headed by the target's links field.
 */
#include "forms/component.h"

#include "forms/qt/component_data.h"
#include "forms/qt/freed_components.h"

namespace forms {

TComponent::TComponent(TComponent* owner)
    : Owner(owner), d_(std::make_unique<detail::Impl<TComponent>>(owner ? owner->created_++ : 0)) {
  if (Owner) Owner->components_.push_back(this);
}

TComponent::~TComponent() {
  BeginFree();
  DestroyComponents();
  // An owner that is being freed has already popped this component in DestroyComponents.
  if (Owner && !Owner->d_->freeing) Owner->components_.erase(this);
}

void* TComponent::operator new(std::size_t size) {
  return ::operator new(size);
}

void TComponent::operator delete(void* block, std::size_t size) {
  qt::FreeComponent(block, size);
}

void TComponent::BeginFree() {
  // Marking the whole subtree before any delete empties every Weak reference into it before any
  // destructor runs.
  if (d_->freeing) return;
  d_->freeing = true;
  WeakLink::Cut(d_->links);
  for (TComponent* owned : components_)
    owned->BeginFree();
}

void TComponent::DestroyComponents() {
  BeginFree();
  while (!components_.empty()) {
    TComponent* newest = components_.back();
    components_.pop_back();
    delete newest;
  }
}

void WeakLink::Attach(const TComponent* target) {
  // A link to nothing, or to a component being freed, stays empty.
  if (!target || target->Impl().freeing) return;
  WeakLink*& first = target->Impl().links;
  target_ = target;
  next_ = first;
  if (next_) next_->previous_ = this;
  first = this;
}

void WeakLink::Detach() {
  if (!target_) return;
  // With no previous link, this link was the head, so the head moves to the next one.
  if (previous_)
    previous_->next_ = next_;
  else
    target_->Impl().links = next_;
  if (next_) next_->previous_ = previous_;
  target_ = nullptr;
  previous_ = next_ = nullptr;
}

}  // namespace forms
