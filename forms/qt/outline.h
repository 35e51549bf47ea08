#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "forms/control.h"

namespace forms::qt {

// A coloured frame around a place on the screen, in a window of its own above the program's:
// it takes no input and no focus, and the program's windows neither repaint nor change for it.
class Outline final : public QWidget {
 public:
  explicit Outline(QColor color);

  // Shows the frame around the control where it is on screen, or hides it for a control that
  // does not show there now.
  void Around(const TControl* control);

  // Where the control shows on screen, in its window's client area; empty while it does not.
  static QRect OnScreen(const TControl& control);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  static constexpr int Thickness = 3;
  const QColor color_;
};

}  // namespace forms::qt
