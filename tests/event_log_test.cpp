#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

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
  void tIdozitoTimer(TObject*) {
    if (++Ticks < 2) return;
    tIdozito->Enabled = false;
    QApplication::activeModalWidget()->close();
  }

  TShape* Alakzat;
  TButton* bGomb;
  TTimer* tIdozito;
  bool Fails = false;
  int Ticks = 0;
};

class EventLog : public testing::Test {
 protected:
  // Opens the window, with the log made first, and forgets what showing it logged.
  void Open(bool all) {
    log = std::make_unique<ui::EventLog>(all);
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
            }));
}

TEST_F(EventLog, NamesAComponentMadeAtRunTimeByItsClassAndItsPlaceAmongItsOwners) {
  Open(true);
  // The form owns the shape, the button and the timer: the label is Components(3).
  ui::Click(form.get(), {10, 10});
  ASSERT_EQ(form->ComponentCount(), 4);
  EXPECT_EQ(form->Components(3)->Name, "");
  log->Take();
  ui::Move(form.get(), {14, 14});
  EXPECT_EQ(log->Take(), Lines{"TLabel#3.OnMouseMove X=4 Y=4 (no handler)"});
}

TEST_F(EventLog, IndentsTheTicksThatAModalBoxsOwnLoopDelivers) {
  Open(false);
  ui::Click(form.get(), form->bGomb);
  EXPECT_EQ(log->Take(), (Lines{
                             "bGomb.OnClick -> bGombClick",
                             "message box \"Szia\" opens",
                             "  tIdozito.OnTimer -> tIdozitoTimer",
                             "  tIdozito.OnTimer -> tIdozitoTimer",
                             "message box closes",
                         }));
}

TEST_F(EventLog, ShowsTheErrorBoxOfAFailedHandlerAsItsOwnLines) {
  Open(false);
  form->Fails = true;
  const auto boxes = ui::AnswerBoxes([&] { ui::Click(form.get(), form->bGomb); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(log->Take(), (Lines{
                             "bGomb.OnClick -> bGombClick",
                             "error box \"Nem sikerült.\" opens",
                             "error box closes",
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
