#include "forms/bitmap.h"

#include <QPainter>

#include "forms/qt/canvas_data.h"

namespace forms {

namespace {

std::unique_ptr<qt::CanvasData> CanvasOn(qt::BitmapData& bitmap) {
  auto data = std::make_unique<qt::CanvasData>();
  data->image = &bitmap.image;
  data->changed = [&bitmap](const QRect& r) {
    if (bitmap.changed) bitmap.changed(r);
  };
  return data;
}

}  // namespace

TBitmap::TBitmap(TComponent* owner)
    : TComponent(owner),
      data_(std::make_unique<qt::BitmapData>()),
      Canvas(std::make_unique<TCanvas>(CanvasOn(*data_))) {}

TBitmap::~TBitmap() = default;

int TBitmap::GetWidth() const {
  return data_->width;
}
void TBitmap::SetWidth(int value) {
  Resize(value, data_->height);
}
int TBitmap::GetHeight() const {
  return data_->height;
}
void TBitmap::SetHeight(int value) {
  Resize(data_->width, value);
}

void TBitmap::Resize(int width, int height) {
  data_->width = std::max(0, width);
  data_->height = std::max(0, height);
  QImage resized(data_->width, data_->height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  if (!data_->image.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, data_->image);
  }
  data_->image = std::move(resized);
  if (data_->changed) data_->changed(data_->image.rect());
}

}  // namespace forms
