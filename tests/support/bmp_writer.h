#pragma once

// A small writer of BMP files, for making test pictures in memory.

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <functional>
#include <vector>

namespace bmp {

inline void Put(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.append(char((value >> (8 * i)) & 0xFF));
}

// The file and picture headers and the palette; `compression` is 0 for none, 1 for BI_RLE8 and
// 2 for BI_RLE4, and `data` the size of the pixel data that follows.
inline QByteArray Headers(int bits, int width, int height, int compression,
                          const std::vector<QColor>& palette, int colours, std::uint32_t data) {
  const std::uint32_t offset = 14 + 40 + 4 * colours;
  QByteArray out;
  out.append("BM");
  Put(out, offset + data, 4);
  Put(out, 0, 4);
  Put(out, offset, 4);
  Put(out, 40, 4);
  Put(out, std::uint32_t(width), 4);
  Put(out, std::uint32_t(height), 4);
  Put(out, 1, 2);
  Put(out, bits, 2);
  Put(out, compression, 4);
  Put(out, data, 4);
  Put(out, 2835, 4);
  Put(out, 2835, 4);
  Put(out, colours, 4);
  Put(out, 0, 4);
  for (int i = 0; i < colours; ++i) {
    const QColor c = i < int(palette.size()) ? palette[i] : QColor(Qt::black);
    out.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append('\0');
  }
  return out;
}

// A picture of `bits` per pixel (1, 4, 8, 24 or 32): a positive height stores the bottom row
// first, a negative one the top row first. Up to 8 bits the palette holds the colours and
// `pixel` gives each pixel's palette index; above, `pixel` indexes the same list of colours.
inline QByteArray Write(int bits, int width, int height, const std::vector<QColor>& palette,
                        const std::function<int(int x, int y)>& pixel) {
  const int rows = height < 0 ? -height : height;
  const int stride = (width * bits + 31) / 32 * 4;
  const int colours = bits <= 8 ? 1 << bits : 0;
  QByteArray out = Headers(bits, width, height, 0, palette, colours, stride * rows);
  for (int r = 0; r < rows; ++r) {
    const int y = height < 0 ? r : rows - 1 - r;
    QByteArray line(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const int index = pixel(x, y);
      if (bits <= 8) {
        const int bit = x * bits;
        line[bit / 8] = char(line[bit / 8] | index << (8 - bits - bit % 8));
      } else {
        const QColor c = palette[index];
        const int at = x * bits / 8;
        line[at] = char(c.blue());
        line[at + 1] = char(c.green());
        line[at + 2] = char(c.red());
      }
    }
    out.append(line);
  }
  return out;
}

// A run-length encoded picture of 8 bits (BI_RLE8) or 4 bits (BI_RLE4) a pixel: `runs` is the
// pixel data as stored, taken as it is, so that it can be damaged at will.
inline QByteArray WriteRle(int bits, int width, int height, const std::vector<QColor>& palette,
                           const QByteArray& runs) {
  QByteArray out = Headers(bits, width, height, bits == 8 ? 1 : 2, palette, int(palette.size()),
                           std::uint32_t(runs.size()));
  out.append(runs);
  return out;
}

}  // namespace bmp
