#pragma once

// A label's side in Qt: its painted text, its accessible name and relation, and the shortcut
// of its accelerator.

#include <QPointer>
#include <QShortcut>
#include <QSize>

#include <optional>
#include <string>

#include "forms/label.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

class LabelPeer : public PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;
  ~LabelPeer() override;

  // While AutoSize is on, the label is as large as its text.
  QRect Bounds() override;
  void Paint(QPainter& painter) override;
  QAccessible::Role Role() const override { return QAccessible::StaticText; }
  QString Name() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> Relations() const override;
  void ParentChanged(TWinControl* before) override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  TWinControl* FocusControl() const { return focusControl_.get(); }
  // The control the label describes, which it names and which its accelerator focuses.
  void Describe(TWinControl* control);
  // The text or its font changed: the old place is repainted, then the label takes the size of
  // its new text, which is measured when it is next needed.
  void Refit();

 private:
  // The shortcut of the accelerator, in the window of the label's parent, while the label
  // has an accelerator and a control to focus.
  void UpdateAccelerator();
  // The size of the text in the label's font, measured only once it is needed: before the
  // window shows, nothing has to load a font.
  QSize TextSize();

  QString text_;
  bool autoSize_ = true;
  Weak<TWinControl> focusControl_;
  std::optional<QSize> measured_;
  // Owned here, parented to the host, which may go first.
  QPointer<QShortcut> accelerator_;
};

}  // namespace forms::qt
