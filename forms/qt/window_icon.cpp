/*
 * Builds the application's window icon from bare RGBA pixel resources at four sizes; with none
 * usable, the icon is left unset.
 */
#include "forms/qt/window_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace forms::qt {

void SetProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/forms/icon/%1").arg(size)).uncompressedData();
    // A size of 32 needs 32 × 32 × 4 = 4096 bytes; a missing or wrong-sized resource is skipped.
    if (pixels.size() != size * size * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                       QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace forms::qt
