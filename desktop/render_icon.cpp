// Renders a program's SVG icon at one size into a file of bare pixels, at build time: the
// programs compile those in, so that showing the icon loads neither the SVG library nor an image
// reader. The pixels are SIZE x SIZE premultiplied RGBA, 8 bits a channel in that byte order.
//   render_icon SVG SIZE PIXELS

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon SVG SIZE PIXELS\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  const int size = std::atoi(argv[2]);
  if (!svg.isValid() || size <= 0) {
    std::fprintf(stderr, "render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char*>(image.constBits()),
                                                   image.sizeInBytes()) != image.sizeInBytes()) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
