/*
 * Forwards a label's caption, AutoSize and FocusControl to its Qt peer, and has the peer refit the
 * label when a font it shows changes.
 */
#include "forms/label.h"

#include "forms/qt/label_peer.h"

namespace forms {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  // No SetBounds here: AutoSize is on from the start, so the label is sized to its text.
  Adopt(qt::MakePeer<qt::LabelPeer>(*this));
}

std::string TLabel::GetCaption() const {
  return qt::Peer<qt::LabelPeer>(*this).Caption();
}

void TLabel::SetCaption(std::string value) {
  qt::Peer<qt::LabelPeer>(*this).SetCaption(value);
}

bool TLabel::GetAutoSize() const {
  return qt::Peer<qt::LabelPeer>(*this).AutoSize();
}

void TLabel::SetAutoSize(bool value) {
  qt::Peer<qt::LabelPeer>(*this).SetAutoSize(value);
}

TWinControl* TLabel::GetFocusControl() const {
  return qt::Peer<qt::LabelPeer>(*this).FocusControl();
}

void TLabel::SetFocusControl(TWinControl* value) {
  // Describe relates the label to the control for screen readers and for the accelerator.
  qt::Peer<qt::LabelPeer>(*this).Describe(value);
}

void TLabel::FontChanged() {
  qt::Peer<qt::LabelPeer>(*this).Refit();
}

void TLabel::ParentFontChanged() {
  // Once Name or Height of its own font is set, the parent's font no longer shows, so the label
  // keeps its size.
  if (!Font->Changed()) qt::Peer<qt::LabelPeer>(*this).Refit();
}

}  // namespace forms
