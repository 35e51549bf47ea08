#pragma once

// A panel's side in Qt: a raised, opaque frame with its caption in the middle, which paints the
// lightweight controls on it.

#include <QFrame>
#include <QPaintEvent>

#include <string>

#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class PanelWidget : public ControlWidget<QFrame> {
 public:
  PanelWidget();

  // A pane that groups the controls on it, painted ones included.
  QAccessibleInterface* MakeAccessible() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
};

}  // namespace forms::qt
