#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>

#include <ostream>

#include <forms/application.h>

#include "tests/support/platform_notes.h"
#include "tests/support/ui.h"
#include "uProg1.h"
#include "uRajzolo.h"

using namespace forms;

void PrintTo(const QColor& c, std::ostream* out) {
  *out << c.name().toStdString();
}

namespace {

// The texts of the context menu that a right click on the control opens, closed at once.
QStringList ContextMenu(TForm* form, const TControl* control) {
  ui::Click(form, ui::Centre(control), Qt::RightButton);
  QStringList texts;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts.append(action->text().section('\t', 0, 0));
    menu->close();
  }
  QApplication::processEvents();
  return texts;
}

// What a box shown over the form says on its one button.
QString BoxButton() {
  const auto boxes = ui::AnswerBoxes([] { ShowMessage("Szia!"); });
  return boxes.size() == 1 ? boxes[0].buttonText : QString("(%1 boxes)").arg(boxes.size());
}

}  // namespace

// Each group below runs under the language or the desktop theme its name says, which the build
// gives it in the environment, as the user's session would.

TEST(Hungarian, TheEditFieldsMenuSpeaksHungarianAndTheProgramsOwnTextsStay) {
  auto form = ui::Open<TFoablak>();
  const QStringList menu = ContextMenu(form.get(), form->eForras);
  EXPECT_TRUE(menu.contains("&Visszavonás")) << menu.join(" | ").toStdString();
  EXPECT_TRUE(menu.contains("Összes kijelölése")) << menu.join(" | ").toStdString();
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), "Foablak");
  EXPECT_EQ(BoxButton(), "OK");
}

// Where Qt's own word for it differs, the box's button still reads "OK".
TEST(Chinese, TheBoxKeepsItsOKWhileQtSpeaksChinese) {
  auto form = ui::Open<TFoablak>();
  const QStringList menu = ContextMenu(form.get(), form->eForras);
  EXPECT_TRUE(menu.contains("全选")) << menu.join(" | ").toStdString();
  EXPECT_EQ(BoxButton(), "OK");
}

// A right-to-left language turns no window round: the fields stay where they were designed,
// their text starting at the left.
TEST(Arabic, TheWindowsKeepTheirLeftToRightOrder) {
  auto form = ui::Open<TFoablak>();
  const QStringList menu = ContextMenu(form.get(), form->eForras);
  EXPECT_FALSE(menu.isEmpty());
  EXPECT_FALSE(menu.contains("&Undo")) << menu.join(" | ").toStdString();
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  QWidget* field = ui::Widget(form->eForras);
  EXPECT_EQ(field->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(field->geometry().topLeft(), QPoint(112, 48));
}

// One look on every desktop theme, light or dark: light grey faces, white fields, black text,
// the drawing tools' black glyphs on a light face, and the boxes' "OK".
TEST(Look, LightFacesWithBlackGlyphsWhateverTheDesktopTheme) {
  EXPECT_EQ(ui::Color(clBtnFace), QColor(0xef, 0xef, 0xef));
  EXPECT_EQ(ui::Color(clWindow), QColor(Qt::white));
  EXPECT_EQ(ui::Color(clWindowText), QColor(Qt::black));
  EXPECT_EQ(ui::Color(clBtnText), QColor(Qt::black));

  auto form = ui::Open<TfRajzolo>();
  const QImage shot = ui::Grab(form.get());
  for (const TSpeedButton* tool : {form->sbVonal, form->sbSzabadkezi}) {
    const QPoint centre = ui::Centre(tool);
    // The face beside the glyph, and the glyph's darkest pixel around the middle, where both
    // glyphs cross the button's diagonal.
    const QColor face = shot.pixelColor(centre.x() - 12, centre.y() + 8);
    int darkest = 255;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        darkest = std::min(darkest, shot.pixelColor(centre + QPoint(dx, dy)).lightness());
    EXPECT_GT(face.lightness(), 200) << tool->Name << " " << face.name().toStdString();
    EXPECT_LT(darkest, 40) << tool->Name;
  }
  EXPECT_GT(shot.pixelColor(300, 15).lightness(), 200) << "the tool strip";
  // Themes word the standard buttons their own way too.
  EXPECT_EQ(BoxButton(), "OK");
}

// The language and the theme are the environment's, as the build sets them for each group; so
// is the platform, where it names one other than the offscreen one.
int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", QByteArray(TEST_PLATFORM));
  testing::InitGoogleTest(&argc, argv);
  Application application(argc, argv);
  ui::SayPlatformNotesOnce();
  return RUN_ALL_TESTS();
}
