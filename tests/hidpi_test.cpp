#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPixmap>

#include <optional>
#include <ostream>

#include <forms/application.h>
#include <forms/shape.h>

#include "tests/support/platform_notes.h"
#include "tests/support/ui.h"
#include "uGrLista.h"
#include "uRajzolo.h"

using namespace forms;

// Readable failures: colours by name, points as x,y.
void PrintTo(const QColor& c, std::ostream* out) {
  *out << c.name().toStdString();
}
void PrintTo(const QPoint& p, std::ostream* out) {
  *out << p.x() << "," << p.y();
}

namespace {

constexpr int Scale = 2;

// What a widget shows, in device pixels.
QImage Shot(QWidget* widget) {
  QApplication::processEvents();
  const QPixmap pixmap = widget->grab();
  EXPECT_EQ(pixmap.devicePixelRatio(), Scale);
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QColor Device(const QImage& shot, int x, int y) {
  return shot.pixelColor(x * Scale, y * Scale);
}

// The first logical pixel of `area` whose device pixels are not all one colour.
std::optional<QPoint> NotWhole(const QImage& shot, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      for (int dy = 0; dy < Scale; ++dy)
        for (int dx = 0; dx < Scale; ++dx)
          if (shot.pixel(x * Scale + dx, y * Scale + dy) != shot.pixel(x * Scale, y * Scale))
            return QPoint(x, y);
  return std::nullopt;
}

class BoxForm : public TForm {
 public:
  BoxForm() {
    SetBounds(20, 20, 308, 227);
    Caption = "Alakzat";
    auto* box = new TShape(this);
    box->Parent = this;
    box->SetBounds(10, 10, 40, 30);
    box->Pen->Color = clRed;
    box->Brush->Color = clBlue;
  }
};

}  // namespace

TEST(HighDensity, DrawingIsOnePictureEnlargedByWholePixelsAndPointsStayLogical) {
  auto form = ui::Open<TfRajzolo>();
  ui::Drag(form.get(), {100, 100}, {{150, 130}, {200, 100}});
  TCanvas& picture = *form->Kep->Canvas;
  // The stroke lands where it would at scale 1.
  EXPECT_EQ(picture.Pixel(100, 100), clBlack);
  EXPECT_EQ(picture.Pixel(175, 115), clBlack);

  // The picture fills the client area.
  const QImage shot = Shot(ui::Widget(form.get()));
  ASSERT_EQ(shot.size(), QSize(688, 453) * Scale);
  const QRect below(0, 33, 688, 420);  // the tool strip covers the rest
  EXPECT_EQ(NotWhole(shot, below), std::nullopt);
  for (QPoint p : {QPoint(100, 100), QPoint(175, 115), QPoint(300, 300)})
    EXPECT_EQ(Device(shot, p.x(), p.y()), ui::Color(picture.Pixel(p.x(), p.y())))
        << p.x() << "," << p.y();
}

// The tests' 1920 × 1080 screen is 960 × 540 at scale 2: the drawing window, designed to reach
// down to 753, moves up just enough to fit and keeps its size.
TEST(HighDensity, WindowThatReachesPastTheSmallScreenMovesJustOntoIt) {
  auto form = ui::Open<TfRajzolo>();
  EXPECT_EQ(QPoint(form->Left, form->Top), QPoint(249, 540 - 480));
  EXPECT_EQ(QSize(form->Width, form->Height), QSize(696, 480));
  EXPECT_EQ(QSize(form->ClientWidth, form->ClientHeight), QSize(688, 453));
}

TEST(HighDensity, ToolGlyphIsEnlargedByWholePixels) {
  auto form = ui::Open<TfRajzolo>();
  TBitmap& glyph = *form->sbVonal->Glyph;
  // The tool strip paints the button: take the button's part of it.
  const TSpeedButton* button = form->sbVonal;
  const QRect place(button->Left * Scale, button->Top * Scale, button->Width * Scale,
                    button->Height * Scale);
  const QImage shot = Shot(ui::Widget(form->Panel1)).copy(place);
  // The glyph's black pixels are the only black on the button; find where the button put it.
  QRect black;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) == qRgb(0, 0, 0)) black |= QRect(x, y, 1, 1);
  QRect ink;
  for (int y = 0; y < glyph.Height; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      if (glyph.Canvas->Pixel(x, y) == clBlack) ink |= QRect(x, y, 1, 1);
  ASSERT_EQ(black.size(), ink.size() * Scale);

  // Every device pixel is the glyph's black or plainly light: no smoothed edge between them.
  for (int y = 0; y < black.height(); ++y)
    for (int x = 0; x < black.width(); ++x) {
      const QColor seen = shot.pixelColor(black.left() + x, black.top() + y);
      if (glyph.Canvas->Pixel(ink.left() + x / Scale, ink.top() + y / Scale) == clBlack)
        ASSERT_EQ(seen, QColor(Qt::black)) << x << "," << y;
      else
        ASSERT_GT(seen.value(), 150) << x << "," << y;
    }
}

TEST(HighDensity, OwnerDrawnRowsShowThePictureByWholePixelsAndTheTextAtFullResolution) {
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(SMILE_BMP).absolutePath()));
  auto form = ui::Open<TfGrLista>();
  QDir::setCurrent(previous);
  ASSERT_EQ(form->lLista->Items->Count, 10);
  ui::Click(form.get(), {300, 32 + 2 + 2 * 16 + 8});
  ASSERT_EQ(form->lLista->ItemIndex, 2);

  auto* view = qobject_cast<QListWidget*>(ui::Widget(form->lLista));
  const QImage shot = Shot(view->viewport());
  auto* picture = static_cast<TBitmap*>(form->lLista->Items->Objects(0));
  for (int row : {0, 2}) {
    const QRect drawn(2, row * 16, picture->Width, picture->Height);
    EXPECT_EQ(NotWhole(shot, drawn), std::nullopt) << "row " << row;
  }
  for (int y = 0; y < picture->Height; ++y)
    for (int x = 0; x < picture->Width; ++x) {
      const TColor c = picture->Canvas->Pixel(x, y);
      ASSERT_EQ(Device(shot, 2 + x, y), ui::Color(c == clWhite ? clWindow : c)) << x << "," << y;
    }
  // Text drawn at the screen's resolution has detail finer than a logical pixel.
  const QRect text(20, 0, 40, 16);
  EXPECT_NE(NotWhole(shot, text), std::nullopt);
}

TEST(HighDensity, ShapeOutlineCoversWholePixelsOnItsBounds) {
  auto form = ui::Open<BoxForm>();
  const QImage shot = Shot(ui::Widget(form.get()));
  const QRect around(8, 8, 44, 34);
  EXPECT_EQ(NotWhole(shot, around), std::nullopt);
  for (QPoint edge : {QPoint(10, 10), QPoint(49, 39), QPoint(49, 20), QPoint(10, 25)})
    EXPECT_EQ(Device(shot, edge.x(), edge.y()), ui::Color(clRed)) << edge.x() << "," << edge.y();
  EXPECT_EQ(Device(shot, 11, 11), ui::Color(clBlue));
  EXPECT_EQ(Device(shot, 48, 38), ui::Color(clBlue));
  EXPECT_EQ(Device(shot, 50, 25), ui::Color(clBtnFace));
  EXPECT_EQ(Device(shot, 30, 40), ui::Color(clBtnFace));
}

// The screen's scale must be set before the application starts, so these tests are a program
// of their own.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray(TEST_PLATFORM));
  qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
  testing::InitGoogleTest(&argc, argv);
  Application application(argc, argv);
  ui::SayPlatformNotesOnce();
  return RUN_ALL_TESTS();
}
