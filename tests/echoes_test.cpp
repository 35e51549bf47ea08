/*
 * Tests the TFoablak window, in which eForras is the source and three other fields copy it at
 * different moments. eRogton copies each change, eKilep copies when the focus leaves the source,
 * and eGombra copies when bGomb is clicked. Each test opens a fresh form in SetUp, and the four
 * text helpers read the fields back as std::string.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

#include "tests/support/ui.h"
#include "uProg1.h"

namespace {

class Echoes : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TFoablak>(); }

  void Key(Qt::Key key) { ui::Key(form.get(), key); }
  void Type(const char* letters) { ui::Type(form.get(), letters); }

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
  // All four captions are checked for a 16-pixel font, not a point size.
  for (TLabel* label : {form->Forras, form->Rogton, form->Kilepes, form->Gombra})
    EXPECT_EQ(ui::Font(label).pixelSize(), 16);
  EXPECT_EQ(std::string(form->Kilepes->Caption), "Kilépésre:");
}

TEST_F(Echoes, TypingFillsOnlyTheFirstEchoLetterByLetter) {
  // Each prefix is the text typed so far. The "é" is a single typed letter, so the echo must grow
  // by whole characters.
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
  Type("abc");
  // Tab is the plain way to leave the source. Only the leaving echo fills; the button echo waits
  // for a click.
  Key(Qt::Key_Tab);
  EXPECT_EQ(OnLeaving(), "abc");
  EXPECT_EQ(OnButton(), "");
  EXPECT_FALSE(form->eForras->Focused());
  // The echoes are fields the user can edit too; the source stays as it was.
  form->eRogton->SetFocus();
  Key(Qt::Key_End);
  Type("!");
  EXPECT_EQ(AtOnce(), "abc!");
  EXPECT_EQ(Source(), "abc");
}

TEST_F(Echoes, ClickingGombFromTheSourceFillsTheSecondOnPressThenTheThirdOnRelease) {
  Type("abc");
  // The press alone moves the focus to bGomb, which fires the source's leaving echo. The button
  // echo fills only on release, when the click completes.
  ui::Press(form.get(), ui::Centre(form->bGomb));
  EXPECT_TRUE(form->bGomb->Focused());
  EXPECT_EQ(OnLeaving(), "abc");
  EXPECT_EQ(OnButton(), "");
  ui::Release(form.get(), ui::Centre(form->bGomb));
  EXPECT_EQ(OnButton(), "abc");
  EXPECT_EQ(AtOnce(), "abc");
}

TEST_F(Echoes, KilepClosesTheWindow) {
  ui::Click(form.get(), form->bKilep);
  EXPECT_FALSE(ui::Widget(form.get())->isVisible());
}

TEST(EchoesEventLog, ShowsTheChangesTheLeavingAndTheButtonWithTheirHandlers) {
  ui::EventLog log;
  auto form = ui::Open<TFoablak>();
  // Take drops what opening the form logged, so only the typing, Tab and click are compared.
  log.Take();
  ui::Type(form.get(), "ab");
  ui::Key(form.get(), Qt::Key_Tab);
  ui::Click(form.get(), form->bGomb);
  // The echo fields have no handlers, so their own changes do not appear in the default log.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "eForras.OnChange -> eForrasChange",
                            "eForras.OnChange -> eForrasChange",
                            "eForras.OnExit -> eForrasExit",
                            "bGomb.OnClick -> bGombClick",
                        }));
}
