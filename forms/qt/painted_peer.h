#pragma once

// A lightweight control's side in Qt: its peer, which its parent's widget paints and hit-tests.

#include <QAccessible>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <optional>

#include "forms/qt/peer.h"

namespace forms::qt {

// A control without a window of its own: its parent paints it and finds it under the mouse, so
// that a window holding thousands of them costs Qt no more than a window holding none.
class PaintedPeer : public ControlPeer {
 public:
  explicit PaintedPeer(TControl& owner) : ControlPeer(owner) {}
  ~PaintedPeer() override;

  QRect Bounds() override { return bounds_; }
  void SetBounds(const QRect& bounds) override;
  QRect Placement() override { return bounds_; }
  void SetVisible(bool visible) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  void ParentChanged(TWinControl* before) override;
  void Invalidate() override;
  void SetColor(QColor color) override;
  void FontChanged() override { Invalidate(); }
  QWidget* Host() const override;
  QPoint Origin() override { return Bounds().topLeft(); }
  QFont Font() const override;
  QAccessibleInterface* Accessible() override;

  // Paints the control in its own coordinates; the painter is clipped to what needs it.
  virtual void Paint(QPainter& painter) = 0;
  virtual QAccessible::Role Role() const = 0;
  virtual QString Name() const { return {}; }
  virtual void AddState(QAccessible::State&) const {}
  // What a screen reader may do with the control, by Qt's action names, and doing it.
  virtual QStringList ActionNames() const { return {}; }
  virtual void DoAction(const QString&) {}
  // The interfaces related to this control's, and how.
  virtual QList<QPair<QAccessibleInterface*, QAccessible::Relation>> Relations() const {
    return {};
  }
  // Whether the control is shown and takes the mouse.
  bool Shown() const { return control.Visible; }
  // The colour behind the control: its own once set, else its parent's.
  QColor Background() const;

  // Where the parent's index holds the control, and its place in the painting order there.
  enum class Indexed { No, Pending, InCells, Large } indexed = Indexed::No;
  QRect indexedBounds;
  std::uint64_t order = 0;

 protected:
  // The bounds changed: the parent finds the control by the new ones from now on.
  void Reindex();
  // Repaints the control's place, shown or not.
  void Repaint();
  // The painted controls of the parent, if it has one.
  PaintedIndex* Siblings() const;

  QRect bounds_;

 private:
  bool enabled_ = true;
  // The control's own colour, once set; until then it shows its parent's.
  std::optional<QColor> color_;
  QAccessible::Id accessible_ = 0;
};

// A lightweight control's painted peer T, for the control to adopt.
template <class T, class C>
std::unique_ptr<ControlPeer> MakePeer(C& control) {
  return std::make_unique<T>(control);
}

// The painted peer T of a lightweight control.
template <class T>
T& Peer(const TControl& control) {
  return static_cast<T&>(control.Impl());
}

}  // namespace forms::qt
