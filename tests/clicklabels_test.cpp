/*
 * Checks the TfCimke form: each mouse press on its client area, with any button, adds one label
 * that reads "(x,y)" and sits at that point in an 11-pixel font, with dark pixels visible on
 * screen. A press on an existing label makes no new one. SetUp opens a fresh form for each test,
 * and Labels() rescans the form's components after every action, so each count reflects everything
 * made so far.
 */
#include <gtest/gtest.h>

#include <QFont>

#include <string>
#include <vector>

#include <forms/label.h>

#include "tests/support/ui.h"
#include "uProg2.h"

namespace {

class ClickLabels : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TfCimke>(); }

  // Keeps only the components that dynamic_cast to TLabel, in component order; the tests take
  // back() as the label just made, so new labels must be appended after earlier ones.
  std::vector<TLabel*> Labels() {
    std::vector<TLabel*> labels;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* label = dynamic_cast<TLabel*>(form->Components(i))) labels.push_back(label);
    return labels;
  }

  std::unique_ptr<TfCimke> form;
};

}  // namespace

TEST_F(ClickLabels, EveryButtonPressMakesALabelReadingItsPointAtThatPoint) {
  const struct {
    QPoint at;
    Qt::MouseButton button;
    const char* text;
  } presses[] = {
      {{0, 0}, Qt::LeftButton, "(0,0)"},
      {{120, 45}, Qt::LeftButton, "(120,45)"},
      {{300, 200}, Qt::RightButton, "(300,200)"},
      {{60, 300}, Qt::MiddleButton, "(60,300)"},
      // Near the edge the label runs beyond the client area, cut off there.
      {{480, 335}, Qt::LeftButton, "(480,335)"},
  };
  // Running count of labels expected so far: after the third press there must be exactly three, so
  // a press that made none or two fails here.
  std::size_t made = 0;
  for (const auto& p : presses) {
    ui::Press(form.get(), p.at, p.button);
    ui::Release(form.get(), p.at, p.button);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), ++made) << p.text;
    TLabel* label = labels.back();
    EXPECT_EQ(std::string(label->Caption), p.text);
    EXPECT_EQ(label->Left, p.at.x());
    EXPECT_EQ(label->Top, p.at.y());
    EXPECT_EQ(label->Parent, form.get());
    EXPECT_EQ(ui::Font(label).pixelSize(), 11);
    EXPECT_GT(label->Width, 0);
    // The text is on the screen, in its place.
    const QImage shot = ui::Grab(form.get());
    // Intersecting with the grabbed image's rectangle keeps the pixel loop inside the image; for
    // the press at (480,335) the label reaches past the client area and only its visible part is
    // scanned.
    const QRect place = QRect(label->Left, label->Top, label->Width, label->Height) & shot.rect();
    int ink = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        ink += qGray(shot.pixel(x, y)) < 96;
    EXPECT_GT(ink, 10) << p.text;
  }
  // The last label is the one made near the edge; its right edge must lie past ClientWidth, so it
  // keeps its full text width instead of being narrowed to fit.
  TLabel* edge = Labels().back();
  EXPECT_GT(edge->Left + edge->Width, form->ClientWidth);
}

TEST_F(ClickLabels, PressOnALabelMakesNoNewLabel) {
  ui::Click(form.get(), {120, 45});
  ASSERT_EQ(Labels().size(), 1u);
  TLabel* label = Labels().front();
  // The label's centre, its own origin (120,45) and both buttons must all hit the label, so the
  // count stays at one.
  const QPoint inside = ui::Centre(label);
  ui::Click(form.get(), inside);
  ui::Click(form.get(), inside, Qt::RightButton);
  ui::Click(form.get(), {120, 45});
  EXPECT_EQ(Labels().size(), 1u);
  // Just past it the window takes the press again.
  ui::Click(form.get(), {label->Left + label->Width, 45});
  EXPECT_EQ(Labels().size(), 2u);
}
