/*
 * Gives TLabel its Qt side. LabelPeer keeps the caption, paints it, sizes itself to it while
 * AutoSize is on, and turns its & letter into a shortcut that focuses the described control.
 * TLabel's getters and setters only forward to the peer. Changes of caption, font, parent or focus
 * control rebuild what depends on them: the measured size through Refit, the shortcut through
 * UpdateAccelerator.
 */
#include "forms/qt/label_peer.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "forms/label.h"
#include "forms/qt/convert.h"

namespace forms::qt {

namespace {

// The caption as it reads: each `&` that marks an accelerator dropped, `&&` read as `&`.
QString WithoutAccelerator(const QString& text) {
  QString read;
  read.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A lone trailing & is dropped. Otherwise the character after each & is kept, so "Sa&ve" reads
    // "Save" and "A&&B" reads "A&B".
    if (text[i] == u'&' && ++i == text.size()) break;
    read += text[i];
  }
  return read;
}

}  // namespace

LabelPeer::~LabelPeer() {
  delete accelerator_;
}

QRect LabelPeer::Bounds() {
  return {bounds_.topLeft(), autoSize_ ? TextSize() : bounds_.size()};
}

void LabelPeer::Paint(QPainter& painter) {
  // The area starts at the origin, so the text is drawn in the label's own coordinates.
  const QRect area(QPoint(), Bounds().size());
  painter.fillRect(area, Background());
  painter.setFont(Font());
  // Greyed while disabled, as the style greys other disabled text.
  const QColor ink = Enabled() ? ToQColor(control.Font->Color)
                               : Host()->palette().color(QPalette::Disabled, QPalette::WindowText);
  painter.setPen(ink);
  QStyleOption option;
  option.initFrom(Host());
  const bool underline = Host()->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, Host());
  // The & is never drawn; its letter is underlined only when the style asks for underlined
  // shortcuts.
  painter.drawText(
      area,
      Qt::AlignLeft | Qt::AlignTop | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
      text_);
}

QString LabelPeer::Name() const {
  return WithoutAccelerator(text_);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelPeer::Relations() const {
  TControl* described = focusControl_.get();
  if (!described) return {};
  // The accessible relation ties the label to the control it describes; there is none without such
  // a control.
  return {{described->Impl().Accessible(), QAccessible::Labelled}};
}

void LabelPeer::ParentChanged(TWinControl* before) {
  PaintedPeer::ParentChanged(before);
  // The shortcut lives in the host window, so a new parent needs a new shortcut.
  UpdateAccelerator();
}

std::string LabelPeer::Caption() const {
  return ToStd(text_);
}

void LabelPeer::SetCaption(const std::string& caption) {
  text_ = ToQString(caption);
  Refit();
  UpdateAccelerator();
}

void LabelPeer::Refit() {
  Invalidate();
  // The first Invalidate covers the old bounds. Dropping the measurement makes Bounds measure the
  // new text when next asked.
  measured_.reset();
  Reindex();
  Invalidate();
}

void LabelPeer::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  Invalidate();
  // A size set while AutoSize is off stays: it starts as the size of the text.
  if (!on) bounds_.setSize(TextSize());
  autoSize_ = on;
  Reindex();
  Invalidate();
}

void LabelPeer::Describe(TWinControl* described) {
  if (TWinControl* before = focusControl_.get()) {
    Weak<TControl>& label = before->Impl().label;
    // The old control's back-reference is cleared only if it still points at this label, since
    // another label may have taken it since.
    if (label.get() == &control) label = nullptr;
  }
  focusControl_ = described;
  if (described) described->Impl().label = &control;
  UpdateAccelerator();
}

void LabelPeer::UpdateAccelerator() {
  delete accelerator_;
  const QKeySequence keys = QKeySequence::mnemonic(text_);
  QWidget* host = Host();
  // Without a host, a marked letter or a control to focus, the label keeps no shortcut.
  if (!host || keys.isEmpty() || !focusControl_.get()) return;
  accelerator_ = new QShortcut(keys, host);
  auto focus = [this] {
    TWinControl* target = focusControl_.get();
    if (target && Shown() && Enabled() && target->Visible && target->Enabled) target->SetFocus();
  };
  // Two labels may share a letter: each press then focuses one of their controls in turn.
  QObject::connect(accelerator_, &QShortcut::activated, focus);
  QObject::connect(accelerator_, &QShortcut::activatedAmbiguously, focus);
}

QSize LabelPeer::TextSize() {
  // Measured with TextShowMnemonic, so the & marker takes no width, matching what Paint draws.
  if (!measured_) measured_ = QFontMetrics(Font()).size(Qt::TextShowMnemonic, text_);
  return *measured_;
}

}  // namespace forms::qt

namespace forms {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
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
  qt::Peer<qt::LabelPeer>(*this).Describe(value);
}

void TLabel::FontChanged() {
  qt::Peer<qt::LabelPeer>(*this).Refit();
}

void TLabel::ParentFontChanged() {
  // Follows the parent's font only while Font->Changed() is false.
  if (!Font->Changed()) qt::Peer<qt::LabelPeer>(*this).Refit();
}

}  // namespace forms
