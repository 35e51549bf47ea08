#include <gtest/gtest.h>

#include <QImage>

#include <climits>
#include <optional>
#include <vector>

#include "tests/support/ui.h"
#include "uszempar.h"

namespace {

const TRect LeftEye = Rect(56, 56, 106, 106);
const TRect RightEye = Rect(160, 56, 210, 106);

struct Pupils {
  TPoint left, right;
  friend bool operator==(const Pupils&, const Pupils&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Pupils& p) {
    return os << "left (" << p.left.x << ", " << p.left.y << "), right (" << p.right.x << ", "
              << p.right.y << ")";
  }
};

class Watcher : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TfSzempar>(); }
  // The first move over the window's own area takes the capture; later ones go anywhere.
  void Enter() {
    ui::Move(form.get(), {130, 150});
    ASSERT_TRUE(form->MouseCapture);
  }
  Pupils Now() { return {{form->Bal->Left, form->Bal->Top}, {form->Jobb->Left, form->Jobb->Top}}; }
  std::unique_ptr<TfSzempar> form;
};

}  // namespace

TEST(PupillaHelye, PutsThePupilOnTheWayToThePointerInExtendedPrecision) {
  const struct {
    TRect eye;
    int x, y;
    std::optional<TPoint> at;
  } cases[] = {
      // 71 + 119 · k for k just below 15/119 is just below 86: double arithmetic would give 86.
      {LeftEye, 200, 81, Point(85, 71)},
      {RightEye, 200, 81, Point(190, 71)},
      {LeftEye, 300, 300, Point(81, 81)},
      {RightEye, 300, 300, Point(181, 84)},
      {LeftEye, 81, 0, Point(71, 56)},
      {RightEye, 81, 0, Point(163, 61)},
      {LeftEye, 0, 81, Point(56, 71)},
      {RightEye, 0, 81, Point(159, 71)},
      {LeftEye, 81, 81, std::nullopt},
      {RightEye, 185, 81, std::nullopt},
      {LeftEye, INT_MAX, INT_MIN, Point(81, 60)},
      {LeftEye, INT_MIN, 81, Point(56, 71)},
      {LeftEye, 81, INT_MAX, Point(71, 85)},
  };
  for (const auto& c : cases) {
    const auto at = PupillaHelye(c.eye, 20, 20, c.x, c.y);
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.x << "," << c.y;
    if (at) {
      EXPECT_EQ(*at, *c.at) << c.x << "," << c.y << " gave " << at->x << "," << at->y;
    }
  }
}

TEST_F(Watcher, StartsAsDesignedAndAFirstMoveOverAnEyeGoesToTheEye) {
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), "Figyellek!");
  EXPECT_EQ(form->ClientWidth, 274);
  EXPECT_EQ(form->ClientHeight, 180);
  const Pupils designed{{80, 80}, {168, 80}};
  EXPECT_EQ(Now(), designed);
  const QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(60, 81), ui::Color(clYellow));
  EXPECT_EQ(shot.pixelColor(90, 90), ui::Color(clBlack));
  EXPECT_EQ(shot.pixelColor(56, 56), ui::Color(clBtnFace));

  // The form has not taken the capture yet, so the eye under the pointer takes the move.
  ui::Move(form.get(), {60, 81});
  EXPECT_EQ(Now(), designed);
  EXPECT_FALSE(form->MouseCapture);
}

TEST_F(Watcher, PupilsFollowThePointerOverTheWindowTheEyesAndBeyond) {
  Enter();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  ui::Move(form.get(), {200, 81});
  EXPECT_EQ(Now(), (Pupils{{85, 71}, {190, 71}}));

  ui::Move(form.get(), {81, 0});
  EXPECT_EQ(Now(), (Pupils{{71, 56}, {163, 61}}));

  // Outside the window the moves arrive while a button is held.
  ui::Press(form.get(), {250, 170});
  ui::Move(form.get(), {300, 300});
  EXPECT_EQ(Now(), (Pupils{{81, 81}, {181, 84}}));
  ui::Release(form.get(), {300, 300});

  // Over the left eye, then over its pupil: the form holds the capture, so both reach it.
  ui::Move(form.get(), {60, 81});
  EXPECT_EQ(Now(), (Pupils{{55, 71}, {160, 71}}));
  ui::Move(form.get(), {62, 78});
  EXPECT_EQ(Now().left, Point(56, 68));
}

TEST_F(Watcher, APointerInsideTheEyeLooksAsOneFurtherOutTheSameWay) {
  Enter();
  ui::Move(form.get(), {121, 101});
  const Pupils far = Now();
  EXPECT_EQ(far.left, Point(84, 77));
  ui::Move(form.get(), {91, 86});
  EXPECT_EQ(Now().left, far.left);
}

TEST_F(Watcher, PointerAtAnEyesCentreLeavesThatPupilAndMovesTheOther) {
  Enter();
  ui::Move(form.get(), {200, 81});
  ui::Move(form.get(), {81, 81});
  EXPECT_EQ(Now(), (Pupils{{85, 71}, {160, 71}}));
  ui::Move(form.get(), {81, 0});
  ui::Move(form.get(), {185, 81});
  EXPECT_EQ(Now(), (Pupils{{85, 71}, {163, 61}}));
}

TEST(WatcherEventLog, MovesGoToTheEyeUntilAMoveOverTheWindowTakesTheCapture) {
  ui::EventLog log(true);
  auto form = ui::Open<TfSzempar>();
  log.Take();
  // On the left eye beside its pupil, then over the window, then over the eye again.
  ui::Move(form.get(), {60, 81});
  ui::Move(form.get(), {130, 150});
  ui::Move(form.get(), {60, 81});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "Balszem.OnMouseMove X=4 Y=25 (no handler)",
                            "fSzempar.OnMouseMove X=130 Y=150 -> FormMouseMove",
                            "fSzempar.OnMouseMove X=60 Y=81 -> FormMouseMove",
                        }));
}
