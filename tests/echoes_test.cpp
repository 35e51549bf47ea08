#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

#include "tests/support/ui.h"
#include "uProg1.h"

namespace {

class Echoes : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TFoablak>(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Types each letter as its key with its text, accented ones included.
  void Type(const char* letters) {
    for (QChar letter : QString::fromUtf8(letters))
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                          Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
  }
  QPoint Centre(TControl* c) { return {c->Left + c->Width / 2, c->Top + c->Height / 2}; }

  std::string Source() { return form->eForras->Text; }
  std::string AtOnce() { return form->eRogton->Text; }
  std::string OnLeaving() { return form->eKilep->Text; }
  std::string OnButton() { return form->eGombra->Text; }

  std::unique_ptr<TFoablak> form;
};

}  // namespace

TEST_F(Echoes, StartsEmptyWithTheFocusInTheSource) {
  EXPECT_TRUE(form->eForras->Focused());
  EXPECT_EQ(Source(), "");
  EXPECT_EQ(AtOnce(), "");
  EXPECT_EQ(OnLeaving(), "");
  EXPECT_EQ(OnButton(), "");
  for (TLabel* label : {form->Forras, form->Rogton, form->Kilepes, form->Gombra})
    EXPECT_EQ(ui::Font(label).pixelSize(), 16);
  EXPECT_EQ(std::string(form->Kilepes->Caption), "Kilépésre:");
}

TEST_F(Echoes, TypingFillsOnlyTheFirstEchoLetterByLetter) {
  const char* prefixes[] = {"K", "Ké", "Kéz"};
  const char* letters[] = {"K", "é", "z"};
  for (int i = 0; i < 3; ++i) {
    Type(letters[i]);
    EXPECT_EQ(AtOnce(), prefixes[i]);
    EXPECT_EQ(OnLeaving(), "");
    EXPECT_EQ(OnButton(), "");
  }
  EXPECT_EQ(Source(), "Kéz");
}

TEST_F(Echoes, LeavingTheSourceForAnotherFieldFillsTheSecond) {
  const struct {
    const char* how;
    bool byTab;
  } ways[] = {{"Tab", true}, {"click on the last field", false}};
  for (const auto& way : ways) {
    form->eForras->SetFocus();
    form->eForras->Text = "";
    form->eKilep->Text = "";
    Type("abc");
    if (way.byTab)
      Key(Qt::Key_Tab);
    else
      ui::Click(form.get(), Centre(form->eGombra));
    EXPECT_EQ(OnLeaving(), "abc") << way.how;
    EXPECT_EQ(OnButton(), "") << way.how;
    EXPECT_FALSE(form->eForras->Focused()) << way.how;
  }
  // The echoes are fields the user can edit too; the source stays as it was.
  form->eRogton->SetFocus();
  Key(Qt::Key_End);
  Type("!");
  EXPECT_EQ(AtOnce(), "abc!");
  EXPECT_EQ(Source(), "abc");
}

TEST_F(Echoes, ClickingGombFromTheSourceFillsTheSecondOnPressThenTheThirdOnRelease) {
  Type("abc");
  ui::Press(form.get(), Centre(form->bGomb));
  EXPECT_TRUE(form->bGomb->Focused());
  EXPECT_EQ(OnLeaving(), "abc");
  EXPECT_EQ(OnButton(), "");
  ui::Release(form.get(), Centre(form->bGomb));
  EXPECT_EQ(OnButton(), "abc");
  EXPECT_EQ(AtOnce(), "abc");
}

TEST_F(Echoes, DeletingFromTheSourceFollowsAtOnceAndClearingItEmptiesTheFirst) {
  Type("abc");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(AtOnce(), "ab");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Source(), "");
  EXPECT_EQ(AtOnce(), "");
  EXPECT_EQ(OnLeaving(), "");
}

TEST_F(Echoes, DeactivatingTheWindowFillsNothing) {
  Type("abc");
  QWidget other;
  other.setWindowTitle("Másik");
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(OnLeaving(), "");

  ui::WaitExposed(form.get());
  EXPECT_TRUE(form->eForras->Focused());
  EXPECT_EQ(OnLeaving(), "");
  Key(Qt::Key_Tab);
  EXPECT_EQ(OnLeaving(), "abc");
}

TEST_F(Echoes, KilepClosesTheWindow) {
  ui::Click(form.get(), Centre(form->bKilep));
  EXPECT_FALSE(ui::Widget(form.get())->isVisible());
}
