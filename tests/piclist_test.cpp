/*
 * Checks the TfGrLista form, which is expected to load SMILE.BMP from the current folder and show
 * it beside ten text items in lLista. Grabbed row pixels are compared with the decoded bitmap and
 * with text drawn on a TBitmap of the same row size. The fixture moves into a temporary folder for
 * each test, Put writes the picture file there, and Start opens the form while collecting any
 * message boxes. Other tests give a missing, truncated, oversized or folder-shaped SMILE.BMP and
 * expect at most one error box and, on failure, an empty window-coloured list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <string>

#include "tests/support/bmp_writer.h"
#include "tests/support/ui.h"
#include "uGrLista.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A failed open is recorded, but the test goes on with whatever readAll returns.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

const QByteArray& Smile() {
  // The file is read on first use and the bytes are kept for later calls.
  static const QByteArray bytes = ReadAll(SMILE_BMP);
  return bytes;
}

// Each test starts the program in a folder of its own, as a user would start it.
class PicList : public testing::Test {
 protected:
  void SetUp() override {
    // The old folder is saved so that TearDown can restore it; a failed switch stops the test
    // before the program starts.
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
  }
  void TearDown() override {
    // The form is destroyed first, while the temporary folder is still current.
    form.reset();
    QDir::setCurrent(previous);
  }

  void Put(const QByteArray& bytes) {
    QFile file("SMILE.BMP");
    // Truncate makes a shorter write replace a longer file entirely.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Starts the program; the message boxes it showed on the way.
  std::vector<ui::SeenBox> Start() {
    // Resetting first destroys any earlier form before a new one is opened.
    form.reset();
    return ui::AnswerBoxes([&] { form = ui::Open<TfGrLista>(); });
  }

  QListWidget* View() const { return qobject_cast<QListWidget*>(ui::Widget(form->lLista)); }

  QImage Shot() const { return ui::GrabRows(form->lLista); }

  void ExpectEmptyList() {
    EXPECT_TRUE(ui::Widget(form.get())->isVisible());
    EXPECT_EQ(form->lLista->Items->Count, 0);
    const QImage shot = Shot();
    const QColor window = ui::Color(clWindow);
    // Every third pixel in both directions is sampled, and all of them must be clWindow.
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3)
        ASSERT_EQ(shot.pixelColor(x, y), window) << x << "," << y;
  }

  QTemporaryDir dir;
  QString previous;
  std::unique_ptr<TfGrLista> form;
};

// The text of a row as TextOut writes it from x = 20 on the row's background.
QImage TextRow(const std::string& text, int width, TColor back, TColor ink) {
  // The bitmap is 16 pixels high, one row, and its pixels are copied one by one into RGB32 so they
  // compare directly with a screenshot.
  TBitmap row;
  row.Width = width;
  row.Height = 16;
  row.Canvas->Brush->Color = back;
  row.Canvas->FillRect(Rect(0, 0, width, 16));
  row.Canvas->Font->Color = ink;
  row.Canvas->TextOut(20, 0, text);
  QImage pixels(width, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < width; ++x)
      pixels.setPixelColor(x, y, ui::Color(row.Canvas->Pixel(x, y)));
  return pixels;
}

}  // namespace

TEST_F(PicList, RowsShowThePictureAtTwoAndTheTextAtTwentyInTheOrderAdded) {
  Put(Smile());
  ASSERT_TRUE(Start().empty());
  ASSERT_EQ(form->lLista->Items->Count, 10);
  // All ten rows share this one picture object, which the form owns.
  TObject* picture = form->lLista->Items->Objects(0);
  ASSERT_NE(dynamic_cast<TBitmap*>(picture), nullptr);
  EXPECT_EQ(static_cast<TBitmap*>(picture)->Owner, form.get());

  const QImage smile = QImage::fromData(Smile(), "BMP").convertToFormat(QImage::Format_RGB32);
  const QImage shot = Shot();
  const QColor window = ui::Color(clWindow);
  for (int i = 0; i < 10; ++i) {
    const std::string text = std::to_string(i + 1) + ". elem";
    EXPECT_EQ(form->lLista->Items->Strings(i), text);
    EXPECT_EQ(form->lLista->Items->Objects(i), picture);
    const int top = 16 * i;
    // The first and last line and column of a row may carry the focus frame.
    for (int y = 1; y < 15; ++y) {
      // Column 1 lies between the row edge and the picture at column 2, so it shows the
      // background.
      EXPECT_EQ(shot.pixelColor(1, top + y), window);
      // Picture pixel (x, y) appears at (2 + x, top + y); only its 16 columns are compared.
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(shot.pixelColor(2 + x, top + y), smile.pixelColor(x, y))
            << "row " << i << " at " << x << "," << y;
    }
    // Columns from 18 to one short of the edge must match text drawn at x 20 on the same
    // background.
    const QImage want = TextRow(text, shot.width(), clWindow, clWindowText);
    for (int y = 1; y < 15; ++y)
      for (int x = 18; x < shot.width() - 1; ++x)
        ASSERT_EQ(shot.pixelColor(x, top + y), want.pixelColor(x, y))
            << "row " << i << " at " << x << "," << y;
  }
  // Ten 16-pixel rows end at y 160, so y 168 is below the last row.
  EXPECT_EQ(shot.pixelColor(40, 16 * 10 + 8), window);
}

TEST_F(PicList, SelectedRowShowsTheHighlightThroughThePicturesWhite) {
  Put(Smile());
  ASSERT_TRUE(Start().empty());
  // The row's rectangle is taken before the click.
  const QRect row = View()->visualItemRect(View()->item(3));
  ui::ClickRow(form.get(), form->lLista, 3);
  EXPECT_TRUE(form->lLista->Selected(3));

  const QImage smile = QImage::fromData(Smile(), "BMP").convertToFormat(QImage::Format_RGB32);
  const QImage shot = Shot();
  const QColor highlight = ui::Color(clHighlight);
  int white = 0;
  for (int y = 1; y < 15; ++y) {
    EXPECT_EQ(shot.pixelColor(1, row.top() + y), highlight);
    for (int x = 0; x < 16; ++x) {
      const QColor original = smile.pixelColor(x, y);
      white += original == Qt::white;
      // White picture pixels show the highlight; every other colour is kept as it is.
      EXPECT_EQ(shot.pixelColor(2 + x, row.top() + y), original == Qt::white ? highlight : original)
          << x << "," << y;
    }
  }
  // Requiring more than 20 white pixels makes sure the swap is actually exercised.
  EXPECT_GT(white, 20);
  const QImage want = TextRow("4. elem", shot.width(), clHighlight, clHighlightText);
  for (int y = 1; y < 15; ++y)
    for (int x = 18; x < shot.width() - 1; ++x)
      ASSERT_EQ(shot.pixelColor(x, row.top() + y), want.pixelColor(x, y)) << x << "," << y;
}

TEST_F(PicList, MissingPictureIsReportedAndTheWindowOpensWithAnEmptyList) {
  const auto boxes = Start();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot open file SMILE.BMP.");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].title, "piclist_test");
  ExpectEmptyList();
}

TEST_F(PicList, MalformedPictureIsReportedAndTheWindowOpensWithAnEmptyList) {
  // chopped(10) drops the last ten bytes of the valid picture.
  Put(Smile().chopped(10));
  const auto boxes = Start();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Bitmap image is not valid.");
  ExpectEmptyList();
}

TEST_F(PicList, FolderNamedLikeThePictureCannotBeOpened) {
  // A folder with the file's name gives the same message as a missing file.
  ASSERT_TRUE(QDir().mkdir("SMILE.BMP"));
  const auto boxes = Start();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot open file SMILE.BMP.");
  ExpectEmptyList();
}

// 1 kB of runs that claim 16384 x 2048 pixels: each row shows the top-left corner that fits it,
// and a click redraws only what shows.
TEST_F(PicList, SmallFileClaimingAHugePictureShowsItsCornerInEveryRow) {
  // Top row first: two blank rows, then 16 black pixels, then 32 red ones; the rest is white.
  Put(bmp::WriteRle(8, 16384, -2048, {Qt::white, Qt::black, Qt::red},
                    QByteArray::fromHex("0000"
                                        "0000"
                                        "10010000"
                                        "20020001")));
  ASSERT_TRUE(Start().empty());
  ASSERT_EQ(form->lLista->Items->Count, 10);
  ui::ClickRow(form.get(), form->lLista, 3);

  const QImage shot = Shot();
  for (int i = 0; i < 10; ++i) {
    // Row 3 is selected, so its background is clHighlight; every other row keeps clWindow.
    const QColor back = ui::Color(i == 3 ? clHighlight : clWindow);
    for (int y = 1; y < 15; ++y)
      for (int x = 1; x < shot.width() - 1; ++x) {
        QColor want = back;
        // The picture starts at the row's top, so its blank rows 0 and 1 show the background,
        // black fills picture row 2 for 16 columns from x 2, and red fills picture row 3 for 32
        // columns, up to x 33.
        if (y == 2 && x >= 2 && x < 18) want = Qt::black;
        if (y == 3 && x >= 2 && x < 34) want = Qt::red;
        ASSERT_EQ(shot.pixelColor(x, 16 * i + y), want) << "row " << i << " at " << x << "," << y;
      }
  }
}
