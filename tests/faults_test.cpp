// A fault in a handler, by kind, is the error box that names the handler and its line, and the
// window answers afterwards; what escapes a handler that is no standard exception is named in
// words; a handler that raises its own event runs as deep as the stack allows.

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <forms/button.h>
#include <forms/form.h>

#include "tests/support/ui.h"
#include "uHibak.h"

using namespace forms;

namespace {

// The line of the unit that holds the mark "<- MARK", as "uHibak.cpp:LINE".
std::string LineOf(const std::string& mark) {
  std::ifstream unit(HIBAK_SOURCE);
  std::string line;
  for (int number = 1; std::getline(unit, line); ++number)
    if (line.find("// <- " + mark) != std::string::npos)
      return "uHibak.cpp:" + std::to_string(number);
  ADD_FAILURE() << "no line marked " << mark;
  return {};
}

std::vector<std::string> Texts(const std::vector<ui::SeenBox>& boxes) {
  std::vector<std::string> texts;
  for (const ui::SeenBox& box : boxes)
    texts.push_back(ui::ToStd(box.text));
  return texts;
}

struct FaultCase {
  const char* name;
  TButton* TfHibak::*button;
  // The box's text before its place; none for one that names no place.
  std::string text;
  // The mark of its line in the unit.
  const char* mark;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class Mistake : public testing::TestWithParam<FaultCase> {};

TEST_P(Mistake, IsTheErrorBoxNamingTheHandlerAndLineAndTheWindowAnswersAfterwards) {
  const FaultCase& c = GetParam();
  auto form = ui::Open<TfHibak>();
  const std::string expected = c.mark ? c.text + ", at " + LineOf(c.mark) + "." : c.text;
  // Twice: the first leaves nothing behind that stops the second.
  for (int time = 0; time < 2; ++time) {
    int before = form->Szamlalo;
    const auto boxes = ui::AnswerBoxes([&] { ui::Click(form.get(), form.get()->*c.button); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ui::ToStd(boxes[0].text), expected);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    // The handler went no further than its mistake.
    EXPECT_EQ(form->Szamlalo, before);
    before = form->Szamlalo;
    ui::Click(form.get(), form->bSzamlal);
    EXPECT_EQ(form->Szamlalo, before + 1);
  }
}

const FaultCase faults[] = {
    {"NullPointerRead", &TfHibak::bNullOlvas, "bNullOlvasClick read through a null pointer",
     "null read"},
    {"NullPointerWrite", &TfHibak::bNullIras, "bNullIrasClick wrote through a null pointer",
     "null write"},
    {"WildPointerRead", &TfHibak::bVadOlvas,
     "bVadOlvasClick read through a wild pointer (address 0xdead0000)", "wild read"},
    {"WildPointerWrite", &TfHibak::bVadIras,
     "bVadIrasClick wrote through a wild pointer (address 0xdead0000)", "wild write"},
    {"DivisionByZero", &TfHibak::bNulla, "bNullaClick divided an integer by zero", "zero division"},
    {"SmallestIntegerByMinusOne", &TfHibak::bTulcsordul,
     "bTulcsordulClick divided the smallest integer by -1, whose result does not fit", "overflow"},
    {"PropertyOfANullControl", &TfHibak::bFelig, "bFeligClick read through a null pointer",
     "half done"},
    // A function of the layer called through a null pointer faults in the layer's code, on the
    // pointer that the handler passed it.
    {"LayerMethodOfANullEdit", &TfHibak::bNullFokusz,
     "bNullFokuszClick used SetFocus through a null pointer", "null focus"},
    {"LayerMethodOfANullPanel", &TfHibak::bNullHatar,
     "bNullHatarClick used SetBounds through a null pointer", "null bounds"},
    {"LayerMethodOfANullLabel", &TfHibak::bNullRajzol,
     "bNullRajzolClick used Invalidate through a null pointer", "null invalidate"},
    // A freed component's memory faults wherever it is used: a property, a virtual method, a
    // method of the layer, one freed with its owner.
    {"PropertyOfAFreedLabel", &TfHibak::bTorolve,
     "bTorolveClick used a component after it was freed", "freed"},
    {"VirtualMethodOfAFreedButton", &TfHibak::bTorolveKattint,
     "bTorolveKattintClick used a component after it was freed", "freed virtual"},
    {"LayerMethodOfAFreedButton", &TfHibak::bTorolveFokusz,
     "bTorolveFokuszClick used a component after it was freed", "freed method"},
    {"PropertyOfALabelFreedWithItsOwner", &TfHibak::bTulajjal,
     "bTulajjalClick used a component after it was freed", "freed with its owner"},
};
INSTANTIATE_TEST_SUITE_P(Faults, Mistake, testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

const FaultCase thrown[] = {
    {"AnInt", &TfHibak::bThrowInt, "bThrowIntClick threw an int: 42.", nullptr},
    {"AText", &TfHibak::bThrowText, "bThrowTextClick threw a text: \"rossz szám\".", nullptr},
    {"AString", &TfHibak::bThrowString, "bThrowStringClick threw a string: \"nincs ilyen elem\".",
     nullptr},
    {"AValueOfItsOwnType", &TfHibak::bThrowType, "bThrowTypeClick threw a value of the type TPont.",
     nullptr},
    {"AStandardExceptionKeepsItsText", &TfHibak::bException, "Érvénytelen érték.", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Thrown, Mistake, testing::ValuesIn(thrown),
                         [](const auto& info) { return std::string(info.param.name); });

// An event bound on a null control: inlined into the handler, where the compiler inlines it, a
// write through the null pointer; a function of the layer otherwise, as without optimisation.
TEST(Faults, EventOfANullControlIsTheErrorBoxAtItsLine) {
  auto form = ui::Open<TfHibak>();
  const std::string at = ", at " + LineOf("null event") + ".";
  for (int time = 0; time < 2; ++time) {
    const auto texts = Texts(ui::AnswerBoxes([&] { ui::Click(form.get(), form->bNullEsemeny); }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0] == "bNullEsemenyClick wrote through a null pointer" + at ||
                texts[0] == "bNullEsemenyClick used OnClick through a null pointer" + at)
        << texts[0];
    EXPECT_EQ(form->Szamlalo, 0);
  }
}

// A component freed in one handler and used in a later one: its memory is still held back.
TEST(Faults, ComponentFreedInAnEarlierHandlerIsTheErrorBoxAtTheUse) {
  auto form = ui::Open<TfHibak>();
  const std::string expected =
      "bHasznalClick used a component after it was freed, at " + LineOf("freed later") + ".";
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(ui::AnswerBoxes([&] { ui::Click(form.get(), form->bFelszabadit); }).empty());
    EXPECT_EQ(Texts(ui::AnswerBoxes([&] { ui::Click(form.get(), form->bHasznal); })),
              std::vector<std::string>{expected});
    const int before = form->Szamlalo;
    ui::Click(form.get(), form->bSzamlal);
    EXPECT_EQ(form->Szamlalo, before + 1);
  }
}

// A recursion without end in the handler runs the stack out: the box names a line of the function
// that recursed, whichever of its instructions found the stack gone (its frame, a local, the call).
TEST(Faults, StackRunOutIsTheErrorBoxAtTheRecursionsLine) {
  auto form = ui::Open<TfHibak>();
  const std::string start = LineOf("stack");
  const int first = std::stoi(start.substr(start.find(':') + 1));
  for (int time = 0; time < 2; ++time) {
    const auto texts = Texts(ui::AnswerBoxes([&] { ui::Click(form.get(), form->bMely); }));
    ASSERT_EQ(texts.size(), 1u);
    const std::string prefix =
        "bMelyClick ran out of stack: a function calls itself without end, at uHibak.cpp:";
    ASSERT_EQ(texts[0].substr(0, prefix.size()), prefix);
    const int line = std::stoi(texts[0].substr(prefix.size()));
    EXPECT_GE(line, first);
    EXPECT_LE(line, first + 5);
    const int before = form->Szamlalo;
    ui::Click(form.get(), form->bSzamlal);
    EXPECT_EQ(form->Szamlalo, before + 1);
  }
}

// A fault leaves the handler as an exception does: what it did stays done, its locals are
// cleaned up, the rest is not done.
TEST(Faults, LeaveTheHandlersWorkHalfDoneAndItsLocalsCleanedUp) {
  auto form = ui::Open<TfHibak>();
  ui::AnswerBoxes([&] { ui::Click(form.get(), form->bFelig); });
  EXPECT_EQ(std::string(form->lKimenet->Caption), "félig");
  EXPECT_EQ(form->Rendrakok, 1);
}

// The event log shows the box under the line of the event whose handler faulted.
TEST(Faults, AreLoggedUnderTheEventsLine) {
  ui::EventLog log;
  auto form = ui::Open<TfHibak>();
  log.Take();
  ui::AnswerBoxes([&] { ui::Click(form.get(), form->bNulla); });
  const std::string box = "bNullaClick divided an integer by zero, at " + LineOf("zero division");
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{"bNulla.OnClick -> bNullaClick",
                                      "  error box \"" + box + ".\" opens", "  error box closes"}));
}

// Through OnChange, a bounded recursion runs to its end, however deep; one without end is
// stopped before the stack runs out, in one box and a few lines of the log.
TEST(Recursion, OfTenThousandThroughOnChangeRunsToItsEnd) {
  auto form = ui::Open<TfHibak>();
  form->Hatra = 10000;
  const auto boxes = ui::AnswerBoxes([&] { form->eVisszaszamol->Text = "indul"; });
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->Hatra, 0);
  EXPECT_EQ(std::string(form->eVisszaszamol->Text), "0");
}

TEST(Recursion, ThatGrowsItsFieldTo200RunsToItsEnd) {
  auto form = ui::Open<TfHibak>();
  const auto boxes = ui::AnswerBoxes([&] { form->eHosszabbodik->Text = "a"; });
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(std::string(form->eHosszabbodik->Text), std::string(200, 'a'));
}

TEST(Recursion, WithoutEndIsStoppedInOneBoxAndAFewLinesOfTheLog) {
  ui::EventLog log;
  auto form = ui::Open<TfHibak>();
  log.Take();
  const auto texts = Texts(ui::AnswerBoxes([&] { form->eVegtelen->Text = "indul"; }));
  ASSERT_EQ(texts.size(), 1u);
  const std::string prefix =
      "eVegtelen.OnChange raises itself again and again: its handler was stopped ";
  ASSERT_EQ(texts[0].substr(0, prefix.size()), prefix);
  const int depth = std::stoi(texts[0].substr(prefix.size()));
  EXPECT_GT(depth, 10000);
  EXPECT_EQ(texts[0], prefix + std::to_string(depth) + " calls deep.");
  const auto grouped = [](std::string digits) {
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
      digits.insert(std::size_t(at), " ");
    return digits;
  };
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{
                "eVegtelen.OnChange -> eVegtelenChange",
                "  eVegtelen.OnChange -> eVegtelenChange",
                "    eVegtelen.OnChange -> eVegtelenChange",
                "      error box \"" + texts[0] + "\" opens",
                "      error box closes",
                "      ... eVegtelen went " + grouped(std::to_string(depth - 3)) +
                    " calls deeper, not shown: " + grouped(std::to_string(depth)) + " deep in all",
            }));
}

// A control made without a parent is not shown; the log says so as its window opens.
TEST(NoParent, IsNotShownAndTheLogSaysSo) {
  ui::EventLog log;
  TButton* lonely = nullptr;
  auto form = ui::Open<TfHibak>([&lonely](TfHibak& f) {
    lonely = new TButton(&f);
    lonely->Name = "bMaganyos";
  });
  EXPECT_FALSE(ui::Widget(lonely)->isVisible());
  const std::vector<std::string> lines = log.Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "bMaganyos has no parent: it is not shown"),
            lines.end());
}

}  // namespace
