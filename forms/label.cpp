#include "forms/label.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

QLabel* LabelOf(const TControl* control) {
  return static_cast<QLabel*>(qt::WidgetOf(control));
}

// Paints its own background instead of filling it as an opaque widget: Qt checks every sibling
// above an opaque widget when it moves and unites all opaque children when the parent paints,
// which would make each new label cost more in a window holding thousands of them.
class LabelWidget : public qt::Peer<QLabel> {
 public:
  using Peer::Peer;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter(this).fillRect(e->rect(), palette().color(backgroundRole()));
    QLabel::paintEvent(e);
  }
};

std::unique_ptr<qt::ControlPeer> MakeLabelPeer(TControl* control) {
  auto* widget = new LabelWidget(control);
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
