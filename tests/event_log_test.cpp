#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <limits.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/shape.h>
#include <forms/timer.h>

#include "tests/support/ui.h"
#include "uProg1.h"
#include "uProg3.h"

using namespace forms;

namespace {

using Lines = std::vector<std::string>;

// A window whose components are named as a window description names them, with one made at
// run time on every press on the window.
class TfProba : public TForm {
 public:
  TfProba() {
    Name = "fProba";
    SetBounds(60, 60, 320, 200);
    Caption = "Próba";
    OnMouseDown = Handler(this, &TfProba::FormMouseDown);
    OnKeyDown = Handler(this, &TfProba::FormKeyDown);

    Alakzat = new TShape(this);
    Alakzat->Name = "Alakzat";
    Alakzat->Parent = this;
    Alakzat->SetBounds(200, 20, 40, 40);

    bGomb = new TButton(this);
    bGomb->Name = "bGomb";
    bGomb->Parent = this;
    bGomb->SetBounds(20, 120, 75, 25);
    bGomb->OnClick = Handler(this, &TfProba::bGombClick);

    bTiltas = new TButton(this);
    bTiltas->Name = "bTiltas";
    bTiltas->Parent = this;
    bTiltas->SetBounds(120, 120, 75, 25);
    bTiltas->OnClick = Handler(this, &TfProba::bTiltasClick);

    tIdozito = new TTimer(this);
    tIdozito->Name = "tIdozito";
    tIdozito->Enabled = false;
    tIdozito->Interval = 1;
    tIdozito->OnTimer = Handler(this, &TfProba::tIdozitoTimer);
  }

  void FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    auto* Cimke = new TLabel(this);
    Cimke->Parent = this;
    Cimke->Left = X;
    Cimke->Top = Y;
    Cimke->Caption = "Címke";
  }
  void FormKeyDown(TObject*, Word&, TShiftState) {}
  void bGombClick(TObject*) {
    if (Fails) throw Exception("Nem sikerült");
    // The ticks come inside the box's own event loop; the second one closes the box.
    Ticks = 0;
    tIdozito->Enabled = true;
    ShowMessage("Szia");
  }
  void bTiltasClick(TObject*) { bTiltas->Enabled = false; }
  void tIdozitoTimer(TObject*) {
    if (++Ticks < 2) return;
    tIdozito->Enabled = false;
    QApplication::activeModalWidget()->close();
  }

  TShape* Alakzat;
  TButton* bGomb;
  TButton* bTiltas;
  TTimer* tIdozito;
  bool Fails = false;
  int Ticks = 0;
};

class EventLog : public testing::Test {
 protected:
  // Opens the window, with the log made first, and forgets what showing it logged.
  void Open(bool all) { OpenWith(all ? "all" : ""); }
  void OpenWith(const std::string& names) {
    log = std::make_unique<ui::EventLog>(names);
    form = ui::Open<TfProba>();
    log->Take();
  }

  std::unique_ptr<ui::EventLog> log;
  std::unique_ptr<TfProba> form;
};

}  // namespace

// The press over the window and the key at the focused button, first with --events, which
// shows only the press, then with --events=all.
TEST_F(EventLog, NamesTheComponentTheEventAndTheHandlerThatTheBindingNames) {
  Open(false);
  ui::Click(form.get(), {100, 40});
  ui::Key(form.get(), Qt::Key_Left);
  EXPECT_EQ(log->Take(), Lines{"fProba.OnMouseDown Button=mbLeft Shift=[ssLeft] X=100 Y=40 -> "
                               "FormMouseDown"});
}

TEST_F(EventLog, WithAllItShowsTheEventsThatHaveNoHandlerToo) {
  Open(true);
  ui::Press(form.get(), {220, 40});
  ui::Release(form.get(), {221, 41});
  ui::Key(form.get(), Qt::Key_Left);
  EXPECT_EQ(log->Take(),
            (Lines{
                "Alakzat.OnMouseMove X=20 Y=20 (no handler)",
                "Alakzat.OnMouseDown Button=mbLeft Shift=[ssLeft] X=20 Y=20 (no handler)",
                "Alakzat.OnMouseMove Shift=[ssLeft] X=21 Y=21 (no handler)",
                "Alakzat.OnClick (no handler)",
                "Alakzat.OnMouseUp Button=mbLeft X=21 Y=21 (no handler)",
                "bGomb.OnKeyDown Key=37 (no handler)",
                "bGomb.OnExit (no handler)",
                "bTiltas.OnEnter (no handler)",
            }));
}

TEST_F(EventLog, NamesAComponentMadeAtRunTimeByItsClassAndItsPlaceAmongItsOwners) {
  Open(true);
  // The form owns the shape, the two buttons and the timer: the label is Components(4).
  ui::Click(form.get(), {10, 10});
  ASSERT_EQ(form->ComponentCount(), 5);
  EXPECT_EQ(form->Components(4)->Name, "");
  log->Take();
  ui::Move(form.get(), {14, 14});
  EXPECT_EQ(log->Take(), Lines{"TLabel#4.OnMouseMove X=4 Y=4 (no handler)"});
}

TEST_F(EventLog, IndentsTheBoxAHandlerOpensUnderItAndTheTicksOfTheBoxsOwnLoopUnderTheBox) {
  Open(false);
  ui::Click(form.get(), form->bGomb);
  EXPECT_EQ(log->Take(), (Lines{
                             "bGomb.OnClick -> bGombClick",
                             "  message box \"Szia\" opens",
                             "    tIdozito.OnTimer -> tIdozitoTimer",
                             "    tIdozito.OnTimer -> tIdozitoTimer",
                             "  message box closes",
                         }));
}

TEST_F(EventLog, ShowsTheErrorBoxOfAFailedHandlerAsItsOwnLines) {
  Open(false);
  form->Fails = true;
  const auto boxes = ui::AnswerBoxes([&] { ui::Click(form.get(), form->bGomb); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(log->Take(), (Lines{
                             "bGomb.OnClick -> bGombClick",
                             "  error box \"Nem sikerült.\" opens",
                             "  error box closes",
                         }));
}

namespace {

// Handlers given as lambdas, which carry no name, for each kind of event arguments.
class Kinds : public TForm {
 public:
  Kinds() {
    SetBounds(80, 80, 300, 220);
    Caption = "Fajták";
    Edit = new TEdit(this);
    Edit->Name = "eMezo";
    Edit->Parent = this;
    Edit->SetBounds(10, 10, 120, 21);
    Edit->OnKeyDown = [](TObject*, Word&, TShiftState) {};
    List = new TListBox(this);
    List->Name = "lLista";
    List->Parent = this;
    List->SetBounds(10, 40, 120, 100);
    List->Style = lbOwnerDrawFixed;
    List->ItemHeight = 16;
    List->Items->Add("egy");
    List->OnDrawItem = [](TWinControl*, int, TRect, TOwnerDrawState) {};
    OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {};
    OnMouseMove = [](TObject*, TShiftState, int, int) {};
    OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) {};
  }
  TEdit* Edit;
  TListBox* List;
};

}  // namespace

TEST(EventLogArguments, AreThoseOfEachKindOfEvent) {
  ui::EventLog log;
  auto form = ui::Open<Kinds>();
  log.Take();

  ui::Key(form.get(), Qt::Key_Right, Qt::ShiftModifier);
  ui::Press(form.get(), {200, 100}, Qt::RightButton);
  ui::Move(form.get(), {201, 102});
  ui::Release(form.get(), {202, 103}, Qt::RightButton);
  EXPECT_EQ(log.Take(),
            (Lines{
                "eMezo.OnKeyDown Key=16 Shift=[ssShift] -> (unnamed)",
                "eMezo.OnKeyDown Key=39 Shift=[ssShift] -> (unnamed)",
                "Kinds#0.OnMouseMove X=200 Y=100 -> (unnamed)",
                "Kinds#0.OnMouseDown Button=mbRight Shift=[ssRight] X=200 Y=100 -> (unnamed)",
                "Kinds#0.OnMouseMove Shift=[ssRight] X=201 Y=102 -> (unnamed)",
                "Kinds#0.OnMouseMove Shift=[ssRight] X=202 Y=103 -> (unnamed)",
                "Kinds#0.OnMouseUp Button=mbRight X=202 Y=103 -> (unnamed)",
            }));

  ui::GrabRows(form->List);
  const Lines painted = log.Take();
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(painted.front(), "lLista.OnDrawItem Index=0 Rect=(0,0,118,16) State=[] -> (unnamed)");
}

namespace {

// A button whose click fails with a text longer than a pipe takes in one write.
class LongFailure final : public TForm {
 public:
  LongFailure() {
    SetBounds(0, 0, 300, 200);
    Button = new TButton(this);
    Button->Name = "bHosszu";
    Button->Parent = this;
    // The cut falls inside the two bytes of an "ő".
    Button->OnClick = [](TObject*) {
      std::string text(4060, 'x');
      for (int i = 0; i < 20; ++i)
        text += "ő";
      throw std::runtime_error(text);
    };
  }
  TButton* Button;
};

}  // namespace

// A line longer than PIPE_BUF would be split between writes, so it is cut, between two
// characters, and says so; the lines after it come as ever.
TEST(EventLogLines, ALineLongerThanAPipeTakesInOneWriteIsCutBetweenCharacters) {
  ui::EventLog log;
  auto form = ui::Open<LongFailure>();
  log.Take();
  const auto boxes = ui::AnswerBoxes([&] { ui::Click(form.get(), form->Button); });
  ASSERT_EQ(boxes.size(), 1u);
  const Lines lines = log.Take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "bHosszu.OnClick -> (unnamed)");
  const std::string& cut = lines[1];
  EXPECT_EQ(cut.rfind("  error box \"xxx", 0), 0u) << cut.substr(0, 40);
  EXPECT_LT(cut.size(), std::size_t(PIPE_BUF) - 7);
  EXPECT_EQ(cut.substr(cut.size() - 4), " ...");
  EXPECT_EQ(QString::fromUtf8(cut.c_str()).toStdString(), cut) << "cut inside a character";
  EXPECT_EQ(lines[2], "  error box closes");
}

// What a handler causes while it runs is indented under its line: the echo that the source's
// change handler writes, the focus that leaves a button its own click disables.
TEST(EventLogCauses, AnEchoWrittenByAHandlerIsIndentedUnderIt) {
  ui::EventLog log(true);
  auto form = ui::Open<TFoablak>();
  log.Take();
  ui::Type(form.get(), "a");
  ui::Key(form.get(), Qt::Key_Tab);
  EXPECT_EQ(log.Take(), (Lines{
                            "eForras.OnKeyDown Key=65 (no handler)",
                            "eForras.OnChange -> eForrasChange",
                            "  eRogton.OnChange (no handler)",
                            "eForras.OnExit -> eForrasExit",
                            "  eKilep.OnChange (no handler)",
                            "eRogton.OnEnter (no handler)",
                        }));
}

TEST_F(EventLog, TheFocusThatAClickMovesByDisablingItsButtonIsIndentedUnderTheClick) {
  OpenWith("all,bGomb,bTiltas,OnEnter,OnExit,OnClick");
  ui::Click(form.get(), form->bTiltas);
  const Lines lines = log->Take();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{
                                                     "bTiltas.OnClick -> bTiltasClick",
                                                     "  bTiltas.OnExit (no handler)",
                                                     "  bGomb.OnEnter (no handler)",
                                                 }));
  // Nothing before the click was caused by a handler.
  for (auto line = lines.begin(); line != lines.end() - 2; ++line)
    EXPECT_NE(line->front(), ' ') << *line;
}

TEST_F(EventLog, AfterAHandlerReturnsTheNextEventIsNoLongerIndented) {
  Open(true);
  ui::Click(form.get(), form->bTiltas);
  log->Take();
  ui::Move(form.get(), {220, 40});
  EXPECT_EQ(log->Take(), Lines{"Alakzat.OnMouseMove X=20 Y=20 (no handler)"});
}

// The names of --events=NAMES: components and events, each kind a choice among its names, both
// kinds together what both choose; with all, the events that reach no handler too. What a
// handler that is not shown causes is not indented, since its line is not there.
TEST(EventLogFilter, ShowsTheComponentsAndEventsNamed) {
  const struct {
    std::string names;
    Lines lines;
  } cases[] = {
      {"OnChange", {"eForras.OnChange -> eForrasChange"}},
      {"all,OnChange",
       {"eForras.OnChange -> eForrasChange", "  eRogton.OnChange (no handler)",
        "eKilep.OnChange (no handler)", "eGombra.OnChange (no handler)"}},
      {"eForras", {"eForras.OnChange -> eForrasChange", "eForras.OnExit -> eForrasExit"}},
      {"bGomb,eForras",
       {"eForras.OnChange -> eForrasChange", "eForras.OnExit -> eForrasExit",
        "bGomb.OnClick -> bGombClick"}},
      {"eForras,OnExit", {"eForras.OnExit -> eForrasExit"}},
      {"OnExit,eForras,OnClick,bGomb",
       {"eForras.OnExit -> eForrasExit", "bGomb.OnClick -> bGombClick"}},
      {"eGombra,all", {"eGombra.OnChange (no handler)"}},
      {"eGombra", {}},
  };
  for (const auto& c : cases) {
    ui::EventLog log(c.names);
    auto form = ui::Open<TFoablak>();
    log.Take();
    ui::Type(form.get(), "a");
    ui::Key(form.get(), Qt::Key_Tab);
    ui::Click(form.get(), form->bGomb);
    EXPECT_EQ(log.Take(), c.lines) << "--events=" << c.names;
  }
}

// The walking button's ticks come a hundred a second; the click that stops them is the one
// line a learner looks for.
TEST(EventLogFilter, ShowsTheRunawayButtonsClickWithoutItsTicks) {
  for (const std::string names : {"OnClick", "bGomb", "all,bGomb"}) {
    ui::EventLog log(names);
    auto form = ui::Open<TfGomb>();
    QTest::qWait(100);
    ui::Key(form.get(), Qt::Key_Space);
    QTest::qWait(50);
    const Lines lines = log.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "bGomb.OnClick -> bGombClick"), lines.end())
        << names;
    for (const std::string& line : lines)
      EXPECT_TRUE(line.starts_with("bGomb.")) << names << ": " << line;
  }
  ui::EventLog log;
  auto form = ui::Open<TfGomb>();
  QTest::qWait(100);
  const Lines ticks = log.Take();
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back(), "tIdozito.OnTimer -> tIdozitoTimer");
}

TEST_F(EventLog, ChoosesTheComponentsMadeAtRunTimeByTheirClass) {
  OpenWith("all,TLabel");
  ui::Click(form.get(), {10, 10});
  ui::Move(form.get(), {14, 14});
  ui::Move(form.get(), {250, 150});
  EXPECT_EQ(log->Take(), Lines{"TLabel#4.OnMouseMove X=4 Y=4 (no handler)"});
}

TEST(EventLogFilter, TheNamesNotFoundAreThoseOfNoComponentOrClass) {
  ui::EventLog log("bGomb,Nincs,TLabel,OnClick,eForras,bgomb");
  auto form = ui::Open<TfGomb>();
  EXPECT_EQ(log.NamesNotFound(form.get()), (std::vector<std::string>{"Nincs", "eForras", "bgomb"}));
}

// The reader: one that keeps up gets every line in order; one that falls behind holds up
// nothing, and gets the lines that did not fit counted in one line where they were; one that
// goes away ends the log, not the program.
TEST(EventLogReader, ThatKeepsUpGetsEveryLineInOrder) {
  ui::EventLog log;
  auto form = ui::OpenStopped(&TfGomb::tIdozito);
  log.Take();
  Lines lines;
  for (int i = 0; i < 3000; ++i) {
    ui::Tick(form->tIdozito);
    if (i % 100 == 99) {
      const Lines more = log.Take();
      lines.insert(lines.end(), more.begin(), more.end());
    }
  }
  EXPECT_EQ(lines, Lines(3000, "tIdozito.OnTimer -> tIdozitoTimer"));
}

TEST(EventLogReader, ThatFallsBehindGetsTheLinesDroppedCountedWhereTheyWere) {
  ui::EventLog log;
  log.ShrinkPipe();
  auto form = ui::OpenStopped(&TfGomb::tIdozito);
  log.Take();
  // Far more than the pipe and the log hold together, each tick as quick as unread.
  constexpr int ticks = 5000;
  for (int i = 0; i < ticks; ++i)
    ui::Tick(form->tIdozito);
  const Lines behind = log.CatchUp();
  ui::Tick(form->tIdozito);
  const Lines after = log.Take();

  ASSERT_FALSE(behind.empty());
  static const QRegularExpression dropped(R"(^\.\.\. (\d{1,3}(?: \d{3})*) lines dropped$)");
  const auto match = dropped.match(QString::fromStdString(behind.back()));
  ASSERT_TRUE(match.hasMatch()) << behind.back();
  const int count = match.captured(1).remove(' ').toInt();
  EXPECT_GT(count, 0);
  EXPECT_EQ(int(behind.size()) - 1 + count, ticks);
  EXPECT_EQ(Lines(behind.begin(), behind.end() - 1),
            Lines(behind.size() - 1, "tIdozito.OnTimer -> tIdozitoTimer"));
  EXPECT_EQ(after, Lines{"tIdozito.OnTimer -> tIdozitoTimer"});
}

TEST(EventLogReader, ThatGoesAwayEndsTheLogAndTheProgramGoesOn) {
  ui::EventLog log;
  auto form = ui::Open<TFoablak>();
  log.CloseReader();
  ui::Type(form.get(), "abc");
  ui::Key(form.get(), Qt::Key_Tab);
  EXPECT_EQ(form->eRogton->Text(), "abc");
  EXPECT_EQ(form->eKilep->Text(), "abc");
}

// Qt's own messages come in the log, marked as Qt's, where they were said: those of other
// threads once the event loop turns.
TEST(EventLogQtMessages, AreLinesOfTheLogMarkedAsQts) {
  ui::EventLog log;
  qWarning("Vigyázat");
  EXPECT_EQ(log.Take(), Lines{"Qt: Vigyázat"});
  std::unique_ptr<QThread> thread(QThread::create([] { qWarning("Másik szál"); }));
  thread->start();
  thread->wait();
  QCoreApplication::processEvents();
  EXPECT_EQ(log.Take(), Lines{"Qt: Másik szál"});
}
