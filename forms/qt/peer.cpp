#include "forms/qt/peer.h"

namespace forms::qt {

Router* ControlPeer::WindowRouter() const {
  const TControl* top = &control;
  while (TWinControl* parent = top->Parent)
    top = parent;
  return Of(*top).OwnRouter();
}

}  // namespace forms::qt
