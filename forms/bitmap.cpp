#include "forms/bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"

namespace forms {

namespace {

// What a bitmap file may claim, checked before any memory is taken for its pixels.
constexpr qint64 MaxSide = 16384;
constexpr qint64 MaxPixels = qint64(1) << 25;  // 128 MiB at 32 bits a pixel

qint64 Unsigned(const QByteArray& bytes, int at, int size) {
  qint64 value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | quint8(bytes[at + i]);
  return value;
}

// What the load needs to know of a BMP file's header.
struct Header {
  qint64 width = 0, height = 0;
  bool compressed = false;
};

// The header of a BMP file that describes a picture of a sane size whose pixels the file holds
// in full; none for any other file. Qt's reader would take a file cut short and fill in the
// missing rows.
std::optional<Header> WholeBitmap(const QByteArray& head, qint64 fileSize) {
  if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const qint64 offset = Unsigned(head, 10, 4), infoSize = Unsigned(head, 14, 4);
  qint64 width, height, bits, compression = 0, imageSize = 0;
  if (infoSize == 12) {
    width = Unsigned(head, 18, 2);
    height = Unsigned(head, 20, 2);
    bits = Unsigned(head, 24, 2);
  } else if (infoSize >= 40 && head.size() >= 54) {
    width = qint32(Unsigned(head, 18, 4));
    height = qint32(Unsigned(head, 22, 4));
    bits = Unsigned(head, 28, 2);
    compression = Unsigned(head, 30, 4);
    imageSize = Unsigned(head, 34, 4);
  } else {
    return std::nullopt;
  }
  height = std::abs(height);  // negative for a picture stored top row first
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
      width * height > MaxPixels)
    return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::nullopt;
  if (offset < 14 + infoSize) return std::nullopt;
  qint64 pixelBytes = 0;
  switch (compression) {
    case 0:  // uncompressed
    case 3:  // uncompressed, with colour masks
      pixelBytes = (width * bits + 31) / 32 * 4 * height;
      break;
    case 1:  // run-length encoded, 8 or 4 bits: as long as the header says
    case 2:
      if (imageSize == 0) return std::nullopt;
      pixelBytes = imageSize;
      break;
    default:
      return std::nullopt;
  }
  if (offset + pixelBytes > fileSize) return std::nullopt;
  return Header{width, height, compression == 1 || compression == 2};
}

}  // namespace

TBitmap::TBitmap(TComponent* owner)
    : TComponent(owner),
      data_(std::make_unique<qt::BitmapData>()),
      Canvas(std::make_unique<TCanvas>()) {
  qt::CanvasData::Of(*Canvas).bitmap = data_.get();
}

TBitmap::~TBitmap() {
  for (qt::BitmapViewer* viewer : std::vector(data_->viewers))
    viewer->PictureFreed();
}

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
  // A blank bitmap stays blank, its pixels not yet made.
  if (!data_->image.isNull()) {
    const QImage before = std::exchange(data_->image, QImage());
    if (QImage& after = data_->Pixels(); !after.isNull()) QPainter(&after).drawImage(0, 0, before);
  }
  data_->Changed(QRect(0, 0, data_->width, data_->height));
}

void TBitmap::LoadFromFile(const std::string& fileName) {
  const QString name = qt::ToQString(fileName);
  QFile file(name);
  // A regular file only: a folder or a device is no picture, and opening a pipe could block.
  if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
    throw Exception("Cannot open file " + fileName);
  const std::optional<Header> header = WholeBitmap(file.peek(54), file.size());
  if (!header) throw Exception("Bitmap image is not valid");
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  // The runs of a compressed picture need not cover it (an early end, a jump past the edge),
  // and Qt's reader leaves the pixels they skip as it found them. So it reads into a picture of
  // the same size and kind made here, where every pixel starts as the first palette entry.
  QImage image;
  if (header->compressed) {
    image = QImage(int(header->width), int(header->height), QImage::Format_Indexed8);
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull()) throw Exception("Bitmap image is not valid");
  data_->image = image.convertToFormat(QImage::Format_RGB32);
  data_->width = data_->image.width();
  data_->height = data_->image.height();
  data_->Changed(data_->image.rect());
}

}  // namespace forms
