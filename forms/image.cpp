/*
 * Hands an image's picture and canvas to its lightweight Qt peer, which holds what is shown.
 */
#include "forms/image.h"

#include "forms/qt/image_peer.h"

namespace forms {

TImage::TImage(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::ImagePeer>(*this));
  SetBounds(0, 0, 105, 105);
}

TBitmap* TImage::GetPicture() const {
  return qt::Peer<qt::ImagePeer>(*this).Picture();
}

void TImage::SetPicture(TBitmap* value) {
  qt::Peer<qt::ImagePeer>(*this).Show(value);
}

TCanvas* TImage::GetCanvas() const {
  // The canvas belongs to the drawn picture, which the peer gives a white picture of the image's
  // size when none is set.
  return qt::Peer<qt::ImagePeer>(*this).Drawn().Canvas.get();
}

}  // namespace forms
