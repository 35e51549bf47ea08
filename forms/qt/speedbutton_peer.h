#pragma once

// A speed button's side in Qt: painted by its parent as the style paints a tool button, raised,
// lit while the pointer is on it, sunken while the mouse holds it down over it, and sunken for
// good while Down; its glyph as the style's icon.

#include <QIcon>
#include <QSize>

#include "forms/bitmap.h"
#include "forms/qt/painted_peer.h"
#include "forms/speedbutton.h"

namespace forms::qt {

class SpeedButtonPeer : public PaintedPeer {
 public:
  explicit SpeedButtonPeer(TSpeedButton& owner) : PaintedPeer(owner), button(owner) {}

  void Paint(QPainter& painter) override;
  // Buttons of a group, exactly one of them down, are a screen reader's radio buttons: Qt 6.4
  // has no toggle button for it.
  QAccessible::Role Role() const override {
    return checkable ? QAccessible::RadioButton : QAccessible::Button;
  }
  void AddState(QAccessible::State& state) const override;
  // A screen reader presses it as a click does.
  QStringList ActionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
  void DoAction(const QString&) override { control.Click(); }
  bool ClicksItself() const override { return true; }
  // Another button of the parent went down: this one comes up if it is in the same group.
  void GroupDown(int group) override;
  void Hover(bool on) override;
  void PictureChanged(const QRect&) override { UpdateIcon(); }

  // Puts the button down or up, and tells a screen reader.
  void Press(bool value);
  void Show(TBitmap* bitmap);

  TSpeedButton& button;
  Weak<TBitmap> glyph;
  bool checkable = false;
  bool down = false;
  // The left button went down on the button and is still down; `over` while the pointer is on it.
  bool held = false;
  bool over = false;

 private:
  // The glyph as the style's icon, its bottom-left pixel's colour transparent.
  void UpdateIcon();

  QIcon icon_;
  QSize iconSize_;
  bool hovered_ = false;
};

}  // namespace forms::qt
