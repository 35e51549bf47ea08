#pragma once

#include <QCloseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "forms/form.h"
#include "forms/qt/peer.h"

namespace forms::qt {

// The main form, whose closing ends the event loop; none while no application runs one.
extern TForm* mainForm;

class FormWidget : public Peer<QWidget> {
 public:
  using Peer::Peer;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace forms::qt
