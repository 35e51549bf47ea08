// libFuzzer target over the picture load: every input is written as a file and loaded as the
// picture list loads SMILE.BMP, then copied onto a row as the list draws it. A load may raise
// the platform's exception; anything else (a crash, a sanitizer report, an allocation beyond
// libFuzzer's limit, a hang) is a finding. Its seeds, whole and damaged pictures of every kind
// the load takes, are in tests/fuzz/bmp_corpus:
//   build-fuzz/bin/bmp_fuzz -max_total_time=300 NEW_CORPUS tests/fuzz/bmp_corpus

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include <forms/bitmap.h>

namespace {

const QString& InputPath() {
  static QTemporaryDir dir;
  static const QString path = dir.filePath("SMILE.BMP");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  forms::TBitmap picture;
  try {
    picture.LoadFromFile(InputPath().toStdString());
  } catch (const forms::Exception&) {
    return 0;
  }
  forms::TBitmap row;
  row.Width = 64;
  row.Height = 16;
  row.Canvas->Brush->Color = forms::clNavy;
  row.Canvas->BrushCopy(forms::Bounds(2, 0, picture.Width, picture.Height), &picture,
                        forms::Bounds(0, 0, picture.Width, picture.Height), forms::clWhite);
  return 0;
}
