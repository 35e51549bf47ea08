#include "forms/button.h"

#include <QPushButton>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

using ButtonWidget = qt::PeerWidget<QPushButton>;

QPushButton& WidgetOf(const TButton* button) {
  return qt::WidgetOf<ButtonWidget>(*button);
}

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto& widget = qt::MakePeer<ButtonWidget>(*this);
  widget.setAutoDefault(false);
  // Through the widget's link: the button may be gone by the time its widget clicks.
  QObject::connect(&widget, &QPushButton::clicked, [&widget] {
    if (widget.control) qt::Router::Click(*widget.control);
  });
  SetBounds(0, 0, 75, 25);
}

std::string TButton::GetCaption() const {
  return qt::ToStd(WidgetOf(this).text());
}

void TButton::SetCaption(std::string value) {
  WidgetOf(this).setText(qt::ToQString(value));
}

}  // namespace forms
