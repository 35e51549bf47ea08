#include "forms/button.h"

#include <QPushButton>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

std::unique_ptr<qt::ControlPeer> MakeButtonPeer(TControl* control) {
  auto* widget = new qt::Peer<QPushButton>(control);
  widget->setAutoDefault(false);
  return std::make_unique<qt::ControlPeer>(widget, widget);
}

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner, MakeButtonPeer(this)) {
  SetBounds(0, 0, 75, 25);
  QObject::connect(static_cast<QPushButton*>(qt::WidgetOf(this)), &QPushButton::clicked,
                   [this] { qt::Dispatch::Click(this); });
}

std::string TButton::GetCaption() const {
  return qt::ToStd(static_cast<QPushButton*>(qt::WidgetOf(this))->text());
}

void TButton::SetCaption(std::string value) {
  static_cast<QPushButton*>(qt::WidgetOf(this))->setText(qt::ToQString(value));
}

}  // namespace forms
