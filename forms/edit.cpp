#include "forms/edit.h"

#include <QLineEdit>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

QLineEdit* EditOf(const TControl* control) {
  return static_cast<QLineEdit*>(qt::WidgetOf(control));
}

std::unique_ptr<qt::ControlPeer> MakeEditPeer(TControl* control) {
  auto* widget = new qt::Peer<QLineEdit>(control);
  return std::make_unique<qt::ControlPeer>(widget, widget);
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner, MakeEditPeer(this)) {
  SetBounds(0, 0, 121, 21);
  Color = clWindow;
  // textChanged covers the user's edits and setText alike.
  QObject::connect(EditOf(this), &QLineEdit::textChanged, [this] {
    if (!Destroying()) qt::Guard([this] { Change(); });
  });
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

std::string TEdit::GetText() const {
  return qt::ToStd(EditOf(this)->text());
}

void TEdit::SetText(std::string value) {
  EditOf(this)->setText(qt::ToQString(value));
}

}  // namespace forms
