/*
 * Checks the inspector window that opens beside a running program: its tree of components, its
 * property values, edits made through it, its event list measured against the event log, its
 * outlines and its pick mode. Each test builds an Inspected fixture for one of the programs'
 * forms, drives the form through the ui helpers, and calls Settle before it reads rows, values or
 * lines again. Tree rows are slash-joined paths by parent and owner with the class name after a
 * space, and Has looks one up.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/label.h>

#include "tests/support/ui.h"
#include "uProg1.h"
#include "uProg2.h"
#include "uProg3.h"
#include "uProg5.h"
#include "uRajzolo.h"

using namespace forms;

namespace {

using Lines = std::vector<std::string>;

// Exact whole-string match by linear search, so a row must give both its full path and its class
// to be found.
bool Has(const Lines& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// A program opened with the inspector beside it, as --inspect opens it, and with the event log
// it reads also written to a pipe, as --events writes it.
template <class T>
struct Inspected {
  // Members start in declaration order: log first, so it is ready before the form opens, then
  // inspector as null, then form. The open callback sets inspector while ui::Open runs, so Settle
  // is called only once the pointer has been set.
  explicit Inspected(const std::string& events = "")
      : log(events),
        form(ui::Open<T>([this](T& f) { inspector = std::make_unique<ui::Inspector>(&f); })) {
    inspector->Settle();
  }

  // Gets the same filter text that --events would get. Tests call Take once to drop the lines so
  // far, then again to read only the lines written since.
  ui::EventLog log;
  std::unique_ptr<ui::Inspector> inspector;
  // Declared last, so it is destroyed first: the form goes before the inspector that watches it
  // and before the log.
  std::unique_ptr<T> form;
};

// The middle of a control on the screen.
QPoint OnScreen(TForm* form, const TControl* control) {
  // Centre gives a point in the form's own coordinates. Mapping it through the form's widget
  // yields screen coordinates, the same space as the rectangles that ui::Outlines returns.
  return ui::Widget(form)->mapToGlobal(ui::Centre(control));
}

}  // namespace

// The expected title runs the translated '%1 – inspector' pattern through the form's Caption, so
// it holds under any language. The frame check needs the inspector's outer frame to stay clear of
// the form's designed bounds, and the form must still be the active window once the inspector has
// opened.
TEST(Inspector, TitlesItsWindowWithTheCaptionAndOpensBesideTheFormLeavingItActive) {
  Inspected<TfRajzolo> sketcher;
  QWidget* window = sketcher.inspector->Window();
  EXPECT_EQ(window->windowTitle(), QCoreApplication::translate("forms", "%1 – inspector")
                                       .arg(QString::fromStdString(sketcher.form->Caption)));
  EXPECT_TRUE(window->isVisible());
  const QRect frame(sketcher.form->Left, sketcher.form->Top, sketcher.form->Width,
                    sketcher.form->Height);
  EXPECT_FALSE(window->frameGeometry().intersects(frame));
  EXPECT_TRUE(ui::Widget(sketcher.form.get())->isActiveWindow());
}

// Rows are compared as full strings, so each one checks the nesting by Parent and the class name
// together.
TEST(Inspector, ShowsTheComponentsAsATreeByParentAndOwnerWithTheirClasses) {
  Inspected<TfRajzolo> sketcher;
  const Lines rows = sketcher.inspector->TreeRows();
  for (const char* row :
       {"fRajzolo TfRajzolo", "fRajzolo/Kep TImage", "fRajzolo/Panel1 TPanel",
        "fRajzolo/Panel1/sbVonal TSpeedButton", "fRajzolo/Panel1/sbSzabadkezi TSpeedButton"})
    EXPECT_TRUE(Has(rows, row)) << row;
  // A glyph is its button's, made at run time, under the button as its owner.
  EXPECT_TRUE(Has(rows, "fRajzolo/Panel1/sbVonal/TBitmap#0 TBitmap"));
}

// Each click on the empty form makes one TLabel that the form owns: two clicks add exactly two
// rows, numbered #0 and #1 in the order they were made. Freeing the first one must take away only
// its row.
TEST(Inspector, FollowsTheComponentsMadeAndFreedWhileTheProgramRuns) {
  Inspected<TfCimke> clicklabels;
  const Lines before = clicklabels.inspector->TreeRows();
  ui::Click(clicklabels.form.get(), QPoint(120, 45));
  ui::Click(clicklabels.form.get(), QPoint(200, 100));
  clicklabels.inspector->Settle();
  const Lines made = clicklabels.inspector->TreeRows();
  EXPECT_EQ(made.size(), before.size() + 2);
  EXPECT_TRUE(Has(made, "fCimke/TLabel#0 TLabel"));
  EXPECT_TRUE(Has(made, "fCimke/TLabel#1 TLabel"));
  // The form owns nothing else, as PickingAFormsPlaceMakesNothingThere shows with a ComponentCount
  // of 0, so index 0 is the label listed as TLabel#0. It is freed straight through delete, and the
  // inspector gets no call but Settle.
  delete clicklabels.form->Components(0);
  clicklabels.inspector->Settle();
  const Lines freed = clicklabels.inspector->TreeRows();
  EXPECT_FALSE(Has(freed, "fCimke/TLabel#0 TLabel"));
  EXPECT_TRUE(Has(freed, "fCimke/TLabel#1 TLabel"));
}

// Every value reads as a string: numbers in decimal, booleans as 'true', Parent as the parent's
// name, a set event as '-> ' and its handler's name, and an unset event as the translated
// '(none)'.
TEST(Inspector, ShowsTheSelectedComponentsPropertiesAndTheHandlerOfEachEvent) {
  Inspected<TFoablak> echoes;
  echoes.inspector->Choose("Foablak/bGomb");
  ui::Inspector& inspector = *echoes.inspector;
  EXPECT_EQ(inspector.Value("Name"), "bGomb");
  EXPECT_EQ(inspector.Value("Caption"), std::string(echoes.form->bGomb->Caption));
  EXPECT_EQ(inspector.Value("Left"), std::to_string(echoes.form->bGomb->Left));
  EXPECT_EQ(inspector.Value("Width"), std::to_string(echoes.form->bGomb->Width));
  EXPECT_EQ(inspector.Value("Visible"), "true");
  EXPECT_EQ(inspector.Value("Parent"), "Foablak");
  EXPECT_EQ(inspector.Value("OnClick"), "-> bGombClick");
  EXPECT_EQ(inspector.Value("OnEnter"),
            QCoreApplication::translate("forms", "(none)").toStdString());
}

TEST(Inspector, ShowsThePropertiesAsTheyChangeWhileTheProgramRuns) {
  Inspected<TfGomb> runaway;
  // With the timer off, the button moves only on the explicit ui::Tick calls, never between a tick
  // and the comparison after it.
  runaway.form->tIdozito->Enabled = false;
  runaway.inspector->Choose("fGomb/bGomb");
  for (int tick = 0; tick < 5; ++tick) {
    ui::Tick(runaway.form->tIdozito);
    runaway.inspector->Settle();
    // After each of the five ticks and a Settle, the shown Left and Top must equal the button's
    // current position.
    EXPECT_EQ(runaway.inspector->Value("Left"), std::to_string(runaway.form->bGomb->Left));
    EXPECT_EQ(runaway.inspector->Value("Top"), std::to_string(runaway.form->bGomb->Top));
  }
}

TEST(Inspector, AValueEditedSetsThePropertyOnTheRunningProgram) {
  Inspected<TFoablak> echoes;
  ui::Inspector& inspector = *echoes.inspector;
  inspector.Choose("Foablak/bGomb");
  // An edit has to reach both the component's property and the size of the Qt widget behind it.
  inspector.Edit("Width", "150");
  EXPECT_EQ(echoes.form->bGomb->Width, 150);
  EXPECT_EQ(ui::Widget(echoes.form->bGomb)->width(), 150);
  inspector.Edit("Caption", "Másol");
  EXPECT_EQ(std::string(echoes.form->bGomb->Caption), "Másol");
  // The empty string is taken here as false for a boolean property.
  inspector.Edit("Visible", "");
  EXPECT_FALSE(echoes.form->bGomb->Visible);
  EXPECT_FALSE(ui::Widget(echoes.form->bGomb)->isVisible());
  // Set as the unit sets it: the text's change reaches the program's handler, which echoes it.
  inspector.Choose("Foablak/eForras");
  inspector.Edit("Text", "alma");
  EXPECT_EQ(std::string(echoes.form->eRogton->Text), "alma");
  // A run of accepted edits leaves the refusal hidden.
  EXPECT_FALSE(inspector.Refusal()->isVisible());
}

TEST(Inspector, AValueRefusedIsToldAndTheProgramGoesOn) {
  struct Case {
    const char* component;
    const char* property;
    const char* value;
    const char* told;
  };
  // told is a fragment that must appear in the refusal text, not the whole text. The cases are one
  // width too large and two colour names outside the accepted list, one of them through the nested
  // Font.Color.
  const Case cases[] = {
      {"fProg5/bJobbra", "Width", "20000", "Control of 20000 x 25 pixels is too large"},
      {"fProg5/lbBal", "Color", "clPink", "'clPink' is none of clBlack"},
      {"fProg5/lbBal", "Font.Color", "piros", "'piros' is none of clBlack"},
  };
  Inspected<TfProg5> listmover;
  for (const Case& c : cases) {
    listmover.inspector->Choose(c.component);
    const std::string before = listmover.inspector->Value(c.property);
    listmover.inspector->Edit(c.property, c.value);
    QWidget* refusal = listmover.inspector->Refusal();
    EXPECT_TRUE(refusal->isVisible()) << c.property;
    EXPECT_NE(refusal->property("text").toString().toStdString().find(c.told), std::string::npos)
        << refusal->property("text").toString().toStdString();
    // A refused edit leaves the shown value as it read before the edit.
    EXPECT_EQ(listmover.inspector->Value(c.property), before);
  }
  // The program goes on as before.
  ui::WaitExposed(listmover.form.get());
  // Selecting row 0 of lbBal is expected to enable bJobbra, which shows the form's own handlers
  // still work after three refusals.
  ui::ClickRow(listmover.form.get(), listmover.form->lbBal, 0);
  EXPECT_TRUE(listmover.form->bJobbra->Enabled);
}

// The empty filter is tried along with 'all', one event name, and a list with a component name.
// For each, what the log writes for two letters and one click must appear as the tail of the
// inspector's list.
TEST(Inspector, ListsTheSameLinesAsTheLogWithTheSameFilter) {
  for (const char* events : {"", "all", "OnChange", "all,eForras"}) {
    Inspected<TFoablak> echoes(events);
    echoes.log.Take();
    ui::Type(echoes.form.get(), "ab");
    ui::Click(echoes.form.get(), echoes.form->bGomb);
    echoes.inspector->Settle();
    const Lines written = echoes.log.Take();
    EXPECT_FALSE(written.empty()) << events;
    const Lines listed = echoes.inspector->ListedLines();
    ASSERT_GE(listed.size(), written.size()) << events;
    // The list may hold older lines from before the first Take, so only its tail is compared. With
    // 7 listed and 3 written, listed[4..6] must equal written.
    EXPECT_EQ(Lines(listed.end() - std::ptrdiff_t(written.size()), listed.end()), written)
        << events;
  }
}

TEST(Inspector, ChoosingAComponentListsOnlyItsEvents) {
  Inspected<TFoablak> echoes("all");
  ui::Type(echoes.form.get(), "ab");
  ui::Click(echoes.form.get(), echoes.form->bGomb);
  echoes.inspector->Choose("Foablak/eRogton");
  const Lines listed = echoes.inspector->ListedLines();
  ASSERT_FALSE(listed.empty());
  for (const std::string& line : listed)
    EXPECT_EQ(line.substr(line.find_first_not_of(' '), 16), "eRogton.OnChange") << line;
  // The button is found by its translated text with the '&' mnemonic taken out. Clicking it turns
  // the filter off, so the list must grow again.
  echoes.inspector
      ->Button(
          QCoreApplication::translate("forms", "&Only the selected component's events").remove('&'))
      ->click();
  EXPECT_GT(echoes.inspector->ListedLines().size(), listed.size());
}

TEST(Inspector, APausedListTakesNoLinesUntilItGoesOn) {
  Inspected<TFoablak> echoes;
  QAbstractButton* pause =
      echoes.inspector->Button(QCoreApplication::translate("forms", "P&ause").remove('&'));
  pause->click();
  const std::size_t before = echoes.inspector->ListedLines().size();
  ui::Type(echoes.form.get(), "abc");
  echoes.inspector->Settle();
  EXPECT_EQ(echoes.inspector->ListedLines().size(), before);
  pause->click();
  echoes.inspector->Settle();
  // With the default filter each typed letter gives one line. Three letters typed while paused add
  // exactly three once the list goes on, so lines that come during the pause are kept, not
  // dropped.
  EXPECT_EQ(echoes.inspector->ListedLines().size(), before + 3);
}

TEST(Inspector, KeepsOnlyTheLastLines) {
  Inspected<TfGomb> runaway;
  // Disabled so that only the 5000 explicit ticks add timer lines.
  runaway.form->tIdozito->Enabled = false;
  const int ticks = 5000;
  for (int tick = 0; tick < ticks; ++tick) {
    ui::Tick(runaway.form->tIdozito);
    // Settles at ticks 0, 500, …, 4500, ten times in all, with one more after the loop, so the
    // list takes its lines in batches rather than all at once.
    if (tick % 500 == 0) runaway.inspector->Settle();
  }
  runaway.inspector->Settle();
  const Lines listed = runaway.inspector->ListedLines();
  // Only bounds are checked: fewer lines than ticks, more than 100, and the newest at the end. The
  // exact cap is left open.
  EXPECT_LT(listed.size(), std::size_t(ticks));
  EXPECT_GT(listed.size(), 100u);
  EXPECT_EQ(listed.back(), "tIdozito.OnTimer -> tIdozitoTimer");
}

TEST(Inspector, OutlinesTheComponentThatHadAnEventAndTheOneHoveredInTheTree) {
  Inspected<TfRajzolo> sketcher;
  ui::Click(sketcher.form.get(), sketcher.form->sbVonal);
  sketcher.inspector->Settle();
  const QPoint button = OnScreen(sketcher.form.get(), sketcher.form->sbVonal);
  const std::vector<QRect> flashed = ui::Outlines();
  ASSERT_EQ(flashed.size(), 1u);
  EXPECT_TRUE(flashed[0].contains(button));
  // An outline more than 10 pixels wider than the button would enclose something larger, such as
  // the panel that holds it.
  EXPECT_LT(flashed[0].width(), sketcher.form->sbVonal->Width + 10);
  // The outline goes soon after.
  QTRY_COMPARE_WITH_TIMEOUT(ui::Outlines().size(), std::size_t(0), 2000);

  QTreeView* tree = sketcher.inspector->Tree();
  // Row 1 under the root row is taken to be Panel1. The ASSERT checks that before the hover
  // depends on it.
  const QModelIndex panel = tree->model()->index(1, 0, tree->model()->index(0, 0));
  ASSERT_EQ(panel.data().toString(), "Panel1");
  // Moving the mouse over the row, with no click, has to bring up one outline on the component
  // that row names.
  QTest::mouseMove(tree->viewport(), tree->visualRect(panel).center());
  QTRY_COMPARE_WITH_TIMEOUT(ui::Outlines().size(), std::size_t(1), 2000);
  EXPECT_TRUE(ui::Outlines()[0].contains(OnScreen(sketcher.form.get(), sketcher.form->Panel1)));
}

TEST(Inspector, PickingSelectsTheControlUnderTheClickWhichReachesNoHandler) {
  Inspected<TfRajzolo> sketcher;
  ui::Inspector& inspector = *sketcher.inspector;
  QAbstractButton* pick =
      inspector.Button(QCoreApplication::translate("forms", "&Pick on the form").remove('&'));
  ASSERT_FALSE(sketcher.form->sbVonal->Down);
  pick->click();
  // Drops what has been logged so far, so the next Take sees only the picking click.
  sketcher.log.Take();
  ui::Click(sketcher.form.get(), sketcher.form->sbVonal);
  inspector.Settle();
  EXPECT_EQ(inspector.Value("Name"), "sbVonal");
  // The picking click goes to the inspector and not to the program: sbVonal does not go down and
  // no event line is logged.
  EXPECT_FALSE(sketcher.form->sbVonal->Down);
  EXPECT_TRUE(sketcher.log.Take().empty());
  // One pick: the next click is the program's again.
  EXPECT_FALSE(pick->isChecked());
  ui::Click(sketcher.form.get(), sketcher.form->sbVonal);
  EXPECT_TRUE(sketcher.form->sbVonal->Down);
}

TEST(Inspector, PickingAFormsPlaceMakesNothingThere) {
  Inspected<TfCimke> clicklabels;
  clicklabels.inspector
      ->Button(QCoreApplication::translate("forms", "&Pick on the form").remove('&'))
      ->click();
  // In pick mode a click on the form's empty space selects the form itself. Without pick mode,
  // TfCimke would make a label at that spot.
  ui::Click(clicklabels.form.get(), QPoint(50, 50));
  clicklabels.inspector->Settle();
  EXPECT_EQ(clicklabels.form->ComponentCount(), 0);
  EXPECT_EQ(clicklabels.inspector->Value("Name"), "fCimke");
}

TEST(Inspector, LeavesTheFocusAndTheEventsOfTheProgramAsTheyAre) {
  Inspected<TFoablak> echoes("all");
  // eForras holds the focus when the form opens, before the inspector is used.
  EXPECT_TRUE(echoes.form->eForras->Focused());
  echoes.log.Take();
  echoes.inspector->Choose("Foablak/eForras");
  ui::Type(echoes.form.get(), "x");
  EXPECT_TRUE(echoes.form->eForras->Focused());
  // Choosing eForras in the inspector must not take its focus. The typed 'x' then logs exactly
  // these three lines, and the OnChange that eForras's handler sets off in eRogton is indented by
  // two spaces.
  EXPECT_EQ(echoes.log.Take(),
            (Lines{"eForras.OnKeyDown Key=88 (no handler)", "eForras.OnChange -> eForrasChange",
                   "  eRogton.OnChange (no handler)"}));
}
