#pragma once

// A button's side in Qt: its push button, which clicks the button, on Return and the keypad's
// Enter too, and on a board of buttons goes to a neighbour with the arrow keys.

#include <QKeyEvent>
#include <QPushButton>

#include <string>

#include "forms/button.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class ButtonWidget : public ControlWidget<QPushButton> {
 public:
  ButtonWidget();

  bool ClicksItself() const override { return true; }
  QAccessibleInterface* MakeAccessible() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace forms::qt
