#include "forms/canvas.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "forms/bitmap.h"
#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"

namespace forms {

namespace {

// Visits the pixels of the line from (x0, y0) towards (x1, y1), the end pixel excluded, that
// lie inside a width × height area. Step i along the major axis puts the minor axis at
// round(i · minor / major), halves rounded up, computed directly so that the part of a long
// line outside the area costs nothing.
template <class Plot>
void RasteriseLine(int x0, int y0, int x1, int y1, int width, int height, Plot plot) {
  const long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const long long steps = std::max(adx, ady);
  if (steps == 0) return;
  const bool xMajor = adx >= ady;
  const long long major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long minorDelta = xMajor ? ady : adx;
  const long long majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;

  // The steps whose major coordinate lies inside the area.
  long long first = 0, last = steps - 1;
  if (majorStep > 0) {
    first = std::max(first, -major0);
    last = std::min(last, majorLimit - 1 - major0);
  } else {
    first = std::max(first, major0 - (majorLimit - 1));
    last = std::min(last, major0);
  }
  for (long long i = first; i <= last; ++i) {
    // 128 bits: from one end of the int range to the other, i · minor passes 2^63.
    const auto offset = (2 * __int128(i) * minorDelta + steps) / (2 * __int128(steps));
    const long long minor = minor0 + minorStep * (long long)offset;
    if (minor < 0 || minor >= minorLimit) continue;
    const long long major = major0 + majorStep * i;
    if (xMajor)
      plot(int(major), int(minor));
    else
      plot(int(minor), int(major));
  }
}

QRgb Combine(QRgb pen, QRgb pixel, TPenMode mode) {
  if (mode == pmNotXor) return 0xFF000000 | (~(pen ^ pixel) & 0xFFFFFF);
  return 0xFF000000 | pen;
}

}  // namespace

void TPen::SetColor(TColor value) {
  color_ = value;
  if (follow_) follow_();
}

void TPen::SetMode(TPenMode value) {
  mode_ = value;
  if (follow_) follow_();
}

void TPen::SetWidth(int value) {
  width_ = value;
  if (follow_) follow_();
}

void TBrush::SetColor(TColor value) {
  color_ = value;
  if (follow_) follow_();
}

TCanvas::TCanvas()
    : Pen(std::make_unique<TPen>()),
      Brush(std::make_unique<TBrush>()),
      Font(std::make_unique<TFont>()),
      d_(std::make_unique<qt::CanvasData>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int X, int Y) {
  penPos_ = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
  const TPoint from = penPos_;
  penPos_ = {X, Y};
  const QRgb pen = qt::ToQColor(Pen->Color).rgb() & 0xFFFFFF;
  const TPenMode mode = Pen->Mode;
  QRect changed;
  auto mark = [&](int x, int y) { changed |= QRect(x, y, 1, 1); };

  if (d_->bitmap) {
    QImage& image = d_->bitmap->Pixels();
    RasteriseLine(from.x, from.y, X, Y, image.width(), image.height(), [&](int x, int y) {
      QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
      *pixel = Combine(pen, *pixel, mode);
      mark(x, y);
    });
  } else if (QPainter* painter = d_->painter) {
    painter->save();
    painter->setPen(QColor::fromRgb(pen));
    if (mode == pmNotXor) painter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QPaintDevice* device = painter->device();
    RasteriseLine(from.x, from.y, X, Y, device->width(), device->height(), [&](int x, int y) {
      painter->drawPoint(x, y);
      mark(x, y);
    });
    painter->restore();
  }
  d_->Changed(changed);
}

namespace {

// Runs a drawing operation with a painter on whatever the canvas draws on.
template <class Paint>
void WithPainter(qt::CanvasData& data, Paint paint) {
  if (data.painter) {
    data.painter->save();
    paint(*data.painter);
    data.painter->restore();
  } else if (data.bitmap && !data.bitmap->Pixels().isNull()) {
    QPainter painter(&data.bitmap->Pixels());
    paint(painter);
  }
}

}  // namespace

namespace {

// A rectangle in 64 bits, so that the corners a program gives, anywhere in the int range, and
// the shifts between them never overflow: what is drawn is cut to what shows before it is
// made a QRect.
struct Area {
  long long left = 0, top = 0, right = 0, bottom = 0;

  // The area between the corners, whichever way round they are given.
  static Area Between(const TRect& r) {
    return {std::min<long long>(r.Left, r.Right), std::min<long long>(r.Top, r.Bottom),
            std::max<long long>(r.Left, r.Right), std::max<long long>(r.Top, r.Bottom)};
  }
  static Area From(const QRect& r) {
    return {r.left(), r.top(), r.left() + (long long)r.width(), r.top() + (long long)r.height()};
  }

  Area operator&(const Area& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  Area Shifted(long long dx, long long dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  bool Empty() const { return left >= right || top >= bottom; }
  // Only for an area cut to what shows, which lies within int range.
  QRect ToQRect() const {
    if (Empty()) return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
  }
};

// Where drawing on the canvas can show: within the bitmap, or within the painter's clip (a list
// row's painter is clipped to the row), else its device.
Area Visible(const qt::CanvasData& data) {
  if (QPainter* painter = data.painter) {
    if (painter->hasClipping()) return Area::From(painter->clipBoundingRect().toAlignedRect());
    return Area{0, 0, painter->device()->width(), painter->device()->height()};
  }
  if (data.bitmap) return Area{0, 0, data.bitmap->width, data.bitmap->height};
  return {};
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  const QRect r = (Area::Between(rect) & Visible(*d_)).ToQRect();
  if (r.isEmpty()) return;
  WithPainter(*d_, [&](QPainter& p) { p.fillRect(r, qt::ToQColor(Brush->Color)); });
  d_->Changed(r);
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
  if (!bitmap) return;
  const qt::BitmapData& from = bitmap->Impl();
  const Area wanted = Area::Between(source);
  // Unscaled: each source pixel lands as far from Dest's corner as it lies from Source's. Only
  // what lands inside Dest and shows on the canvas is copied, so that a large picture costs
  // what is seen of it.
  const Area target = Area::Between(dest);
  const long long dx = target.left - wanted.left, dy = target.top - wanted.top;
  const Area picture{0, 0, from.width, from.height};
  const QRect shown = (target & (wanted & picture).Shifted(dx, dy) & Visible(*d_)).ToQRect();
  if (shown.isEmpty()) return;
  QImage pixels;
  if (from.image.isNull()) {
    // A picture not yet drawn on is white, and has no pixels to copy.
    pixels = QImage(shown.size(), QImage::Format_RGB32);
    pixels.fill(Qt::white);
  } else {
    pixels = from.image.copy(Area::From(shown).Shifted(-dx, -dy).ToQRect())
                 .convertToFormat(QImage::Format_RGB32);
  }
  const QRgb match = qt::ToQColor(color).rgb() & 0xFFFFFF;
  const QRgb to = qt::ToQColor(Brush->Color).rgb();
  for (int y = 0; y < pixels.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    for (int x = 0; x < pixels.width(); ++x)
      if ((line[x] & 0xFFFFFF) == match) line[x] = to;
  }
  WithPainter(*d_, [&](QPainter& p) {
    // On a high-density screen a picture grows by whole pixels, as the image control's does.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(shown.topLeft(), pixels);
  });
  d_->Changed(shown);
}

void TCanvas::TextOut(int X, int Y, const std::string& text) {
  const QString s = qt::ToQString(text);
  const QFont font = qt::ToQFont(*Font);
  const QFontMetrics metrics(font);
  const long long right = (long long)X + metrics.horizontalAdvance(s);
  // The pen rests after the text, as far as an int reaches.
  penPos_ = {int(std::min<long long>(right, INT_MAX)), Y};
  const QRect box = (Area{X, Y, right, (long long)Y + metrics.height()} & Visible(*d_)).ToQRect();
  if (box.isEmpty()) return;
  WithPainter(*d_, [&](QPainter& p) {
    p.setFont(font);
    p.fillRect(box, qt::ToQColor(Brush->Color));
    p.setPen(qt::ToQColor(Font->Color));
    // Some of the box shows, so its corner lies within reach of the visible area.
    p.drawText(QPointF(X, Y + double(metrics.ascent())), s);
  });
  d_->Changed(box);
}

TColor TCanvas::Pixel(int X, int Y) const {
  const qt::BitmapData* bitmap = d_->bitmap;
  if (!bitmap || !QRect(0, 0, bitmap->width, bitmap->height).contains(X, Y)) return clBlack;
  if (bitmap->image.isNull()) return clWhite;
  const QColor c = bitmap->image.pixelColor(X, Y);
  return RGB(c.red(), c.green(), c.blue());
}

}  // namespace forms
