/*
 * Climbs the Parent links to the topmost control, whose OwnRouter names the router.
 */
#include "forms/qt/peer.h"

namespace forms {

qt::Router* qt::ControlPeer::WindowRouter() const {
  const TControl* top = &control;
  while (TWinControl* parent = top->Parent)
    top = parent;
  return top->Impl().OwnRouter();
}

}  // namespace forms
