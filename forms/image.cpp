#include "forms/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "forms/qt/canvas_data.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class ImageWidget : public qt::Peer<QWidget> {
 public:
  using Peer::Peer;
  const QImage* picture = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!picture) return;
    QPainter painter(this);
    const QRect area = e->rect() & picture->rect();
    painter.drawImage(area.topLeft(), *picture, area);
  }
};

std::unique_ptr<qt::ControlPeer> MakeImagePeer(TControl* control) {
  auto* widget = new ImageWidget(control);
  return std::make_unique<qt::ControlPeer>(qt::ControlPeer{widget, widget});
}

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner, MakeImagePeer(this)) {
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
  if (picture_) picture_->Data().changed = nullptr;
}

void TImage::SetPicture(TBitmap* value) {
  auto* widget = static_cast<ImageWidget*>(qt::WidgetOf(this));
  if (picture_) picture_->Data().changed = nullptr;
  picture_ = value;
  widget->picture = picture_ ? &picture_->Data().image : nullptr;
  if (picture_) {
    // Repaint only what a drawing operation changed.
    picture_->Data().changed = [widget](const QRect& r) { widget->update(r); };
  }
  widget->update();
}

}  // namespace forms
