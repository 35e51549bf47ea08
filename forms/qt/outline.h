#pragma once

#include <QColor>
#include <QRasterWindow>
#include <QRect>

#include "forms/control.h"

namespace forms::qt {

// A coloured frame around a place on the screen, its four sides windows of their own above the
// program's: they take no input and no focus, and the program's windows neither repaint nor
// change for them. Four windows rather than one with a hole, which would need a window mask or
// a compositing window manager; plain windows rather than widgets, which Qt raises when shown
// as tooltips, and which some platforms answer with a message in the program's log.
class Outline final {
 public:
  explicit Outline(QColor color);
  Outline(const Outline&) = delete;
  Outline& operator=(const Outline&) = delete;

  // Shows the frame around the control where it is on screen, or hides it for a control that
  // does not show there now.
  void Around(const TControl* control);
  void Hide();

  // Where the control shows on screen, in its window's client area; empty while it does not.
  static QRect OnScreen(const TControl& control);

 private:
  static constexpr int Thickness = 3;
  class Side final : public QRasterWindow {
   public:
    QColor color;

   protected:
    void paintEvent(QPaintEvent* e) override;
  };
  // The top, bottom, left and right sides.
  Side sides_[4];
  QRect around_;
};

}  // namespace forms::qt
