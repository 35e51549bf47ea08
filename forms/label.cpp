#include "forms/label.h"

#include <QFontMetrics>
#include <QPainter>

#include <optional>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class LabelPeer : public qt::PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;

  // While AutoSize is on, the label is as large as its text.
  QRect Bounds() override { return {bounds_.topLeft(), autoSize ? TextSize() : bounds_.size()}; }

  void Paint(QPainter& painter) override {
    const QRect area(QPoint(), Bounds().size());
    painter.fillRect(area, Background());
    painter.setFont(Font());
    // Greyed while disabled, as the style greys other disabled text.
    const QColor ink = Enabled()
                           ? qt::ToQColor(control.Font->Color)
                           : Host()->palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
  }

  QAccessible::Role Role() const override { return QAccessible::StaticText; }
  QString Name() const override { return text; }

  // The text or its font changed: the old place is repainted, then the label takes the size of
  // its new text, which is measured when it is next needed.
  void Refit() {
    Invalidate();
    measured_.reset();
    Reindex();
    Invalidate();
  }

  void SetAutoSize(bool on) {
    if (on == autoSize) return;
    Invalidate();
    // A size set while AutoSize is off stays: it starts as the size of the text.
    if (!on) bounds_.setSize(TextSize());
    autoSize = on;
    Reindex();
    Invalidate();
  }

  QString text;
  bool autoSize = true;

 private:
  // The size of the text in the label's font, measured only once it is needed: before the
  // window shows, nothing has to load a font.
  QSize TextSize() {
    if (!measured_) measured_ = QFontMetrics(Font()).size(0, text);
    return *measured_;
  }

  std::optional<QSize> measured_;
};

LabelPeer& PeerOf(const TLabel* label) {
  return static_cast<LabelPeer&>(qt::ControlPeer::Of(*label));
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  qt::MakePeer<LabelPeer>(*this);
}

std::string TLabel::GetCaption() const {
  return qt::ToStd(PeerOf(this).text);
}

void TLabel::SetCaption(std::string value) {
  LabelPeer& peer = PeerOf(this);
  peer.text = qt::ToQString(value);
  peer.Refit();
}

bool TLabel::GetAutoSize() const {
  return PeerOf(this).autoSize;
}

void TLabel::SetAutoSize(bool value) {
  PeerOf(this).SetAutoSize(value);
}

void TLabel::FontChanged() {
  PeerOf(this).Refit();
}

void TLabel::ParentFontChanged() {
  if (!Font->Changed()) PeerOf(this).Refit();
}

}  // namespace forms
