#include "forms/bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/limits.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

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
  // The bytes from the start of the file to the end of its pixels.
  qint64 size = 0;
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
  if (width <= 0 || height <= 0 || !qt::PictureLimit::Allows(width, height)) return std::nullopt;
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
      // Runs of one pixel take 2 bytes a pixel, and each row's end 2 more: a file that claims
      // twice that much is no picture of this size, and is not read into memory.
      if (imageSize == 0 || imageSize > 4 * (width * height + height + 1)) return std::nullopt;
      pixelBytes = imageSize;
      break;
    default:
      return std::nullopt;
  }
  if (offset + pixelBytes > fileSize) return std::nullopt;
  return Header{width, height, compression == 1 || compression == 2, offset + pixelBytes};
}

// Opens the file by its name's bytes as they stand, which need not be UTF-8 (a name written
// on another system): a QString could not hold them all. A regular file only: a folder or a
// device is no picture, and a pipe would block.
bool OpenRegularFile(const std::string& fileName, QFile& file) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

}  // namespace

void qt::BitmapData::Changed(const QRect& changed) const {
  for (const Weak<TControl>& viewer : std::vector(viewers))
    if (TControl* control = viewer.get()) control->Impl().PictureChanged(changed);
}

TBitmap::TBitmap(TComponent* owner)
    : TComponent(owner),
      d_(std::make_unique<qt::BitmapData>()),
      Canvas(std::make_unique<TCanvas>()) {
  Canvas->Impl().bitmap = d_.get();
}

TBitmap::~TBitmap() {
  // The viewers' references to the bitmap are empty from here on, so that what they show next
  // is no picture.
  BeginFree();
  d_->Changed(QRect(0, 0, d_->width, d_->height));
}

int TBitmap::GetWidth() const {
  return d_->width;
}
void TBitmap::SetWidth(int value) {
  Resize(value, d_->height);
}
int TBitmap::GetHeight() const {
  return d_->height;
}
void TBitmap::SetHeight(int value) {
  Resize(d_->width, value);
}

void TBitmap::Resize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // Refused now, rather than at the first drawing, which would make the pixels.
  qt::PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Bitmap"), width, height);
  d_->width = width;
  d_->height = height;
  // A blank bitmap stays blank, its pixels not yet made.
  if (!d_->image.isNull()) {
    const QImage before = std::exchange(d_->image, QImage());
    if (QImage& after = d_->Pixels(); !after.isNull()) QPainter(&after).drawImage(0, 0, before);
  }
  d_->Changed(QRect(0, 0, d_->width, d_->height));
}

void TBitmap::LoadFromFile(const std::string& fileName) {
  QFile file;
  if (!OpenRegularFile(fileName, file)) throw Exception("Cannot open file " + fileName);
  const std::optional<Header> header = WholeBitmap(file.peek(54), file.size());
  if (!header) throw Exception("Bitmap image is not valid");
  // Read at once, so that what is decoded is what was checked: a file cut short meanwhile
  // gives fewer bytes than its header promised.
  const QByteArray bytes = file.read(header->size);
  if (bytes.size() < header->size) throw Exception("Bitmap image is not valid");
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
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
  d_->image = image.convertToFormat(QImage::Format_RGB32);
  d_->width = d_->image.width();
  d_->height = d_->image.height();
  d_->Changed(d_->image.rect());
}

}  // namespace forms
