#include "forms/edit.h"

#include <QLineEdit>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

using EditWidget = qt::PeerWidget<QLineEdit>;

QLineEdit& WidgetOf(const TEdit* edit) {
  return qt::WidgetOf<EditWidget>(*edit);
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  auto& widget = qt::MakePeer<EditWidget>(*this);
  // textChanged covers the user's edits and setText alike.
  QObject::connect(&widget, &QLineEdit::textChanged, [&widget] {
    if (widget.control) qt::Router::Change(static_cast<TEdit&>(*widget.control));
  });
  SetBounds(0, 0, 121, 21);
  Color = clWindow;
}

void TEdit::Change() {
  qt::Deliver(*this, "OnChange", OnChange, this);
}

std::string TEdit::GetText() const {
  return qt::ToStd(WidgetOf(this).text());
}

void TEdit::SetText(std::string value) {
  WidgetOf(this).setText(qt::ToQString(value));
}

}  // namespace forms
