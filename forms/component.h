#pragma once

#include <memory>
#include <vector>

#include "forms/types.h"

namespace forms {

// An object with an owner. The owner frees what it owns when it is freed itself, newest first,
// and nothing earlier.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  TComponent* const Owner;

  // Tells whether a component still exists. Any handler may free any component, its own
  // sender included, so code that goes on after calling a handler asks this first.
  class Alive {
   public:
    explicit Alive(const TComponent* component)
        : life_(component ? component->life_ : std::weak_ptr<const bool>()) {}
    explicit operator bool() const { return !life_.expired(); }

   private:
    std::weak_ptr<const bool> life_;
  };

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }

 protected:
  // True once this component or one of its owners has begun to be freed: from then on no
  // event reaches a handler, since the handlers' object may already be gone.
  bool Destroying() const;
  void BeginDestroy() { destroying_ = true; }
  void DestroyComponents();

 private:
  std::vector<TComponent*> components_;
  bool destroying_ = false;
  const std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace forms
