#pragma once

#include <QCloseEvent>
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
};

}  // namespace forms::qt
