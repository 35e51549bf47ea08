/*
 * Tests a ball-and-bricks game form through a UI support layer: the start layout and colours, the
 * rectangle-touch helper, the ball's turns at walls, paddle and bricks, the win and loss boxes,
 * the paddle keys and the event log. The fixture opens the form with its timer stopped, so each
 * test drives the game one tick at a time. A test places the ball directly and reads its step from
 * the change in position. Bricks are found by scanning the form's shape controls and are addressed
 * by row and column through their position. A test that needs a fresh game calls Start again.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <utility>
#include <vector>

#include "tests/support/ui.h"
#include "uLabda.h"

namespace {

// The start layout for the designed client area of 688 × 453.
constexpr int u = 86, h = 28, CW = 688, CH = 453;

class BallGame : public testing::Test {
 protected:
  // The game as it starts, its timer stopped before the window shows: the test sends the ticks.
  void SetUp() override { Start(); }
  // Assigning to the unique_ptr destroys the previous form, so a test can call Start again to
  // begin a new game.
  void Start() { form = ui::OpenStopped(&TfLabda::Idozito); }

  TShape* Ball() { return form->Labda; }

  // The brick of row i and column j (from 1), found by its place in the wall.
  TShape* Brick(int i, int j) {
    // Row i, column j lies at Left u*(j-1), Top h*(i-1); row 2, column 3 is at (172, 28).
    // ADD_FAILURE is not fatal, so callers that dereference the result must check it first, as the
    // layout test does.
    for (TShape* brick : Bricks())
      if (brick->Left == u * (j - 1) && brick->Top == h * (i - 1)) return brick;
    ADD_FAILURE() << "no brick at row " << i << ", column " << j;
    return nullptr;
  }
  std::vector<TShape*> Bricks() {
    std::vector<TShape*> bricks;
    for (int i = 0; i < form->ControlCount(); ++i) {
      // Every shape that is neither the ball nor the paddle counts as a brick, hidden ones
      // included.
      auto* shape = dynamic_cast<TShape*>(form->Controls(i));
      if (shape && shape != form->Labda && shape != form->Uto) bricks.push_back(shape);
    }
    return bricks;
  }

  // Puts the ball at (left, top), sends one tick and returns the step the ball took.
  std::pair<int, int> StepFrom(int left, int top) {
    // Moving from (300, 200) to (307, 207) returns (7, 7).
    Ball()->Left = left;
    Ball()->Top = top;
    ui::Tick(form->Idozito);
    return {Ball()->Left - left, Ball()->Top - top};
  }

  // The ball's step as it is now, seen from a tick in open field.
  std::pair<int, int> Step() { return StepFrom(300, 200); }

  std::unique_ptr<TfLabda> form;
};

}  // namespace

TEST(Osszeer, IsTrueExactlyWhenACornerOfAIsInsideB) {
  const struct {
    TRect a, b;
    bool touches;
    const char* what;
  } cases[] = {
      {{5, 5, 15, 15}, {0, 0, 10, 10}, true, "top-left corner inside"},
      {{-5, -5, 5, 5}, {0, 0, 10, 10}, true, "bottom-right corner inside"},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, true, "right corner on B's left edge, one beyond A"},
      {{0, 0, 10, 10}, {0, 10, 10, 20}, true, "bottom corner on B's top edge, one beyond A"},
      {{10, 0, 20, 10}, {0, 0, 10, 10}, false, "left corners on B's exclusive right edge"},
      {{0, 10, 10, 20}, {0, 0, 10, 10}, false, "top corners on B's exclusive bottom edge"},
      {{20, 20, 30, 30}, {0, 0, 10, 10}, false, "no overlap"},
      {{0, 0, 100, 100}, {10, 10, 20, 20}, false, "B inside A, no corner of A inside B"},
      {{12, 12, 18, 18}, {10, 10, 20, 20}, true, "A inside B"},
      {{-5, 2, 15, 8}, {0, 0, 10, 10}, false, "A across B, every corner outside"},
  };
  // A's right and bottom, one beyond A, are tested as corners, while B's right and bottom are
  // exclusive. So A = {0,0,10,10} touches B = {10,0,20,10}, but not the reverse. A lying across B
  // with all four corners outside does not touch.
  for (const auto& c : cases)
    EXPECT_EQ(TfLabda::Osszeer(c.a, c.b), c.touches) << c.what;
}

TEST_F(BallGame, StartsWithTheLayoutDerivedFromTheClientWidth) {
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), "Fallabda");
  ASSERT_EQ(form->ClientWidth, CW);
  ASSERT_EQ(form->ClientHeight, CH);
  EXPECT_EQ(TShapeType(Ball()->Shape), stCircle);
  // The ball is h square and starts below the three brick rows.
  EXPECT_EQ((std::vector<int>{Ball()->Left, Ball()->Top, Ball()->Width, Ball()->Height}),
            (std::vector<int>{0, 3 * h, h, h}));
  EXPECT_EQ(
      (std::vector<int>{form->Uto->Left, form->Uto->Top, form->Uto->Width, form->Uto->Height}),
      (std::vector<int>{0, CH - h, u, h}));
  // Eight columns of u = 86 fill the 688-pixel width exactly, in three rows.
  ASSERT_EQ(Bricks().size(), 24u);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 8; ++j) {
      TShape* brick = Brick(i, j);
      ASSERT_NE(brick, nullptr);
      EXPECT_EQ(brick->Width, u);
      EXPECT_EQ(brick->Height, h);
      EXPECT_TRUE(brick->Visible);
      EXPECT_EQ(brick->Owner, form.get());
    }
  }
  EXPECT_FALSE(form->Osszeer(Ball(), form->Uto));

  const QImage shot = ui::Grab(form.get());
  // (0, 0) and (171, 27) are brick outlines; (129, 42) is inside brick (2, 2). The ball's centre
  // is red. (0, 84) is the ball's corner outside its circle, so it shows the form's background.
  // The paddle's centre is blue.
  EXPECT_EQ(shot.pixelColor(0, 0), ui::Color(clBlack));
  EXPECT_EQ(shot.pixelColor(2 * u - 1, h - 1), ui::Color(clBlack));
  EXPECT_EQ(shot.pixelColor(u + u / 2, h + h / 2), ui::Color(clYellow));
  EXPECT_EQ(shot.pixelColor(h / 2, 3 * h + h / 2), ui::Color(clRed));
  EXPECT_EQ(shot.pixelColor(0, 3 * h), ui::Color(clBtnFace));
  EXPECT_EQ(shot.pixelColor(u / 2, CH - h / 2), ui::Color(clBlue));

  // The ball starts right and down at 5 to 10 pixels a tick.
  const auto [dx, dy] = Step();
  EXPECT_GE(dx, 5);
  EXPECT_LE(dx, 10);
  EXPECT_GE(dy, 5);
  EXPECT_LE(dy, 10);
}

TEST_F(BallGame, BricksPaintOverTheBall) {
  Ball()->Left = 100;
  Ball()->Top = 3 * h - h / 2;
  const QImage shot = ui::Grab(form.get());
  // The ball spans y 70 to 98, and row 3 ends at 84: y 80 is brick, y 88 is ball.
  EXPECT_EQ(shot.pixelColor(100 + h / 2, 3 * h - 4), ui::Color(clYellow));
  EXPECT_EQ(shot.pixelColor(100 + h / 2, 3 * h + 4), ui::Color(clRed));
}

TEST_F(BallGame, BallTurnsAtASideWallOnlyWhenItWouldCrossIt) {
  const int a = Step().first;
  // With a = 7 the ball starts at 653, and its right edge lands on 688: it goes on. From 654 it
  // would cross, so it turns.
  EXPECT_EQ(StepFrom(CW - h - a, 200).first, a) << "right edge landing exactly on CW";
  EXPECT_EQ(StepFrom(CW - h - a + 1, 200).first, -a) << "one pixel further";
  EXPECT_EQ(StepFrom(a, 200).first, -a) << "left edge landing exactly on 0";
  EXPECT_EQ(StepFrom(a - 1, 200).first, a) << "one pixel further";

  // A wider window widens the field, and nothing else moves.
  form->ClientWidth = CW + 100;
  // The same start that turned at the old width now fits in the 788-pixel field.
  EXPECT_EQ(StepFrom(CW - h - a + 1, 200).first, a);
  EXPECT_EQ(Brick(1, 8)->Left, 7 * u);
  EXPECT_EQ(form->Uto->Left, 0);
  EXPECT_EQ(form->Uto->Top, CH - h);
}

TEST_F(BallGame, PaddleTurnsTheBallWhenACornerOfTheBallIsOnIt) {
  const int dy = Step().second;
  const struct {
    int left;
    bool turns;
    const char* what;
  } cases[] = {
      {10, true, "both bottom corners on the paddle"},
      {u - 1, true, "bottom-left corner in the paddle's last column"},
      {u, false, "bottom-left corner on the paddle's right edge"},
      {-h, true, "bottom-right corner, one beyond the ball, in the paddle's first column"},
      {-h - 1, false, "left of the paddle"},
  };
  // The bottom corners lie in the paddle's rows, and the floor is still dy away or more.
  int step = dy;
  for (const auto& c : cases) {
    if (c.turns) step = -step;
    EXPECT_EQ(StepFrom(c.left, CH - h - h / 2).second, step) << c.what;
  }
}

TEST_F(BallGame, TopIsTestedOnTheBallsLowerEdge) {
  const int dy = Step().second;
  // A bounce on the paddle sends the ball upward first. Clearing column 4 (x 258 to 343) leaves an
  // open path for the ball at x 300 to 328.
  StepFrom(10, CH - h - h / 2);
  ASSERT_EQ(Step().second, -dy);
  for (int i = 1; i <= 3; ++i)
    Brick(i, 4)->Visible = false;
  // The ball turns at the top only when its lower edge, not its upper, would pass above 0.
  EXPECT_EQ(StepFrom(300, dy - h).second, -dy) << "lower edge landing exactly on 0";
  EXPECT_EQ(StepFrom(300, dy - h - 1).second, dy) << "one pixel further";
}

TEST_F(BallGame, AtMostOneBrickARowGoesAndEachTurnsTheBall) {
  const struct {
    int left, top;
    std::vector<std::pair<int, int>> knocked;
    bool turns;
    const char* what;
  } cases[] = {
      {2 * u - h / 2, 2 * h + 5, {{3, 2}}, true, "two bricks of row 3: the lower column goes"},
      {100, 2 * h - h / 2, {{2, 2}, {3, 2}}, false, "bricks of rows 2 and 3"},
      {u + 5, 5, {{1, 2}, {2, 2}}, false, "bricks of rows 1 and 2, from inside row 1"},
  };
  for (const auto& c : cases) {
    // Each case needs an intact wall and a downward ball.
    Start();
    const int dy = Step().second;
    EXPECT_EQ(StepFrom(c.left, c.top).second, c.turns ? -dy : dy) << c.what;
    std::vector<std::pair<int, int>> knocked;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 8; ++j)
        if (!Brick(i, j)->Visible) knocked.push_back({i, j});
    EXPECT_EQ(knocked, c.knocked) << c.what;
  }
}

TEST_F(BallGame, HiddenBricksAreOutOfTheWall) {
  // The hidden brick is skipped, so its neighbour in column 3 is knocked out instead. The count
  // stays at 24 because hidden bricks remain controls.
  Brick(3, 2)->Visible = false;
  StepFrom(2 * u - h / 2, 2 * h + 5);
  EXPECT_FALSE(Brick(3, 3)->Visible);
  EXPECT_EQ(Bricks().size(), 24u);
}

TEST_F(BallGame, LowerEdgeOnTheFloorPlaysOnAndOnePixelMoreLoses) {
  const int dy = Step().second;
  // The lower edge lands exactly on CH, so the game goes on. AnswerBoxes collects the message
  // boxes shown during the callback.
  auto boxes = ui::AnswerBoxes([&] { EXPECT_EQ(StepFrom(300, CH - h - dy).second, dy); });
  EXPECT_TRUE(boxes.empty());

  // Over the paddle: the floor is tested first.
  Ball()->Left = 10;
  Ball()->Top = CH - h - dy + 1;
  // The timer is switched on because the losing tick is expected to switch it off. The ball does
  // not move on that tick.
  form->Idozito->Enabled = true;
  boxes = ui::AnswerBoxes([&] { ui::Tick(form->Idozito); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Sajnos vesztettél!"));
  EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
  EXPECT_FALSE(form->Idozito->Enabled);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(Ball()->Left, 10);
  EXPECT_EQ(Ball()->Top, CH - h - dy + 1);
}

TEST_F(BallGame, KnockingOutTheLastBrickWins) {
  for (TShape* brick : Bricks())
    brick->Visible = brick == Brick(1, 1);
  auto boxes = ui::AnswerBoxes([&] { Step(); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(form->Visible);

  // At (10, 10) the ball overlaps the last brick.
  Ball()->Left = 10;
  Ball()->Top = 10;
  form->Idozito->Enabled = true;
  boxes = ui::AnswerBoxes([&] { ui::Tick(form->Idozito); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Gratulálok, nyertél!"));
  EXPECT_FALSE(Brick(1, 1)->Visible);
  EXPECT_FALSE(form->Idozito->Enabled);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(Ball()->Left, 10);
  EXPECT_EQ(Ball()->Top, 10);
}

TEST_F(BallGame, ArrowKeysMoveThePaddleByTwiceTheBallsHorizontalSpeed) {
  TShape* paddle = form->Uto;
  const int a = Step().first;
  // The paddle's step s is twice the ball's horizontal speed.
  const int s = 2 * a;
  for (int round = 0; round < 2; ++round) {
    // In the second round the ball moves left; the paddle's step is the same.
    if (round == 1) {
      // The ball turns at the right wall so that it moves left; the step keeps its size.
      ASSERT_EQ(StepFrom(CW - h - a + 1, 200).first, -a);
    }

    paddle->Left = 5;
    ui::Key(form.get(), Qt::Key_Left);
    // The paddle moves left while its Left is above 0, even if the move takes it past the edge.
    EXPECT_EQ(paddle->Left, 5 - s) << "partly beyond the left edge";
    ui::Key(form.get(), Qt::Key_Left);
    EXPECT_EQ(paddle->Left, 5 - s) << "at the edge it stays";
    paddle->Left = 0;
    ui::Key(form.get(), Qt::Key_Left);
    EXPECT_EQ(paddle->Left, 0) << "at the edge it stays";

    paddle->Left = 3 * s + 1;
    // Five presses from 3s+1 go to 2s+1, s+1, 1 and 1-s, and then the paddle stops.
    ui::HoldKey(form.get(), Qt::Key_Left, 5);
    EXPECT_EQ(paddle->Left, 1 - s) << "a held key repeats";

    paddle->Left = CW - u - s - 1;
    ui::Key(form.get(), Qt::Key_Right);
    // A right move happens only while more than s pixels remain to the right edge.
    EXPECT_EQ(paddle->Left, CW - u - 1) << "more than s pixels were left on the right";
    ui::Key(form.get(), Qt::Key_Right);
    EXPECT_EQ(paddle->Left, CW - u - 1) << "it never reaches the edge";
    paddle->Left = CW - u - s;
    ui::Key(form.get(), Qt::Key_Right);
    EXPECT_EQ(paddle->Left, CW - u - s) << "exactly s pixels are not enough";

    // Keys other than the two arrows leave the paddle where it is.
    for (Qt::Key other : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_A})
      ui::Key(form.get(), other);
    EXPECT_EQ(paddle->Left, CW - u - s);
    EXPECT_EQ(paddle->Top, CH - h);
  }
}

TEST(BallGameEventLog, TheBoxOpensAndClosesIndentedUnderTheLastTickWhichShowsIt) {
  ui::EventLog log;
  auto form = ui::OpenStopped(&TfLabda::Idozito);
  // A top of CH puts the ball past the floor, so the next tick loses.
  form->Labda->Top = CH;
  form->Idozito->Enabled = true;
  // Take clears the entries logged while the form opened.
  log.Take();
  // The tick turns its timer off before the box shows: no tick comes inside the box.
  const auto boxes = ui::AnswerBoxes([&] { ui::Tick(form->Idozito); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "Idozito.OnTimer -> IdozitoTimer",
                            "  message box \"Sajnos vesztettél!\" opens",
                            "  message box closes",
                        }));
}
