/*
 * Tests the timer through the real event loop. A small form owns a timer with a 5 ms interval
 * whose handler counts ticks. Each test opens the form, changes the timer or its handler, then
 * waits on the Qt loop for the count. Tests that replace the handler open the form with the timer
 * stopped, and AnswerBoxes presses OK on any message box a handler shows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include <forms/application.h>
#include <forms/form.h>
#include <forms/timer.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

class TimerForm : public TForm {
 public:
  TimerForm() {
    SetBounds(40, 40, 200, 100);
    Caption = "Időzítő";
    Timer = new TTimer(this);
    Timer->Interval = 5;
    Timer->OnTimer = [this](TObject* sender) {
      EXPECT_EQ(sender, Timer);
      ++Ticks;
    };
  }
  TTimer* Timer;
  int Ticks = 0;
};

}  // namespace

TEST(Timer, IsEnabledFromTheStartPreciseAndTicksThroughTheEventLoop) {
  auto form = ui::Open<TimerForm>();
  EXPECT_TRUE(form->Timer->Enabled);
  EXPECT_EQ(form->Timer->Interval, 5);
  EXPECT_EQ(ui::TimerKind(form->Timer), Qt::PreciseTimer);
  // Reset after Open, because the timer runs from creation and may already have ticked while the
  // window was shown.
  form->Ticks = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 3; }));
}

TEST(Timer, GivesNoTicksWhileDisabledOrWithoutAnInterval) {
  auto form = ui::Open<TimerForm>();
  form->Timer->Enabled = false;
  form->Ticks = 0;
  QTest::qWait(40);
  EXPECT_EQ(form->Ticks, 0);

  form->Timer->Interval = 0;
  form->Timer->Enabled = true;
  QTest::qWait(40);
  EXPECT_EQ(form->Ticks, 0);

  // Setting a nonzero interval starts the ticks without Enabled being set again.
  form->Timer->Interval = 5;
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 1; }));
}

TEST(Timer, ExceptionInTheTickIsReportedAndTheTimerGoesOn) {
  // Stopped until the new handler is in place, so that only its ticks count.
  auto form = ui::OpenStopped(&TimerForm::Timer);
  bool thrown = false;
  form->Timer->OnTimer = [&](TObject*) {
    // The first tick throws. Reaching two counted ticks means the timer went on after the error
    // box was answered.
    if (thrown) {
      ++form->Ticks;
      return;
    }
    thrown = true;
    throw std::runtime_error("Hiba a számlálóban");
  };
  form->Timer->Enabled = true;
  const auto boxes =
      ui::AnswerBoxes([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 2; })); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Hiba a számlálóban."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
}

TEST(Timer, MessageBoxFromATickThenClosingTheMainFormEndsTheEventLoop) {
  auto form = ui::OpenStopped(&TimerForm::Timer);
  form->Timer->OnTimer = [&](TObject*) {
    // Stopped first, so no further tick runs while the box is open; exactly one tick is expected.
    form->Timer->Enabled = false;
    ++form->Ticks;
    ShowMessage("Vége");
    form->Close();
  };
  form->Timer->Enabled = true;
  ui::MainForm scope(form.get());
  // Should the loop never end, this ends it with a status that fails the test.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  int status = -1;
  const auto boxes = ui::AnswerBoxes([&] { status = QApplication::exec(); });

  // The forced exit returns 1, so 0 means closing the main form ended the loop.
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Vége"));
  EXPECT_EQ(form->Ticks, 1);
  EXPECT_FALSE(form->Visible);
}
