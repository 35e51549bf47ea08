#include "forms/label.h"

#include <QLabel>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

QLabel* LabelOf(const TControl* control) {
  return static_cast<QLabel*>(qt::WidgetOf(control));
}

std::unique_ptr<qt::ControlPeer> MakeLabelPeer(TControl* control) {
  auto* widget = new qt::Peer<QLabel>(control);
  widget->setAutoFillBackground(true);
  widget->setBackgroundRole(QPalette::Window);
  widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  widget->setTextFormat(Qt::PlainText);
  widget->setMargin(0);
  return std::make_unique<qt::ControlPeer>(qt::ControlPeer{widget, widget});
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, MakeLabelPeer(this)) {}

std::string TLabel::GetCaption() const {
  return qt::ToStd(LabelOf(this)->text());
}

void TLabel::SetCaption(std::string value) {
  LabelOf(this)->setText(qt::ToQString(value));
  Fit();
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  Fit();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  Fit();
}

void TLabel::Fit() {
  if (autoSize_) LabelOf(this)->resize(LabelOf(this)->sizeHint());
}

}  // namespace forms
