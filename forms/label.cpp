#include "forms/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

// A label measures its text only when its size is asked for or it is first painted: before the
// window shows, nothing has to load a font.
class LabelPeer : public qt::PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;

  QRect Bounds() override {
    if (fitPending) {
      fitPending = false;
      bounds.setSize(QFontMetrics(qt::FontOf(control)).size(0, text));
    }
    return bounds;
  }

  void Paint(QPainter& painter) override {
    const QRect area(QPoint(), bounds.size());
    painter.fillRect(area, qt::BackgroundOf(control));
    painter.setFont(qt::FontOf(control));
    // Greyed while disabled, as the style greys other disabled text.
    const QColor ink =
        enabled ? qt::ToQColor(control->Font->Color)
                : qt::HostOf(control)->palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
  }

  QAccessible::Role Role() const override { return QAccessible::StaticText; }
  QString Name() const override { return text; }

  // Sizes the label to its text while AutoSize is on, once its old place is repainted.
  // Repainting the new place measures at once where the window shows; before, the size waits
  // to be needed.
  void Refit(TControl* label) {
    if (!autoSize) return;
    fitPending = true;
    qt::Dispatch::Reindex(label);
    label->Invalidate();
  }

  QString text;
  bool autoSize = true;
  bool fitPending = true;
};

LabelPeer* PeerOf(const TLabel* label) {
  return static_cast<LabelPeer*>(qt::Dispatch::Painted(label));
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, std::make_unique<LabelPeer>(this)) {}

std::string TLabel::GetCaption() const {
  return qt::ToStd(PeerOf(this)->text);
}

void TLabel::SetCaption(std::string value) {
  PeerOf(this)->text = qt::ToQString(value);
  // The old place is repainted, with the new text if the size is fixed.
  Invalidate();
  PeerOf(this)->Refit(this);
}

bool TLabel::GetAutoSize() const {
  return PeerOf(this)->autoSize;
}

void TLabel::SetAutoSize(bool value) {
  LabelPeer* peer = PeerOf(this);
  // Sizes set while AutoSize is off stay.
  if (!value) peer->Bounds();
  peer->autoSize = value;
  peer->fitPending = false;
  Invalidate();
  peer->Refit(this);
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  PeerOf(this)->Refit(this);
}

}  // namespace forms
