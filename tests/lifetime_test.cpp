// Handlers may free what they like: their own sender, its parent, other components of the form,
// a timer in its own tick. The event being delivered must finish without touching what was
// freed (under AddressSanitizer a touch is a report), and what is left must go on working.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include <forms/application.h>
#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>
#include <forms/timer.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// A panel holding a button, a speed button, a label, an edit field, a second edit field, a
// list and a timer, all owned by the form.
class TfElet : public TForm {
 public:
  TfElet() {
    SetBounds(40, 40, 400, 300);
    Caption = "Elet";
    pPanel = new TPanel(this);
    pPanel->Parent = this;
    pPanel->SetBounds(10, 10, 300, 100);
    bGomb = new TButton(this);
    bGomb->Parent = pPanel;
    bGomb->SetBounds(10, 10, 75, 25);
    sbGomb = new TSpeedButton(this);
    sbGomb->Parent = this;
    sbGomb->SetBounds(10, 120, 23, 22);
    lCimke = new TLabel(this);
    lCimke->Parent = this;
    lCimke->SetBounds(50, 120, 0, 0);
    lCimke->Caption = "Cimke";
    eMezo = new TEdit(this);
    eMezo->Parent = this;
    eMezo->SetBounds(10, 150, 121, 21);
    eMasik = new TEdit(this);
    eMasik->Parent = this;
    eMasik->SetBounds(150, 150, 121, 21);
    lbLista = new TListBox(this);
    lbLista->Parent = this;
    lbLista->SetBounds(10, 180, 121, 80);
    lbLista->Items->Add("egy");
    lbLista->Items->Add("ketto");
    tIdozito = new TTimer(this);
    tIdozito->Interval = 5;
  }

  TPanel* pPanel;
  TButton* bGomb;
  TSpeedButton* sbGomb;
  TLabel* lCimke;
  TEdit* eMezo;
  TEdit* eMasik;
  TListBox* lbLista;
  TTimer* tIdozito;
};

QPoint In(TControl* c, int dx = 5, int dy = 5) {
  QPoint at(c->Left + dx, c->Top + dy);
  for (TWinControl* p = c->Parent; p && p->Parent; p = p->Parent)
    at += QPoint(p->Left, p->Top);
  return at;
}

// Frees the component and forgets it, as a handler of the form would.
template <class T>
void Free(T*& component) {
  delete component;
  component = nullptr;
}

struct FreeingCase {
  const char* name;
  // Binds a handler that frees something, and sends the events that run it.
  std::function<void(TfElet&)> run;
  // What must hold afterwards.
  std::function<void(TfElet&)> check;
};

class HandlerFrees : public testing::TestWithParam<FreeingCase> {};

TEST_P(HandlerFrees, TheEventFinishesAndWhatIsLeftWorks) {
  auto form = ui::Open<TfElet>();
  form->tIdozito->Enabled = false;
  GetParam().run(*form);
  // The windows of freed controls go with the next turns of the event loop.
  QTest::qWait(20);
  GetParam().check(*form);
  // The window still takes presses and paints.
  ui::Click(form.get(), QPoint(380, 270));
  EXPECT_FALSE(ui::Grab(form.get()).isNull());
}

const FreeingCase freeingCases[] = {
    {"ButtonItselfOnAClick",
     [](TfElet& f) {
       f.bGomb->OnClick = [&f](TObject*) { Free(f.bGomb); };
       ui::Click(&f, In(f.bGomb));
     },
     [](TfElet& f) { EXPECT_EQ(f.pPanel->ControlCount(), 0); }},
    {"ButtonItselfOnTheSpaceBar",
     [](TfElet& f) {
       f.bGomb->OnClick = [&f](TObject*) { Free(f.bGomb); };
       f.bGomb->SetFocus();
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
     },
     [](TfElet& f) { EXPECT_EQ(f.bGomb, nullptr); }},
    {"ButtonItsParentPanelOnAClick",
     [](TfElet& f) {
       f.bGomb->OnClick = [&f](TObject*) { Free(f.pPanel); };
       ui::Click(&f, In(f.bGomb));
     },
     [](TfElet& f) {
       // The button lives on without a parent, and shows again once given one.
       EXPECT_EQ(f.bGomb->Parent, nullptr);
       EXPECT_EQ(f.bGomb->Left, 10);
       f.bGomb->Parent = &f;
       f.bGomb->Left = 320;
       QApplication::processEvents();
       int clicks = 0;
       f.bGomb->OnClick = [&clicks](TObject*) { ++clicks; };
       ui::Click(&f, In(f.bGomb));
       EXPECT_EQ(clicks, 1);
     }},
    {"SpeedButtonItselfOnMouseUp",
     [](TfElet& f) {
       f.sbGomb->OnMouseUp = [&f](TObject*, TMouseButton, TShiftState, int, int) {
         Free(f.sbGomb);
       };
       ui::Click(&f, In(f.sbGomb));
     },
     [](TfElet& f) { EXPECT_EQ(f.sbGomb, nullptr); }},
    {"SpeedButtonItselfOnAClick",
     [](TfElet& f) {
       f.sbGomb->OnClick = [&f](TObject*) { Free(f.sbGomb); };
       ui::Click(&f, In(f.sbGomb));
     },
     [](TfElet& f) { EXPECT_EQ(f.sbGomb, nullptr); }},
    {"LabelItselfOnMouseDownWithTheReleaseToCome",
     [](TfElet& f) {
       int formUps = 0;
       f.OnMouseUp = [&formUps](TObject*, TMouseButton, TShiftState, int, int) { ++formUps; };
       f.lCimke->OnMouseDown = [&f](TObject*, TMouseButton, TShiftState, int, int) {
         Free(f.lCimke);
       };
       ui::Click(&f, In(f.lCimke, 2, 2));
       f.OnMouseUp = nullptr;
       // The release belonged to the press on the label: the form does not get it.
       EXPECT_EQ(formUps, 0);
     },
     [](TfElet& f) { EXPECT_EQ(f.ControlCount(), 5); }},
    {"LabelUnderThePointerFromAButtonClick",
     [](TfElet& f) {
       ui::Move(&f, In(f.lCimke, 2, 2));
       f.bGomb->OnClick = [&f](TObject*) { Free(f.lCimke); };
       ui::Click(&f, In(f.bGomb));
       ui::Move(&f, In(f.sbGomb));
     },
     [](TfElet& f) { EXPECT_EQ(f.lCimke, nullptr); }},
    {"CapturingControlFromItsOwnMove",
     [](TfElet& f) {
       f.sbGomb->MouseCapture = true;
       f.sbGomb->OnMouseMove = [&f](TObject*, TShiftState, int, int) { Free(f.sbGomb); };
       ui::Move(&f, QPoint(300, 250));
       ui::Move(&f, QPoint(310, 250));
     },
     [](TfElet& f) { EXPECT_FALSE(f.MouseCapture); }},
    {"EditItselfOnAChange",
     [](TfElet& f) {
       f.eMezo->OnChange = [&f](TObject*) { Free(f.eMezo); };
       f.eMezo->SetFocus();
       QTest::keyClicks(QApplication::focusWidget(), "ab");
     },
     [](TfElet& f) { EXPECT_EQ(f.eMezo, nullptr); }},
    {"EditItselfOnExit",
     [](TfElet& f) {
       f.eMezo->OnExit = [&f](TObject*) { Free(f.eMezo); };
       f.eMezo->SetFocus();
       f.eMasik->SetFocus();
     },
     [](TfElet& f) { EXPECT_TRUE(f.eMasik->Focused()); }},
    {"ListItselfOnAClick",
     [](TfElet& f) {
       f.lbLista->OnClick = [&f](TObject*) { Free(f.lbLista); };
       ui::Click(&f, In(f.lbLista, 10, 5));
     },
     [](TfElet& f) { EXPECT_EQ(f.lbLista, nullptr); }},
    {"ListItselfWhileDrawingARow",
     [](TfElet& f) {
       f.lbLista->Style = lbOwnerDrawFixed;
       f.lbLista->OnDrawItem = [&f](TWinControl*, int, TRect, TOwnerDrawState) { Free(f.lbLista); };
       ui::Grab(&f);
     },
     [](TfElet& f) { EXPECT_EQ(f.lbLista, nullptr); }},
    {"TimerItselfInItsTick",
     [](TfElet& f) {
       int ticks = 0;
       f.tIdozito->OnTimer = [&f, &ticks](TObject*) {
         ++ticks;
         Free(f.tIdozito);
       };
       f.tIdozito->Enabled = true;
       EXPECT_TRUE(QTest::qWaitFor([&f] { return f.tIdozito == nullptr; }, 2000));
       QTest::qWait(30);
       EXPECT_EQ(ticks, 1);
     },
     [](TfElet& f) { EXPECT_EQ(f.tIdozito, nullptr); }},
    {"TheWholeWindowContentFromAClick",
     [](TfElet& f) {
       f.bGomb->OnClick = [&f](TObject*) {
         while (f.ComponentCount() > 0)
           delete f.Components(f.ComponentCount() - 1);
       };
       ui::Click(&f, In(f.bGomb));
     },
     [](TfElet& f) { EXPECT_EQ(f.ControlCount(), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Lifetime, HandlerFrees, testing::ValuesIn(freeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Any number of images and speed buttons may show one bitmap; each listens until it is freed,
// and a freed bitmap leaves them showing none.
TEST(Lifetime, ABitmapShownByManyTellsEachOfItsChangesUntilEitherGoes) {
  auto form = ui::Open<TfElet>();
  auto* picture = new TBitmap(form.get());
  picture->Width = 8;
  picture->Height = 8;
  auto* first = new TImage(form.get());
  first->Parent = form.get();
  first->SetBounds(200, 120, 8, 8);
  auto* second = new TImage(form.get());
  second->Parent = form.get();
  second->SetBounds(220, 120, 8, 8);
  first->Picture = picture;
  second->Picture = picture;
  form->sbGomb->Glyph = picture;
  QApplication::processEvents();

  picture->Canvas->Brush->Color = clRed;
  picture->Canvas->FillRect(Rect(0, 0, 8, 8));
  QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(203, 123), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(223, 123), QColor(Qt::red));

  delete first;
  picture->Canvas->Brush->Color = clBlue;
  picture->Canvas->FillRect(Rect(0, 0, 8, 8));
  shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(223, 123), QColor(Qt::blue));

  delete picture;
  EXPECT_EQ(second->Picture, nullptr);
  EXPECT_EQ(form->sbGomb->Glyph, nullptr);
  shot = ui::Grab(form.get());
  EXPECT_NE(shot.pixelColor(223, 123), QColor(Qt::blue));
}

// Switching to another window and back, as a message box does, neither leaves nor enters the
// focused control; moving the focus inside the window does both once.
TEST(Focus, EnterAndExitOnlyForMovesInsideTheWindow) {
  auto form = ui::Open<TfElet>();
  std::string seen;
  form->eMezo->OnEnter = [&seen](TObject*) { seen += "enter "; };
  form->eMezo->OnExit = [&seen](TObject*) { seen += "exit "; };
  form->eMezo->SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(seen, "enter ");

  const auto boxes = ui::AnswerBoxes([] { ShowMessage("Uzenet"); });
  ASSERT_EQ(boxes.size(), 1u);
  ui::WaitExposed(form.get());
  QApplication::processEvents();
  EXPECT_TRUE(form->eMezo->Focused());
  EXPECT_EQ(seen, "enter ");

  form->eMasik->SetFocus();
  form->eMezo->SetFocus();
  EXPECT_EQ(seen, "enter exit enter ");
}

// An error escaping a form's constructor ends the program before its event loop, with a status
// of its own; no box opens and no form is left.
TEST(Application, ErrorInAFormsConstructorEndsTheProgramWithoutAForm) {
  struct Failing : TForm {
    Failing() { throw Exception("Nem sikerult"); }
  };
  Failing* made = nullptr;
  const auto boxes = ui::AnswerBoxes([&made] { ui::TheApplication().CreateForm(made); });
  EXPECT_EQ(made, nullptr);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ui::TheApplication().Run(), 3);
}

}  // namespace
