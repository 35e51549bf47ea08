#include "forms/label.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

#include <optional>

#include "forms/qt/convert.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

namespace {

// The caption as it reads: each `&` that marks an accelerator dropped, `&&` read as `&`.
QString WithoutAccelerator(const QString& text) {
  QString read;
  read.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && ++i == text.size()) break;
    read += text[i];
  }
  return read;
}

}  // namespace

class LabelPeer : public PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;
  ~LabelPeer() override { delete accelerator_; }

  // While AutoSize is on, the label is as large as its text.
  QRect Bounds() override { return {bounds_.topLeft(), autoSize ? TextSize() : bounds_.size()}; }

  void Paint(QPainter& painter) override {
    const QRect area(QPoint(), Bounds().size());
    painter.fillRect(area, Background());
    painter.setFont(Font());
    // Greyed while disabled, as the style greys other disabled text.
    const QColor ink = Enabled()
                           ? ToQColor(control.Font->Color)
                           : Host()->palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(ink);
    QStyleOption option;
    option.initFrom(Host());
    const bool underline =
        Host()->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, Host());
    painter.drawText(
        area,
        Qt::AlignLeft | Qt::AlignTop | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
        text);
  }

  QAccessible::Role Role() const override { return QAccessible::StaticText; }
  QString Name() const override { return WithoutAccelerator(text); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> Relations() const override {
    TControl* described = focusControl.get();
    if (!described) return {};
    return {{described->Impl().Accessible(), QAccessible::Labelled}};
  }

  void ParentChanged(TWinControl* before) override {
    PaintedPeer::ParentChanged(before);
    UpdateAccelerator();
  }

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

  void Describe(TWinControl* control) {
    if (TWinControl* before = focusControl.get()) {
      Weak<TControl>& label = before->Impl().label;
      if (label.get() == &this->control) label = nullptr;
    }
    focusControl = control;
    if (control) control->Impl().label = &this->control;
    UpdateAccelerator();
  }

  // The shortcut of the accelerator, in the window of the label's parent, while the label
  // has an accelerator and a control to focus.
  void UpdateAccelerator() {
    delete accelerator_;
    const QKeySequence keys = QKeySequence::mnemonic(text);
    QWidget* host = Host();
    if (!host || keys.isEmpty() || !focusControl.get()) return;
    accelerator_ = new QShortcut(keys, host);
    auto focus = [this] {
      TWinControl* target = focusControl.get();
      if (target && Shown() && Enabled() && target->Visible && target->Enabled) target->SetFocus();
    };
    // Two labels may share a letter: each press then focuses one of their controls in turn.
    QObject::connect(accelerator_, &QShortcut::activated, focus);
    QObject::connect(accelerator_, &QShortcut::activatedAmbiguously, focus);
  }

  QString text;
  bool autoSize = true;
  Weak<TWinControl> focusControl;

 private:
  // The size of the text in the label's font, measured only once it is needed: before the
  // window shows, nothing has to load a font.
  QSize TextSize() {
    if (!measured_) measured_ = QFontMetrics(Font()).size(Qt::TextShowMnemonic, text);
    return *measured_;
  }

  std::optional<QSize> measured_;
  // Owned here, parented to the host, which may go first.
  QPointer<QShortcut> accelerator_;
};

}  // namespace forms::qt

namespace forms {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::LabelPeer>(*this));
}

std::string TLabel::GetCaption() const {
  return qt::ToStd(qt::Peer<qt::LabelPeer>(*this).text);
}

void TLabel::SetCaption(std::string value) {
  qt::Peer<qt::LabelPeer>(*this).text = qt::ToQString(value);
  qt::Peer<qt::LabelPeer>(*this).Refit();
  qt::Peer<qt::LabelPeer>(*this).UpdateAccelerator();
}

bool TLabel::GetAutoSize() const {
  return qt::Peer<qt::LabelPeer>(*this).autoSize;
}

void TLabel::SetAutoSize(bool value) {
  qt::Peer<qt::LabelPeer>(*this).SetAutoSize(value);
}

TWinControl* TLabel::GetFocusControl() const {
  return qt::Peer<qt::LabelPeer>(*this).focusControl.get();
}

void TLabel::SetFocusControl(TWinControl* value) {
  qt::Peer<qt::LabelPeer>(*this).Describe(value);
}

void TLabel::FontChanged() {
  qt::Peer<qt::LabelPeer>(*this).Refit();
}

void TLabel::ParentFontChanged() {
  if (!Font->Changed()) qt::Peer<qt::LabelPeer>(*this).Refit();
}

}  // namespace forms
