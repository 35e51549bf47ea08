#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include <forms/bitmap.h>

#include <forms/qt/convert.h>

#include "tests/support/bmp_writer.h"

using namespace forms;

namespace {

const std::vector<QColor> Colours = {Qt::white,         Qt::black,         QColor(255, 0, 0),
                                     QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 255, 0)};

// A pattern that tells every row and column apart, so a picture upside down or shifted shows.
int Pattern(int x, int y, int colours) {
  return (x + 2 * y + x * y) % colours;
}

class LoadFromFile : public testing::Test {
 protected:
  std::string Save(const QByteArray& bytes, const QString& name = "picture.bmp") {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return qt::ToStd(path);
  }

  // The message the load raises, or "" when it loads.
  static std::string Failure(TBitmap& bitmap, const std::string& path) {
    try {
      bitmap.LoadFromFile(path);
    } catch (const Exception& e) {
      return e.what();
    }
    return "";
  }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(LoadFromFile, ReadsEveryDepthInEitherRowOrderPixelForPixel) {
  const struct {
    int bits, height;
  } cases[] = {{1, 6},  {1, -6}, {4, 6},   {4, -6}, {8, 6},
               {8, -6}, {24, 6}, {24, -6}, {32, 6}, {32, -6}};
  for (const auto& c : cases) {
    const int colours = c.bits == 1 ? 2 : int(Colours.size());
    const int width = 7;  // rows padded to four bytes at every depth
    const std::string path = Save(bmp::Write(c.bits, width, c.height, Colours,
                                             [&](int x, int y) { return Pattern(x, y, colours); }));
    TBitmap bitmap;
    ASSERT_EQ(Failure(bitmap, path), "") << c.bits << " bits, height " << c.height;
    ASSERT_EQ(bitmap.Width, width);
    ASSERT_EQ(bitmap.Height, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < width; ++x) {
        const QColor want = Colours[Pattern(x, y, colours)];
        EXPECT_EQ(bitmap.Canvas->Pixel(x, y), RGB(want.red(), want.green(), want.blue()))
            << c.bits << " bits, height " << c.height << " at " << x << "," << y;
      }
  }
}

TEST_F(LoadFromFile, RaisesTheTwoErrorsAndKeepsThePictureAsItWas) {
  TBitmap bitmap;
  bitmap.Width = 3;
  bitmap.Height = 2;
  bitmap.Canvas->MoveTo(0, 0);
  bitmap.Canvas->LineTo(3, 0);

  QDir(dir.path()).mkdir("folder.bmp");
  const std::string missing = qt::ToStd(dir.filePath("SMILE.BMP"));
  const struct {
    std::string path, message;
  } cases[] = {
      {missing, "Cannot open file " + missing},
      {qt::ToStd(dir.filePath("folder.bmp")),
       "Cannot open file " + qt::ToStd(dir.filePath("folder.bmp"))},
      {"/dev/zero", "Cannot open file /dev/zero"},
      {Save("BM but nothing more", "short.bmp"), "Bitmap image is not valid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Failure(bitmap, c.path), c.message);
    EXPECT_EQ(bitmap.Width, 3);
    EXPECT_EQ(bitmap.Height, 2);
    EXPECT_EQ(bitmap.Canvas->Pixel(2, 0), clBlack);
    EXPECT_EQ(bitmap.Canvas->Pixel(2, 1), clWhite);
  }
}

namespace {

// A 4 × 2 picture: white, near-white, yellow, black on top; black, white, white, red below.
std::unique_ptr<TBitmap> Sample() {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->Width = 4;
  bitmap->Height = 2;
  TCanvas* c = bitmap->Canvas.get();
  const TColor top[] = {clWhite, RGB(255, 255, 254), clYellow, clBlack};
  const TColor bottom[] = {clBlack, clWhite, clWhite, clRed};
  for (int x = 0; x < 4; ++x) {
    c->Brush->Color = top[x];
    c->FillRect(Rect(x, 0, x + 1, 1));
    c->Brush->Color = bottom[x];
    c->FillRect(Rect(x, 1, x + 1, 2));
  }
  return bitmap;
}

}  // namespace

TEST(BrushCopy, ReplacesExactlyWhiteByTheBrushAndCopiesUnscaled) {
  auto picture = Sample();
  TBitmap target;
  target.Width = 10;
  target.Height = 5;
  target.Canvas->Brush->Color = clBlue;
  // The target rectangle is larger than the source: the picture is not stretched into it.
  target.Canvas->BrushCopy(Rect(2, 1, 9, 5), picture.get(), Rect(0, 0, 4, 2), clWhite);

  TCanvas* c = target.Canvas.get();
  EXPECT_EQ(c->Pixel(2, 1), clBlue);
  EXPECT_EQ(c->Pixel(3, 1), RGB(255, 255, 254));
  EXPECT_EQ(c->Pixel(4, 1), clYellow);
  EXPECT_EQ(c->Pixel(5, 1), clBlack);
  EXPECT_EQ(c->Pixel(2, 2), clBlack);
  EXPECT_EQ(c->Pixel(3, 2), clBlue);
  EXPECT_EQ(c->Pixel(4, 2), clBlue);
  EXPECT_EQ(c->Pixel(5, 2), clRed);
  // Beyond the picture's four columns and two rows the target keeps its own white.
  for (TPoint p : {Point(6, 1), Point(8, 2), Point(2, 3), Point(5, 4), Point(1, 1), Point(2, 0)})
    EXPECT_EQ(c->Pixel(p.x, p.y), clWhite) << p.x << "," << p.y;
}

TEST(BrushCopy, ClipsToTheTargetAndToThePicture) {
  auto picture = Sample();
  TBitmap target;
  target.Width = 6;
  target.Height = 3;
  target.Canvas->Brush->Color = clGreen;
  // Only two columns of target, and a source reaching one column beyond the picture's left.
  target.Canvas->BrushCopy(Rect(0, 0, 2, 2), picture.get(), Rect(-1, 0, 3, 2), clWhite);
  TCanvas* c = target.Canvas.get();
  EXPECT_EQ(c->Pixel(0, 0), clWhite);  // the source column outside the picture copies nothing
  EXPECT_EQ(c->Pixel(1, 0), clGreen);
  EXPECT_EQ(c->Pixel(1, 1), clBlack);
  EXPECT_EQ(c->Pixel(2, 0), clWhite);  // outside the target
  EXPECT_EQ(c->Pixel(2, 1), clWhite);
}

TEST(TextOut, WritesInTheFontColourOnAnOpaqueBoxOfTheBrushColour) {
  TBitmap target;
  target.Width = 80;
  target.Height = 40;
  TCanvas* c = target.Canvas.get();
  c->Brush->Color = clNavy;
  c->Font->Color = clYellow;
  c->Font->Height = -24;  // strokes wide enough to have pixels of the pure font colour
  c->TextOut(5, 3, "Wj");

  int box = 0, ink = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const TColor p = c->Pixel(x, y);
      if (p == clNavy)
        ++box;
      else if (p == clYellow)
        ++ink;
      if (x < 5 || y < 3) {
        EXPECT_EQ(p, clWhite) << x << "," << y;
      }
    }
  EXPECT_GT(box, 200);
  EXPECT_GT(ink, 20);
  // The pen rests after the text, and the box reaches it.
  EXPECT_GT(c->PenPos().x, 10);
  EXPECT_EQ(c->Pixel(c->PenPos().x - 1, 3), clNavy);
  EXPECT_EQ(c->Pixel(c->PenPos().x, 3), clWhite);
}
