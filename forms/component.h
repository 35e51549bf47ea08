#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/ordered_list.h"
#include "forms/types.h"

namespace forms {

namespace qt {
class EventLog;
}

// An object with an owner. The owner frees what it owns when it is freed itself, newest first,
// and nothing earlier.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  TComponent* const Owner;
  // The name the program knows the component by, as its window description gives it; empty for
  // a component made at run time.
  std::string Name;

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
  friend class qt::EventLog;

  OrderedList<TComponent> components_;
  // The component's place among its owner's components when it was made.
  const int creationIndex_;
  int created_ = 0;
  // The event log of the application the component was made in, if it logs events; the
  // component's own so that an event asks only this.
  qt::EventLog* const log_;
  bool destroying_ = false;
  const std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace forms
