/*
 * Keeps each component in its owner's list and frees what it owns along with it. Freeing first
 * marks the whole owned tree and cuts its Weak references, then deletes the children newest first.
 */
#include "forms/component.h"

#include "forms/qt/freed_components.h"

namespace forms {

TComponent::TComponent(TComponent* owner)
    : Owner(owner), creationIndex_(owner ? owner->created_++ : 0) {
  if (Owner) Owner->components_.push_back(this);
}

TComponent::~TComponent() {
  BeginFree();
  DestroyComponents();
  // While freeing, an owner pops its children itself, so a child leaves the list here only when
  // the owner is not being freed.
  if (Owner && !Owner->freeing_) Owner->components_.erase(this);
}

void* TComponent::operator new(std::size_t size) {
  return ::operator new(size);
}

void TComponent::operator delete(void* block, std::size_t size) {
  // Memory goes back through FreeComponent, not the global delete.
  qt::FreeComponent(block, size);
}

void TComponent::BeginFree() {
  if (freeing_) return;
  freeing_ = true;
  WeakLink::Cut(links_);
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

}  // namespace forms
