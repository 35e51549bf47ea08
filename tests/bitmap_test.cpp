/*
 * Tests TBitmap's BMP loading and its canvas drawing by reading pixels back after each operation.
 * The LoadFromFile fixture saves bytes made by bmp::Write or bmp::WriteRle into its own temporary
 * folder and loads them. Its Failure helper turns a thrown Exception into its message, so good and
 * bad files are checked the same way. Those checks cover pixels, size, and the picture being left
 * as it was after a failed load. Other tests draw with BrushCopy, TextOut, MoveTo and LineTo on
 * white bitmaps, and a few show a picture in a TImage on a form and grab the window.
 */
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

// Pattern yields indices into this list, so in the 1-bit cases only its first two entries, white
// and black, are used.
const std::vector<QColor> Colours = {Qt::white,         Qt::black,         QColor(255, 0, 0),
                                     QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 255, 0)};

// A pattern that tells every row and column apart, so a picture upside down or shifted shows.
int Pattern(int x, int y, int colours) {
  // For example x = 3, y = 2 with six colours gives (3 + 4 + 6) % 6 = 1, black.
  return (x + 2 * y + x * y) % colours;
}

// The QTemporaryDir member gives each test a folder of its own, removed with the fixture, so files
// of the same name in different tests never meet.
class LoadFromFile : public testing::Test {
 protected:
  // A failed open is only recorded as a test failure; the path is still returned, and the load
  // then reports the missing file.
  std::string Save(const QByteArray& bytes, const QString& name = "picture.bmp") {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return qt::ToStd(path);
  }

  // The message the load raises, or "" when it loads.
  static std::string Failure(TBitmap& bitmap, const std::string& path) {
    // Only Exception is caught: anything else the load throws leaves the test as an error rather
    // than as a message to compare.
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

// Each depth is tried with a positive and a negative height, the two BMP row orders, and both must
// give a 6-row picture that matches the pattern at every pixel.
TEST_F(LoadFromFile, ReadsEveryDepthInEitherRowOrderPixelForPixel) {
  const struct {
    int bits, height;
  } cases[] = {{1, 6},  {1, -6}, {4, 6},   {4, -6}, {8, 6},
               {8, -6}, {24, 6}, {24, -6}, {32, 6}, {32, -6}};
  for (const auto& c : cases) {
    // A 1-bit palette has two entries, so the pattern must stay within indices 0 and 1.
    const int colours = c.bits == 1 ? 2 : int(Colours.size());
    const int width = 7;  // rows padded to four bytes at every depth
    const std::string path = Save(bmp::Write(c.bits, width, c.height, Colours,
                                             [&](int x, int y) { return Pattern(x, y, colours); }));
    TBitmap bitmap;
    // ASSERT rather than EXPECT, since once a load fails there is no picture whose pixels are
    // worth checking.
    ASSERT_EQ(Failure(bitmap, path), "") << c.bits << " bits, height " << c.height;
    ASSERT_EQ(bitmap.Width, width);
    ASSERT_EQ(bitmap.Height, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < width; ++x) {
        const QColor want = Colours[Pattern(x, y, colours)];
        // RGB builds the TColor the canvas returns from the palette colour's components, so the
        // comparison is exact.
        EXPECT_EQ(bitmap.Canvas->Pixel(x, y), RGB(want.red(), want.green(), want.blue()))
            << c.bits << " bits, height " << c.height << " at " << x << "," << y;
      }
  }
}

// The picture is first given a known state: the line from (0, 0) to (3, 0) blackens row 0, and row
// 1 stays white. Each failing load must then leave both rows and the 3 × 2 size unchanged.
TEST_F(LoadFromFile, RaisesTheTwoErrorsAndKeepsThePictureAsItWas) {
  TBitmap bitmap;
  bitmap.Width = 3;
  bitmap.Height = 2;
  bitmap.Canvas->MoveTo(0, 0);
  bitmap.Canvas->LineTo(3, 0);

  // A folder named like a picture must be refused just like a missing file or a device such as
  // /dev/zero. Only the truncated file reaches the second message.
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
  // RGB(255, 255, 254) differs from white by one in blue, so it shows that only an exact clWhite
  // is replaced by the brush.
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

// The 4 × 2 source lands at (2, 1) pixel for pixel. In its top row, white becomes blue at (2, 1),
// while the near-white, yellow and black pixels are copied. In its bottom row, black lands at (2,
// 2), the two whites become blue, and red lands at (5, 2).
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

// The mapping is unscaled, so destination x = source x + 1. Source column -1 falls on column 0
// and, lying outside the picture, leaves it white. Source column 0 falls on column 1: its top is
// white, so green, and its bottom is black. Source column 1 would fall on column 2, outside the
// two-column destination.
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

// Three small patches near (995, 497) give a recognisable area in a large, mostly white picture.
TEST(BrushCopy, CopiesWhatLandsOnTheCanvasOfAPictureFarLargerThanIt) {
  TBitmap picture;
  picture.Width = 3000;
  picture.Height = 2000;
  TCanvas* p = picture.Canvas.get();
  p->Brush->Color = clRed;
  p->FillRect(Rect(1000, 500, 1003, 502));
  p->Brush->Color = clBlack;
  p->FillRect(Rect(997, 499, 999, 503));
  p->Brush->Color = clYellow;
  p->FillRect(Rect(1004, 497, 1006, 498));

  // Each case puts picture pixel (995, 497) at the canvas's corner.
  const struct {
    const char* what;
    TRect dest, source;
  } cases[] = {
      {"the whole picture, mostly off the canvas", Bounds(-995, -497, 3000, 2000),
       Bounds(0, 0, 3000, 2000)},
      {"a part of it, partly off the canvas", Bounds(-5, -2, 20, 10), Bounds(990, 495, 20, 10)},
  };
  // In the first case the destination starts at -995, -497, so picture pixel (995, 497) lands at
  // canvas (0, 0). In the second, source 990 + 5 = 995 and 495 + 2 = 497 give the same corner.
  // Both must therefore match the same 12 × 6 window.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBitmap target;
    target.Width = 12;
    target.Height = 6;
    target.Canvas->Brush->Color = clBlue;
    target.Canvas->BrushCopy(c.dest, &picture, c.source, clWhite);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 12; ++x) {
        // Each expected pixel is the picture's own, with white replaced by the brush colour, blue.
        const TColor original = p->Pixel(995 + x, 497 + y);
        EXPECT_EQ(target.Canvas->Pixel(x, y), original == clWhite ? clBlue : original)
            << x << "," << y;
      }
  }
}

// Lower bounds only: any glyph shapes that give over 200 box pixels and over 20 ink pixels pass,
// whatever font the platform draws with.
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
      // Nothing may appear above or left of the text's origin (5, 3): the box starts exactly
      // there.
      if (x < 5 || y < 3) {
        EXPECT_EQ(p, clWhite) << x << "," << y;
      }
    }
  EXPECT_GT(box, 200);
  EXPECT_GT(ink, 20);
  // The pen rests after the text, and the box reaches it.
  EXPECT_GT(c->PenPos().x, 10);
  // The pixel just left of the pen is still navy box and the pen's own pixel is white, so the box
  // ends exactly where the pen rests.
  EXPECT_EQ(c->Pixel(c->PenPos().x - 1, 3), clNavy);
  EXPECT_EQ(c->Pixel(c->PenPos().x, 3), clWhite);
}

// Drawing on a picture and showing it, and the malformed files a load refuses.

#include <sys/resource.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <forms/form.h>
#include <forms/image.h>

#include "tests/support/ui.h"

namespace {

// A bitmap given a size starts all white, so these helpers need no filling.
std::unique_ptr<TBitmap> WhiteBitmap(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  return bitmap;
}

// Counts only exact clBlack, the colour these tests' lines draw in.
int CountBlack(TBitmap& bitmap) {
  int n = 0;
  for (int y = 0; y < bitmap.Height; ++y)
    for (int x = 0; x < bitmap.Width; ++x)
      n += bitmap.Canvas->Pixel(x, y) == clBlack;
  return n;
}

}  // namespace

// LineTo(2, 0) paints (0, 0) and (1, 0) but not its end. Widening to 5 keeps those pixels and adds
// white ones, such as (4, 1).
TEST(Bitmap, NewPixelsAreWhiteAndGrowingKeepsThePicture) {
  auto bitmap = WhiteBitmap(3, 2);
  EXPECT_EQ(bitmap->Canvas->Pixel(2, 1), clWhite);
  bitmap->Canvas->MoveTo(0, 0);
  bitmap->Canvas->LineTo(2, 0);
  bitmap->Width = 5;
  EXPECT_EQ(bitmap->Canvas->Pixel(0, 0), clBlack);
  EXPECT_EQ(bitmap->Canvas->Pixel(1, 0), clBlack);
  EXPECT_EQ(bitmap->Canvas->Pixel(4, 1), clWhite);
}

// The picture is 150 × 80 inside a 200 × 100 image, so (160, 90) lies on the image but beyond the
// picture. There the window shows clBtnFace.
TEST(Bitmap, BlankPictureHoldsNoPixelsUntilDrawnOnAndShowsWhite) {
  TForm form;
  form.SetBounds(10, 10, 208, 127);
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 200, 100);
  auto* picture = new TBitmap(image);
  picture->Width = 150;
  picture->Height = 80;
  image->Picture = picture;
  form.Show();
  ui::WaitExposed(&form);
  // Reading a pixel and showing the picture must not create its pixels; only drawing does.
  EXPECT_FALSE(ui::HoldsPixels(picture));
  EXPECT_EQ(picture->Canvas->Pixel(149, 79), clWhite);
  QImage shot = ui::Grab(&form);
  EXPECT_EQ(shot.pixelColor(149, 79), QColor(Qt::white));
  // Beyond the picture, the window's own colour.
  EXPECT_EQ(shot.pixelColor(160, 90), ui::Color(clBtnFace));

  picture->Canvas->MoveTo(10, 10);
  picture->Canvas->LineTo(20, 10);
  EXPECT_TRUE(ui::HoldsPixels(picture));
  picture->Width = 180;
  shot = ui::Grab(&form);
  EXPECT_EQ(shot.pixelColor(15, 10), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(15, 11), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(170, 50), QColor(Qt::white));

  // Shrunk to nothing and grown again: white once more.
  picture->Height = 0;
  // Passing through zero height discards the drawn line, so (15, 10) is white again.
  picture->Height = 80;
  EXPECT_EQ(picture->Canvas->Pixel(15, 10), clWhite);
  EXPECT_EQ(ui::Grab(&form).pixelColor(15, 10), QColor(Qt::white));
}

// Copying a blank 4000 × 3000 picture reads it as all white, so every covered target pixel becomes
// the blue brush, and the picture still holds no pixels afterwards.
TEST(BrushCopy, BlankPictureCopiesAsWhiteWithoutMakingItsPixels) {
  TBitmap picture;
  picture.Width = 4000;
  picture.Height = 3000;
  TBitmap target;
  target.Width = 6;
  target.Height = 4;
  target.Canvas->Brush->Color = clBlue;
  target.Canvas->BrushCopy(Bounds(2, 1, 4000, 3000), &picture, Bounds(0, 0, 4000, 3000), clWhite);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(target.Canvas->Pixel(x, y), x >= 2 && y >= 1 ? clBlue : clWhite) << x << "," << y;
  EXPECT_FALSE(ui::HoldsPixels(&picture));
}

// The pen mode stays set from one pass to the next. With pmNotXor any painted pixel would turn
// black on white, so a count of 0 shows nothing was touched.
TEST(Canvas, ZeroLengthLinePaintsNothing) {
  auto bitmap = WhiteBitmap(10, 10);
  for (TPenMode mode : {pmCopy, pmNotXor}) {
    bitmap->Canvas->Pen->Mode = mode;
    bitmap->Canvas->MoveTo(4, 4);
    bitmap->Canvas->LineTo(4, 4);
    EXPECT_EQ(CountBlack(*bitmap), 0);
  }
}

// Each line paints its start and stops one pixel short of its end. For example (0, 0) to (9, 9)
// blackens (0, 0) … (8, 8), 9 pixels, which is max(|dx|, |dy|).
TEST(Canvas, LineLeavesItsEndPixelUnpaintedAndRestsThere) {
  const struct {
    int x0, y0, x1, y1;
  } lines[] = {{1, 1, 8, 1}, {8, 1, 1, 1}, {2, 0, 2, 9}, {0, 0, 9, 9}, {9, 2, 0, 7}, {3, 9, 5, 0}};
  for (const auto& l : lines) {
    auto bitmap = WhiteBitmap(10, 10);
    bitmap->Canvas->MoveTo(l.x0, l.y0);
    bitmap->Canvas->LineTo(l.x1, l.y1);
    EXPECT_EQ(bitmap->Canvas->Pixel(l.x0, l.y0), clBlack) << l.x0 << "," << l.y0;
    EXPECT_EQ(bitmap->Canvas->Pixel(l.x1, l.y1), clWhite) << l.x1 << "," << l.y1;
    EXPECT_EQ(CountBlack(*bitmap), std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)));
    EXPECT_EQ(bitmap->Canvas->PenPos(), Point(l.x1, l.y1));
  }
}

// Only row 5's ten on-bitmap pixels are painted. The second line stays at x ≥ 20, entirely off the
// bitmap, so the count does not change.
TEST(Canvas, LinesBeyondTheBitmapAreClipped) {
  auto bitmap = WhiteBitmap(10, 10);
  bitmap->Canvas->MoveTo(-1000000, 5);
  bitmap->Canvas->LineTo(1000000, 5);
  EXPECT_EQ(CountBlack(*bitmap), 10);
  bitmap->Canvas->MoveTo(20, 20);
  bitmap->Canvas->LineTo(40, -3);
  EXPECT_EQ(CountBlack(*bitmap), 10);
}

// The slanted copy-mode lines leave black and white mixed. A NotXor line inverts each pixel it
// paints, as the check at its start shows, and drawing the same line again inverts them back.
TEST(Canvas, NotXorTwiceRestoresAMixedArea) {
  auto bitmap = WhiteBitmap(20, 20);
  TCanvas* canvas = bitmap->Canvas.get();
  for (int y = 0; y < 20; y += 2) {
    canvas->MoveTo(0, y);
    canvas->LineTo(20, y + 7);
  }
  std::vector<TColor> before;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      before.push_back(canvas->Pixel(x, y));

  canvas->Pen->Mode = pmNotXor;
  canvas->MoveTo(1, 19);
  canvas->LineTo(18, 0);
  EXPECT_EQ(canvas->Pixel(1, 19), before[19 * 20 + 1] == clBlack ? clWhite : clBlack);
  canvas->MoveTo(1, 19);
  canvas->LineTo(18, 0);

  std::vector<TColor> after;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      after.push_back(canvas->Pixel(x, y));
  EXPECT_EQ(after, before);
}

namespace {

// ru_maxrss is the process's peak resident size, in kilobytes on Linux, so a later value exceeds
// an earlier one only if some allocation pushed the peak higher.
long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A 16 × 16 checkerboard, since (x ^ y) & 1 alternates between palette indices 0 and 1.
QByteArray Valid() {
  return bmp::Write(24, 16, 16, {Qt::white, Qt::black}, [](int x, int y) { return (x ^ y) & 1; });
}

// Writes value little-endian at byte offset `at` of a copy. For example, -16 becomes F0 FF FF FF.
QByteArray WithField(QByteArray bytes, int at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = char((std::uint32_t(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// A valid image in another format, saved under a .bmp name by the fixture, must be refused like
// any other bad file.
QByteArray Png() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// A 100000 × 100000 picture, or one of 16384 × 16384 × 4 bytes (1 GiB), would push the peak far
// past 64 MiB if its claimed size were allocated before the file was found short.
TEST_F(LoadFromFile, MalformedPicturesRaiseTheBitmapErrorWithMemoryBounded) {
  constexpr int Width = 18, Height = 22;  // where the header keeps the picture's size
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", ""},
      {"header cut short", Valid().left(30)},
      {"pixel data cut short", Valid().chopped(10)},
      {"wrong magic", QByteArray("XM") + Valid().mid(2)},
      {"a PNG renamed", Png()},
      {"zero width", WithField(Valid(), Width, 0)},
      {"zero height", WithField(Valid(), Height, 0)},
      {"negative width", WithField(Valid(), Width, -16)},
      {"100000 x 100000", WithField(WithField(Valid(), Width, 100000), Height, 100000)},
      {"16384 x 16384 at 32 bits",
       WithField(WithField(WithField(Valid(), Width, 16384), Height, 16384), 28, 32)},
      {"pixels beyond the end", WithField(Valid(), 10, 1 << 30)},
  };
  const long before = PeakMemoryKb();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBitmap bitmap;
    EXPECT_EQ(Failure(bitmap, Save(c.bytes)), "Bitmap image is not valid");
    // The fresh bitmap stays 0 × 0 after each refused load.
    EXPECT_EQ(bitmap.Width, 0);
    EXPECT_EQ(bitmap.Height, 0);
  }
  // None of the claimed sizes was allocated: the largest would take gigabytes.
  EXPECT_LT(PeakMemoryKb() - before, 64 * 1024);
}

// INT_MAX - INT_MIN is 2^32 - 1, beyond int. Only exact wide arithmetic keeps the diagonal exactly
// on x == y and the horizontal exactly on row 12 within the 16 × 16 bitmap.
TEST(Canvas, LinesFromOneEndOfTheIntRangeToTheOtherAreExact) {
  TBitmap picture;
  picture.Width = 16;
  picture.Height = 16;
  TCanvas& canvas = *picture.Canvas;
  canvas.MoveTo(INT_MIN, INT_MIN);
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.MoveTo(INT_MIN, 12);
  canvas.LineTo(INT_MAX, 12);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(canvas.Pixel(x, y), x == y || y == 12 ? clBlack : clWhite) << x << "," << y;
}

namespace {

// A palette whose every entry is a colour of its own, so that any index shows as itself.
std::vector<QColor> DistinctPalette(int size) {
  // Red alone differs between entries for sizes up to 256. For example, entry 2 is (2, 253, 164).
  std::vector<QColor> palette;
  for (int i = 0; i < size; ++i)
    palette.emplace_back(i, 255 - i, (i * 37 + 90) % 256);
  return palette;
}

// Leaves freed heap blocks of the picture's size full of `value`, where Qt would find them if
// it allocated the pixels itself: pixels it then leaves undecoded show as that garbage.
void SoilTheHeap(unsigned char value) {
  // The writes go through volatile so they are not dropped as dead. All 64 blocks are freed when
  // the vector goes out of scope at return.
  std::vector<std::unique_ptr<unsigned char[]>> blocks;
  for (int i = 0; i < 64; ++i) {
    blocks.emplace_back(new unsigned char[16 * 16]);
    volatile unsigned char* bytes = blocks.back().get();
    for (int j = 0; j < 16 * 16; ++j)
      bytes[j] = value;
  }
}

// Pixels that a damaged file's runs do give: `count` of palette entry `index` from (x, y) on,
// y counted from the top.
struct Given {
  int y, x, count, index;
};

}  // namespace

// Every pixel the runs do not give must show palette entry 0. Positive heights fill from row 15
// upwards, and the negative height fills from row 0.
TEST_F(LoadFromFile, MalformedRunLengthPicturesShowTheFirstPaletteColourWhereTheRunsDoNotReach) {
  // 16 x 16 pictures whose runs, stored from the bottom row up, cover only part of them.
  const struct {
    const char* what;
    int bits, height;
    QByteArray runs;
    std::vector<Given> given;
  } cases[] = {
      {"runs that end within the first row",
       8,
       16,
       QByteArray::fromHex("050105010501"),
       {{15, 0, 15, 1}}},
      {"an early end of bitmap",
       8,
       16,
       QByteArray::fromHex("1002000010030001"),
       {{15, 0, 16, 2}, {14, 0, 16, 3}}},
      {"a jump past the end", 8, 16, QByteArray::fromHex("040100020520"), {{15, 0, 4, 1}}},
      {"a run beyond the row's end",
       8,
       16,
       QByteArray::fromHex("040114020001"),
       {{15, 0, 4, 1}, {15, 4, 12, 2}}},
      {"a negative height, top row first", 8, -16, QByteArray::fromHex("05030001"), {{0, 0, 5, 3}}},
      {"4 bits a pixel",
       4,
       16,
       QByteArray::fromHex("06120001"),
       {{15, 0, 1, 1}, {15, 1, 1, 2}, {15, 2, 1, 1}, {15, 3, 1, 2}, {15, 4, 1, 1}, {15, 5, 1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 256 entries at 8 bits and 16 at 4 bits, each distinct, so a wrong index shows as a wrong
    // colour.
    const std::vector<QColor> palette = DistinctPalette(1 << c.bits);
    const std::string path = Save(bmp::WriteRle(c.bits, 16, c.height, palette, c.runs));
    // Pixels start as index 0, and the Given entries then overwrite the ones the runs do give.
    std::vector<int> want(16 * 16, 0);
    for (const Given& g : c.given)
      for (int x = g.x; x < g.x + g.count; ++x)
        want[g.y * 16 + x] = g.index;

    // The same picture at every load, whatever the memory held before.
    for (unsigned char garbage : {0xA5, 0x5A}) {
      // Soiled with two different bytes, so any pixel left undecoded shows as a difference between
      // the two loads.
      SoilTheHeap(garbage);
      TBitmap bitmap;
      ASSERT_EQ(Failure(bitmap, path), "");
      ASSERT_EQ(bitmap.Width, 16);
      ASSERT_EQ(bitmap.Height, 16);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const QColor colour = palette[want[y * 16 + x]];
          ASSERT_EQ(bitmap.Canvas->Pixel(x, y), RGB(colour.red(), colour.green(), colour.blue()))
              << "at " << x << "," << y << " after garbage " << int(garbage);
        }
    }
  }
}
