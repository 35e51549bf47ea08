#pragma once

// An edit field's side in Qt: its line edit, which raises OnChange on every change of the text
// and keeps a screen reader told of it and of the caret.

#include <QLineEdit>

#include <string>

#include "forms/edit.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class EditWidget : public ControlWidget<QLineEdit> {
 public:
  explicit EditWidget(TEdit& edit);

  QAccessibleInterface* MakeAccessible() override;

  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

}  // namespace forms::qt
