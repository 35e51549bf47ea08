// Ordinary edits that a learner makes to these programs, by kind: the ownership graph, what the
// headers offer, keys, and handlers that re-enter. None may crash, hang or do nothing without a
// word; what cannot be done lands in the error box, and the window answers input afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/panel.h>
#include <forms/shape.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// The heap allocations made while counting.
bool counting = false;
long allocations = 0;

}  // namespace

// Every form of plain new and delete is replaced, so that nothing a library allocates with one
// of them is freed by another's allocator (AddressSanitizer keeps the two apart).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace {

// A window as a learner's program has them: a panel with a panel inside, a button, a label, an
// image, two edit fields and an owner-drawn list.
class TfCsapda : public TForm {
 public:
  TfCsapda() {
    SetBounds(40, 40, 420, 320);
    Caption = "Csapda";
    pKulso = new TPanel(this);
    pKulso->Parent = this;
    pKulso->SetBounds(10, 10, 200, 80);
    pBelso = new TPanel(this);
    pBelso->Parent = pKulso;
    pBelso->SetBounds(100, 10, 90, 60);
    bGomb = new TButton(this);
    bGomb->Parent = this;
    bGomb->SetBounds(230, 10, 75, 25);
    bGomb->OnClick = [this](TObject*) { ++Clicks; };
    lCimke = new TLabel(this);
    lCimke->Parent = this;
    lCimke->SetBounds(230, 50, 0, 0);
    lCimke->Caption = "Címke";
    iKep = new TImage(this);
    iKep->Parent = this;
    iKep->SetBounds(10, 100, 60, 40);
    eMezo = new TEdit(this);
    eMezo->Parent = this;
    eMezo->SetBounds(10, 160, 121, 21);
    eMasik = new TEdit(this);
    eMasik->Parent = this;
    eMasik->SetBounds(150, 160, 121, 21);
    lbLista = new TListBox(this);
    lbLista->Parent = this;
    lbLista->SetBounds(10, 190, 121, 80);
    lbLista->Style = lbOwnerDrawFixed;
    lbLista->Items->Add("egy");
    lbLista->Items->Add("kettő");
    lbLista->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState) {
      ++RowsDrawn;
      if (DrawRow) DrawRow(index, rect);
    };
  }

  // The window still takes a click and paints.
  void ExpectAnswers() {
    const int before = Clicks;
    ui::Click(this, bGomb);
    EXPECT_EQ(Clicks, before + 1);
    EXPECT_FALSE(ui::Grab(this).isNull());
  }

  TPanel* pKulso;
  TPanel* pBelso;
  TButton* bGomb;
  TLabel* lCimke;
  TImage* iKep;
  TEdit* eMezo;
  TEdit* eMasik;
  TListBox* lbLista;
  int Clicks = 0;
  int RowsDrawn = 0;
  std::function<void(int, TRect)> DrawRow;
};

// A second window with an edit field and a button.
class TfMasik : public TForm {
 public:
  TfMasik() {
    SetBounds(480, 40, 200, 120);
    Caption = "Másik";
    eMezo = new TEdit(this);
    eMezo->Parent = this;
    eMezo->SetBounds(10, 10, 121, 21);
    bGomb = new TButton(this);
    bGomb->Parent = this;
    bGomb->SetBounds(10, 50, 75, 25);
  }

  TEdit* eMezo;
  TButton* bGomb;
};

std::vector<std::string> Texts(const std::vector<ui::SeenBox>& boxes) {
  std::vector<std::string> texts;
  for (const ui::SeenBox& box : boxes)
    texts.push_back(ui::ToStd(box.text));
  return texts;
}

// The texts with the depth that a recursion was stopped at as N, where it is over a thousand:
// the stack decides it, not a limit of the layer's.
std::vector<std::string> Depthless(std::vector<std::string> texts) {
  const std::string before = "stopped ", after = " calls deep";
  for (std::string& text : texts) {
    const std::size_t from = text.find(before);
    if (from == std::string::npos) continue;
    const std::size_t digits = from + before.size();
    const std::size_t end = text.find_first_not_of("0123456789", digits);
    if (end == digits || end == std::string::npos || text.compare(end, after.size(), after) != 0)
      continue;
    if (std::stoi(text.substr(digits, end - digits)) > 1000)
      text.replace(digits, end - digits, "N");
  }
  return texts;
}

struct TrapCase {
  const char* name;
  // Makes the edit and does what the learner would; returns the texts of the boxes it showed.
  std::function<std::vector<std::string>(TfCsapda&)> run;
  // The texts of the boxes expected, in order.
  std::vector<std::string> boxes;
};

std::string CaseName(const testing::TestParamInfo<TrapCase>& info) {
  return info.param.name;
}

void PrintTo(const TrapCase& c, std::ostream* os) {
  *os << c.name;
}

class Trap : public testing::TestWithParam<TrapCase> {};

TEST_P(Trap, EndsInTheErrorBoxOrWorksAndTheWindowAnswers) {
  auto form = ui::Open<TfCsapda>();
  EXPECT_EQ(GetParam().run(*form), GetParam().boxes);
  QTest::qWait(20);
  form->ExpectAnswers();
}

// The ownership graph: parents form a tree, and a form may be freed from its own handlers and
// while its own box shows.
const TrapCase ownership[] = {
    {"PanelMadeItsOwnParent",
     [](TfCsapda& f) {
       f.pKulso->Name = "pKulso";
       f.bGomb->OnClick = [&f](TObject*) { f.pKulso->Parent = f.pKulso; };
       const auto boxes = Texts(ui::AnswerBoxes([&] { ui::Click(&f, f.bGomb); }));
       EXPECT_EQ(f.pKulso->Parent, &f);
       f.bGomb->OnClick = [&f](TObject*) { ++f.Clicks; };
       return boxes;
     },
     {"pKulso cannot be its own parent."}},
    {"PanelMadeTheChildOfItsOwnChild",
     [](TfCsapda& f) {
       f.pKulso->Name = "pKulso";
       f.pBelso->Name = "pBelso";
       f.bGomb->OnClick = [&f](TObject*) { f.pKulso->Parent = f.pBelso; };
       const auto boxes = Texts(ui::AnswerBoxes([&] { ui::Click(&f, f.bGomb); }));
       EXPECT_EQ(f.pBelso->Parent, f.pKulso);
       EXPECT_EQ(f.pKulso->Parent, &f);
       f.bGomb->OnClick = [&f](TObject*) { ++f.Clicks; };
       return boxes;
     },
     {"pBelso cannot be the parent of pKulso: pBelso lies inside pKulso."}},
    {"FormMadeTheChildOfItsPanelInItsCreation",
     [](TfCsapda& f) {
       f.pBelso->Name = "pBelso";
       f.OnCreate = [&f](TObject*) { f.Parent = f.pBelso; };
       const auto boxes = Texts(ui::AnswerBoxes([&] { f.DoCreate(); }));
       EXPECT_EQ(f.Parent, nullptr);
       return boxes;
     },
     {"pBelso cannot be the parent of TfCsapda: pBelso lies inside TfCsapda."}},
    {"ButtonOfAnotherFormFreesItsForm",
     [](TfCsapda&) {
       auto* other = new TfMasik;
       other->bGomb->OnClick = [other](TObject*) { delete other; };
       other->Show();
       ui::WaitExposed(other);
       ui::Click(other, other->bGomb);
       return std::vector<std::string>{};
     },
     {}},
    {"FormFreedByATimerWhileItsBoxShows",
     [](TfCsapda& f) {
       auto* other = new TfMasik;
       other->Show();
       ui::WaitExposed(other);
       other->bGomb->OnClick = [other](TObject*) {
         QTimer::singleShot(50, [other] { delete other; });
         ShowMessage("Még nyitva");
       };
       // The box goes with its form; one left open is closed here, and counted.
       bool boxLeft = false;
       QTimer::singleShot(300, [&boxLeft] {
         for (QWidget* w : QApplication::topLevelWidgets())
           if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
             boxLeft = true;
             box->reject();
           }
       });
       ui::Click(other, other->bGomb);
       QTest::qWait(400);
       EXPECT_FALSE(boxLeft);
       f.SetFocus();
       return std::vector<std::string>{};
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(Ownership, Trap, testing::ValuesIn(ownership), CaseName);

// Everything the headers offer works on every control that offers it.
const TrapCase offered[] = {
    {"OnClickOfALabelAnImageAPanelAndTheForm",
     [](TfCsapda& f) {
       std::vector<std::string> clicked;
       for (TControl* c : std::initializer_list<TControl*>{f.lCimke, f.iKep, f.pKulso, &f})
         c->OnClick = [&clicked](TObject* sender) {
           clicked.push_back(static_cast<TComponent*>(sender)->Name);
         };
       f.lCimke->Name = "lCimke";
       f.iKep->Name = "iKep";
       f.pKulso->Name = "pKulso";
       f.Name = "fCsapda";
       ui::Click(&f, f.lCimke);
       ui::Click(&f, f.iKep);
       ui::Click(&f, QPoint(20, 20));
       ui::Click(&f, QPoint(400, 280));
       EXPECT_EQ(clicked, (std::vector<std::string>{"lCimke", "iKep", "pKulso", "fCsapda"}));
       // A press taken elsewhere is no click; nor is a right click.
       clicked.clear();
       ui::Press(&f, ui::Centre(f.lCimke));
       ui::Release(&f, QPoint(400, 280));
       ui::Click(&f, ui::Centre(f.iKep), Qt::RightButton);
       EXPECT_TRUE(clicked.empty());
       return std::vector<std::string>{};
     },
     {}},
    {"ClickComesBeforeTheRelease",
     [](TfCsapda& f) {
       std::vector<std::string> order;
       f.iKep->OnMouseDown = [&order](TObject*, TMouseButton, TShiftState, int, int) {
         order.push_back("down");
       };
       f.iKep->OnClick = [&order](TObject*) { order.push_back("click"); };
       f.iKep->OnMouseUp = [&order](TObject*, TMouseButton, TShiftState, int, int) {
         order.push_back("up");
       };
       ui::Click(&f, f.iKep);
       EXPECT_EQ(order, (std::vector<std::string>{"down", "click", "up"}));
       return std::vector<std::string>{};
     },
     {}},
    {"InvalidateRepaintsTheRowsOfAnOwnerDrawnList",
     [](TfCsapda& f) {
       QTest::qWait(20);
       f.RowsDrawn = 0;
       f.lbLista->Invalidate();
       QTest::qWait(50);
       EXPECT_GE(f.RowsDrawn, 2);
       return std::vector<std::string>{};
     },
     {}},
    {"DrawingOnTheCanvasOfAnImageWithoutAPicture",
     [](TfCsapda& f) {
       f.bGomb->OnClick = [&f](TObject*) {
         f.iKep->Canvas->Brush->Color = clRed;
         f.iKep->Canvas->FillRect(Rect(0, 0, 10, 10));
         ++f.Clicks;
       };
       ui::Click(&f, f.bGomb);
       TBitmap* picture = f.iKep->Picture;
       EXPECT_NE(picture, nullptr);
       if (!picture) return std::vector<std::string>{};
       EXPECT_EQ(picture->Width, 60);
       EXPECT_EQ(f.iKep->Canvas->Pixel(5, 5), clRed);
       EXPECT_EQ(f.iKep->Canvas->Pixel(20, 20), clWhite);
       EXPECT_EQ(ui::Grab(&f).pixelColor(15, 105), ui::Color(clRed));
       return std::vector<std::string>{};
     },
     {}},
    {"SetFocusOnAControlOfAnotherForm",
     [](TfCsapda& f) {
       auto other = std::make_unique<TfMasik>();
       other->Show();
       ui::WaitExposed(other.get());
       f.bGomb->OnClick = [&other](TObject*) { other->eMezo->SetFocus(); };
       f.SetFocus();
       QTest::qWait(20);
       ui::Click(&f, f.bGomb);
       QTest::qWait(50);
       EXPECT_TRUE(other->eMezo->Focused());
       ui::Type(other.get(), "ab");
       EXPECT_EQ(std::string(other->eMezo->Text), "ab");
       f.bGomb->OnClick = [&f](TObject*) { ++f.Clicks; };
       f.SetFocus();
       return std::vector<std::string>{};
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(Offered, Trap, testing::ValuesIn(offered), CaseName);

// Handlers that raise their own events again from within. The fields count rather than grow:
// a text thousands of characters long, laid out anew at each of the thousands of calls, would
// take the test seconds and show nothing more.
const TrapCase reentrant[] = {
    {"OnChangeThatCountsInItsOwnField",
     [](TfCsapda& f) {
       int count = 0;
       f.eMezo->Name = "eMezo";
       f.eMezo->OnChange = [&f, &count](TObject*) { f.eMezo->Text = std::to_string(++count); };
       f.eMezo->SetFocus();
       const auto boxes = Texts(ui::AnswerBoxes([&] { ui::Type(&f, "x"); }));
       f.eMezo->OnChange = nullptr;
       return Depthless(boxes);
     },
     {"eMezo.OnChange raises itself again and again: its handler was stopped N calls deep."}},
    {"TwoFieldsThatChangeEachOther",
     [](TfCsapda& f) {
       int count = 0;
       f.eMezo->Name = "eMezo";
       f.eMasik->Name = "eMasik";
       f.eMezo->OnChange = [&f, &count](TObject*) { f.eMasik->Text = std::to_string(++count); };
       f.eMasik->OnChange = [&f, &count](TObject*) { f.eMezo->Text = std::to_string(++count); };
       f.eMezo->SetFocus();
       const auto boxes = Texts(ui::AnswerBoxes([&] { ui::Type(&f, "x"); }));
       f.eMezo->OnChange = nullptr;
       f.eMasik->OnChange = nullptr;
       // Which of the two is stopped is the stack's to decide: the one that finds it out.
       std::vector<std::string> texts = Depthless(boxes);
       for (std::string& text : texts)
         if (text.rfind("eMasik.", 0) == 0) text.replace(0, 6, "eMezo");
       return texts;
     },
     {"eMezo.OnChange raises itself again and again: its handler was stopped N calls deep."}},
    {"ClickHandlerThatClicksItsOwnButton",
     [](TfCsapda& f) {
       f.bGomb->Name = "bGomb";
       f.bGomb->OnClick = [&f](TObject*) { f.bGomb->Click(); };
       const auto boxes = Texts(ui::AnswerBoxes([&] { ui::Click(&f, f.bGomb); }));
       f.bGomb->OnClick = [&f](TObject*) { ++f.Clicks; };
       return Depthless(boxes);
     },
     {"bGomb.OnClick raises itself again and again: its handler was stopped N calls deep."}},
    {"MessageBoxFromOnDrawItemOpensAfterThePaint",
     [](TfCsapda& f) {
       bool asked = false, returnedInPaint = false;
       f.DrawRow = [&](int, TRect) {
         if (asked) return;
         asked = true;
         ShowMessage("Rajzolás közben");
         returnedInPaint = true;
       };
       const auto boxes = Texts(ui::AnswerBoxes([&] {
         f.lbLista->Invalidate();
         QTest::qWait(100);
       }));
       f.DrawRow = nullptr;
       EXPECT_TRUE(returnedInPaint);
       return boxes;
     },
     {"Rajzolás közben"}},
    {"ErrorInEveryRowOfAPaintIsOneBoxAfterIt",
     [](TfCsapda& f) {
       // Both rows of the next paint fail.
       int thrown = 0;
       f.DrawRow = [&thrown](int, TRect) {
         if (thrown < 2) {
           ++thrown;
           throw Exception("Rossz sor");
         }
       };
       const auto boxes = Texts(ui::AnswerBoxes([&] {
         f.lbLista->Invalidate();
         QTest::qWait(100);
       }));
       f.DrawRow = nullptr;
       EXPECT_EQ(thrown, 2);
       return boxes;
     },
     {"Rossz sor."}},
};
INSTANTIATE_TEST_SUITE_P(Reentrant, Trap, testing::ValuesIn(reentrant), CaseName);

// Keys: the focused control's keys reach it and not its form, each as a virtual-key code that a
// table of them gives.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  Word code;
  unsigned shift;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, ReachTheFocusedControlAloneAsTheirCode) {
  auto form = ui::Open<TfCsapda>();
  std::vector<Word> formKeys;
  form->OnKeyDown = [&formKeys](TObject*, Word& key, TShiftState) { formKeys.push_back(key); };
  for (TWinControl* focused : std::initializer_list<TWinControl*>{form->eMezo, form->lbLista}) {
    std::vector<std::pair<Word, unsigned>> keys;
    focused->OnKeyDown = [&keys](TObject*, Word& key, TShiftState shift) {
      keys.push_back({key, shift.flags});
    };
    focused->SetFocus();
    const KeyCase& c = GetParam();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    EXPECT_EQ(keys, (std::vector<std::pair<Word, unsigned>>{{c.code, c.shift}}));
    focused->OnKeyDown = nullptr;
  }
  EXPECT_TRUE(formKeys.empty());
  form->ExpectAnswers();
}

const KeyCase keyCases[] = {
    {"Return", Qt::Key_Return, {}, "\r", VK_RETURN, 0},
    {"Escape", Qt::Key_Escape, {}, "\x1b", VK_ESCAPE, 0},
    {"Left", Qt::Key_Left, {}, "", VK_LEFT, 0},
    {"F5", Qt::Key_F5, {}, "", VK_F1 + 4, 0},
    // The window system reports a modifier key's press with the state before it.
    {"Control", Qt::Key_Control, {}, "", VK_CONTROL, ssCtrl},
    {"Shift", Qt::Key_Shift, {}, "", VK_SHIFT, ssShift},
    {"AltGr", Qt::Key_AltGr, {}, "", VK_MENU, ssCtrl | ssAlt},
    {"Period", Qt::Key_Period, {}, ".", VK_OEM_PERIOD, 0},
    {"Comma", Qt::Key_Comma, {}, ",", VK_OEM_COMMA, 0},
    {"ExclamationMark", Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', ssShift},
    {"KeypadFive", Qt::Key_5, Qt::KeypadModifier, "5", VK_NUMPAD0 + 5, 0},
    {"Eacute", Qt::Key_Eacute, {}, "é", VK_OEM_1, 0},
    {"CapitalOdoubleacute", Qt::Key(0x150), Qt::ShiftModifier, "Ő", VK_OEM_4, ssShift},
    {"Udiaeresis", Qt::Key_Udiaeresis, {}, "ü", VK_OEM_2, 0},
    {"Iacute", Qt::Key_Iacute, {}, "í", VK_OEM_102, 0},
    {"LetterQ", Qt::Key_Q, {}, "q", 'Q', 0},
};
INSTANTIATE_TEST_SUITE_P(Trap, Keys, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return std::string(info.param.name);
                         });

// A form with no control that takes the keyboard gets the keys itself, as the ball game's does.
TEST(Keys, ReachAFormWithoutFocusableControls) {
  class TfLabda : public TForm {
   public:
    TfLabda() {
      SetBounds(40, 40, 300, 200);
      auto* ball = new TShape(this);
      ball->Parent = this;
      OnKeyDown = [this](TObject*, Word& key, TShiftState) { Keys.push_back(key); };
    }
    std::vector<Word> Keys;
  };
  auto form = ui::Open<TfLabda>();
  ui::Key(form.get(), Qt::Key_Left);
  ui::Key(form.get(), Qt::Key_Right);
  EXPECT_EQ(form->Keys, (std::vector<Word>{VK_LEFT, VK_RIGHT}));
}

// A delivery copies its handler onto the stack, never onto the heap: a method bound by name, a
// small lambda and a lambda too large to be held in place (which its copies share).
TEST(Delivery, AllocatesNothing) {
  class TfSzamlalo : public TForm {
   public:
    TfSzamlalo() {
      bGomb = new TButton(this);
      bGomb->Parent = this;
      bGomb->OnClick = Handler(this, &TfSzamlalo::bGombClick);
      iKep = new TImage(this);
      iKep->Parent = this;
      iKep->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Calls; };
      const std::string large(100, 'x');
      iKep->OnClick = [this, large](TObject*) { Calls += int(large.size()) > 0; };
    }
    void bGombClick(TObject*) { ++Calls; }
    TButton* bGomb;
    TImage* iKep;
    int Calls = 0;
  };
  TfSzamlalo form;
  allocations = 0;
  counting = true;
  for (int i = 0; i < 100; ++i) {
    form.bGomb->Click();
    form.iKep->MouseDown(mbLeft, {}, 1, 1);
    form.iKep->Click();
  }
  counting = false;
  EXPECT_EQ(form.Calls, 300);
  EXPECT_EQ(allocations, 0);
}

// The main form: closed by its creation handler, its window never opens and the program ends;
// freed by one of its handlers, the program ends.
class TfZaro : public TForm {
 public:
  TfZaro() {
    SetBounds(40, 40, 300, 200);
    bGomb = new TButton(this);
    bGomb->Parent = this;
    bGomb->OnClick = [this](TObject*) { delete this; };
  }
  TButton* bGomb;
};

TEST(MainForm, ClosedInItsCreationHandlerEndsTheProgramUnseen) {
  class TfBezaro : public TfZaro {
   public:
    TfBezaro() {
      OnCreate = [this](TObject*) { Close(); };
    }
  };
  TfBezaro* form = nullptr;
  ui::TheApplication().CreateForm(form);
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(3000, [] { QCoreApplication::exit(2); });
  EXPECT_EQ(ui::TheApplication().Run(), 0);
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_FALSE(form->Visible);
}

TEST(MainForm, FreedByItsOwnHandlerEndsTheProgram) {
  TfZaro* form = nullptr;
  ui::TheApplication().CreateForm(form);
  QTimer::singleShot(3000, [] { QCoreApplication::exit(2); });
  QTimer::singleShot(0, [form] {
    ui::WaitExposed(form);
    ui::Click(form, form->bGomb);
  });
  EXPECT_EQ(ui::TheApplication().Run(), 0);
}

}  // namespace
