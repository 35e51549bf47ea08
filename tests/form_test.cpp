/*
 * Tests of the forms layer as it runs over Qt: the application title taken from a program path, a
 * form's outer bounds against its client area and where it opens on the screen, its caption, font
 * and face colour, first focus by tab order, error and message boxes, the platform chosen at
 * start, and the routing of keys and mouse moves. Each test opens its form through ui::Open, which
 * hands back an owning pointer, and checks the Qt widget behind a control through ui::Widget.
 * Boxes are caught and answered by ui::AnswerBoxes around the action that raises them, so no test
 * waits on a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <stdexcept>
#include <vector>

#include <forms/application.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/panel.h>
#include <forms/shape.h>

#include "tests/support/ui.h"

using namespace forms;

TEST(ApplicationTitle, KeepsTheFirstLetterAndLowersTheRest) {
  // Each path gives the title: the directory and a ".exe" ending are dropped, the first letter
  // keeps its case and the rest are lowered; "dir.d/ballGame" shows that a dot in a directory is
  // not taken as an ending.
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/bin/piclist", "piclist"},    {"PicList", "Piclist"},
      {"build/bin/SKETCHER", "Sketcher"}, {"./Calc.exe", "Calc"},
      {"dir.d/ballGame", "ballgame"},     {"x", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

namespace {

// A plain form with designed bounds and a caption outside ASCII, shared by the tests that need
// only a window.
class TitledForm : public TForm {
 public:
  TitledForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Eszközök – próba";
  }
};

}  // namespace

TEST(Form, DesignedBoundsAreTheOuterFrameAroundTheClientArea) {
  auto form = ui::Open<TitledForm>();
  // The frame is 8 pixels wide (696 - 688) and 27 tall (480 - 453); setting ClientWidth to 100
  // keeps that frame, giving a Width of 108.
  form->SetBounds(249, 273, 696, 480);
  EXPECT_EQ(form->ClientWidth, 688);
  EXPECT_EQ(form->ClientHeight, 453);
  EXPECT_EQ(ui::Widget(form.get())->size(), QSize(688, 453));
  EXPECT_EQ(form->Width, 696);
  EXPECT_EQ(form->Height, 480);
  form->ClientWidth = 100;
  EXPECT_EQ(form->Width, 108);
}

// The tests' screen is 1920 × 1080.
TEST(Form, OpensAtItsDesignedPlaceUnlessThatReachesPastTheScreenThenJustOnIt) {
  ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
  // A form keeps its designed place if it fits, else moves just far enough onto the screen: 1300 +
  // 696 reaches past 1920, so it opens at 1920 - 696 = 1224; 700 + 480 reaches past 1080, giving
  // 600; a negative place becomes 0; a form larger than the screen opens at 0,0. Its size never
  // changes.
  const struct {
    QRect designed;
    QPoint opens;
  } cases[] = {
      {{249, 273, 696, 480}, {249, 273}},    {{0, 0, 1920, 1080}, {0, 0}},
      {{1300, 100, 696, 480}, {1224, 100}},  {{100, 700, 696, 480}, {100, 600}},
      {{1800, 1000, 300, 200}, {1620, 880}}, {{-50, -10, 300, 200}, {0, 0}},
      {{100, 100, 2000, 1200}, {0, 0}},      {{-30, 500, 2000, 300}, {0, 500}},
  };
  for (const auto& c : cases) {
    const QRect& d = c.designed;
    auto form = ui::Open<TitledForm>(
        [&](TitledForm& f) { f.SetBounds(d.x(), d.y(), d.width(), d.height()); });
    EXPECT_EQ(QPoint(form->Left, form->Top), c.opens) << d.x() << "," << d.y();
    EXPECT_EQ(ui::Widget(form.get())->pos(), c.opens);
    EXPECT_EQ(QSize(form->Width, form->Height), d.size());
    // Once open, the program places it where it likes.
    form->Left = -40;
    EXPECT_EQ(form->Left, -40);
  }
}

TEST(Form, CaptionReachesTheWindowTitleUnchanged) {
  auto form = ui::Open<TitledForm>();
  // The UTF-8 caption must arrive unchanged both on the widget and on the native window's title.
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), QString::fromUtf8("Eszközök – próba"));
  EXPECT_EQ(ui::Widget(form.get())->windowHandle()->title(), QString::fromUtf8("Eszközök – próba"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
}

TEST(Form, CommonLookIsButtonFaceAndTheSansSerifAtElevenPixels) {
  auto form = ui::Open<TitledForm>();
  QWidget* w = ui::Widget(form.get());
  EXPECT_EQ(w->font().pixelSize(), 11);
  // Any of three sans-serif families passes; only the pixel size is exact.
  const QString family = QFontInfo(w->font()).family();
  EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans" || family == "MS Sans Serif")
      << family.toStdString();
  const QImage shot = ui::Grab(form.get());
  // TitledForm has no controls, so this point shows the bare form face.
  EXPECT_EQ(shot.pixelColor(250, 150), ui::Color(clBtnFace));
}

namespace {

// Three fields in a row, a button, and a panel holding a fourth field.
class FocusForm : public TForm {
 public:
  // Fields sit at x 10, 110 and 210; Inner lies in the panel, not directly on the form, so it can
  // take focus only through the panel.
  FocusForm() {
    SetBounds(10, 10, 400, 200);
    Caption = "Mezők";
    for (int i = 0; i < 3; ++i) {
      Fields[i] = new TEdit(this);
      Fields[i]->Parent = this;
      Fields[i]->SetBounds(10 + 100 * i, 10, 90, 21);
    }
    Button = new TButton(this);
    Button->Parent = this;
    Button->SetBounds(10, 40, 75, 25);
    Box = new TPanel(this);
    Box->Parent = this;
    Box->SetBounds(10, 80, 300, 60);
    Inner = new TEdit(this);
    Inner->Parent = Box;
    Inner->SetBounds(10, 10, 90, 21);
  }

  TEdit* Fields[3];
  TButton* Button;
  TPanel* Box;
  TEdit* Inner;
};

}  // namespace

TEST(Form, FirstShownGivesTheFocusToTheFirstControlInTabOrderThatCanTakeIt) {
  // Each case rearranges the form before it opens and names the control that must then hold the
  // focus; a hidden or disabled field is passed over, and a panel put first hands the focus to the
  // field inside it.
  const struct {
    const char* setup;
    std::function<void(FocusForm*)> arrange;
    std::function<TWinControl*(FocusForm*)> focused;
  } cases[] = {
      {"as made", [](FocusForm*) {}, [](FocusForm* f) { return f->Fields[0]; }},
      {"the last field put first", [](FocusForm* f) { f->Fields[2]->TabOrder = 0; },
       [](FocusForm* f) { return f->Fields[2]; }},
      {"the first hidden", [](FocusForm* f) { f->Fields[0]->Visible = false; },
       [](FocusForm* f) { return f->Fields[1]; }},
      {"the first disabled", [](FocusForm* f) { f->Fields[0]->Enabled = false; },
       [](FocusForm* f) { return f->Fields[1]; }},
      {"a panel first", [](FocusForm* f) { f->Box->TabOrder = 0; },
       [](FocusForm* f) { return f->Inner; }},
      {"the button first", [](FocusForm* f) { f->Button->TabOrder = 0; },
       [](FocusForm* f) { return f->Button; }},
  };
  for (const auto& c : cases) {
    // arrange runs inside ui::Open, before the window is first shown, so its changes govern the
    // first focus.
    auto form = ui::Open<FocusForm>([&](FocusForm& f) { c.arrange(&f); });
    EXPECT_EQ(QApplication::focusWidget(), ui::Widget(c.focused(form.get()))) << c.setup;
  }
}

namespace {

class FailingForm : public TForm {
 public:
  FailingForm() {
    SetBounds(0, 0, 200, 100);
    Caption = "Hibás";
    // The creation handler always throws, to check that the error is reported rather than ending
    // the open.
    OnCreate = [](TObject*) { throw std::runtime_error("Nem sikerült"); };
  }
};

}  // namespace

TEST(ErrorBox, ExceptionInCreationHandlerIsReportedAndTheWindowStillOpens) {
  std::unique_ptr<FailingForm> form;
  const auto boxes = ui::AnswerBoxes([&] { form = ui::Open<FailingForm>(); });
  ASSERT_EQ(boxes.size(), 1u);
  // The box adds a full stop to the exception's text, is Critical with one OK button, and is
  // titled with the application title, which for this test program is "form_test".
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Nem sikerült."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].buttonText, "OK");
  EXPECT_EQ(boxes[0].title, QString::fromStdString(ApplicationTitle()));
  EXPECT_EQ(boxes[0].title, "form_test");
  EXPECT_TRUE(ui::Widget(form.get())->isVisible());
}

TEST(MessageBox, ShowsTheTextWithNoIconAndOneOkButton) {
  const auto boxes = ui::AnswerBoxes([] { ShowMessage("Gratulálok, nyertél!"); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Gratulálok, nyertél!"));
  // A plain message has no icon, unlike the Critical error box.
  EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].buttonText, "OK");
}

// A box is transient for the program's active form, or for its main form while another
// program's window is active, and wide enough for its title beside the caption buttons.
TEST(MessageBox, BelongsToTheActiveFormElseTheMainFormAndShowsItsWholeTitle) {
  auto main = ui::Open<TitledForm>();
  const ui::MainForm scope(main.get());
  // Opening a second form makes it active, so the box must belong to it rather than to the main
  // form.
  auto other = ui::Open<TitledForm>();
  auto boxes = ui::AnswerBoxes([] { ShowMessage("x"); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].parent, ui::Widget(other.get()));
  // 120 pixels is the room left beside the title for the caption buttons.
  EXPECT_GE(boxes[0].width,
            QFontMetrics(QApplication::font()).horizontalAdvance("form_test") + 120);

  // Another program's window has the keyboard: no form of this one is active.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  boxes = ui::AnswerBoxes([] { ShowMessage("x"); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].parent, ui::Widget(main.get()));
}

// Where the user chose no platform, a Wayland desktop with an X display too starts on X11,
// where windows open at their designed places, and on Wayland where X11 cannot start; the
// user's choice stands.
TEST(Application, PrefersX11ThenWaylandBesideWaylandUnlessThePlatformIsChosen) {
  // A nullptr environment value means the variable is unset; an expected nullptr means no platform
  // is preferred.
  struct Case {
    const char* wayland;
    const char* session;
    const char* display;
    const char* chosen;
    std::vector<const char*> args;
    const char* expected;
  };
  const Case cases[] = {
      {"wayland-0", nullptr, ":0", nullptr, {"prog"}, "xcb;wayland"},
      {nullptr, "wayland", ":0", nullptr, {"prog"}, "xcb;wayland"},
      {"wayland-0", nullptr, nullptr, nullptr, {"prog"}, nullptr},
      {nullptr, "x11", ":0", nullptr, {"prog"}, nullptr},
      {"wayland-0", nullptr, ":0", "wayland", {"prog"}, nullptr},
      {"wayland-0", nullptr, ":0", nullptr, {"prog", "-platform", "wayland"}, nullptr},
  };
  // QT_QPA_PLATFORM is saved and put back at the end, since the cases overwrite it; the other
  // three variables are left unset.
  const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
  auto set = [](const char* name, const char* value) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  };
  for (const Case& c : cases) {
    set("WAYLAND_DISPLAY", c.wayland);
    set("XDG_SESSION_TYPE", c.session);
    set("DISPLAY", c.display);
    set("QT_QPA_PLATFORM", c.chosen);
    std::vector<char*> argv;
    for (const char* a : c.args)
      argv.push_back(const_cast<char*>(a));
    // The preference depends on the environment and on argv, so a "-platform" argument counts as
    // the user's choice as much as QT_QPA_PLATFORM does.
    const char* chosen = ui::PlatformToPrefer(int(argv.size()), argv.data());
    EXPECT_STREQ(chosen, c.expected)
        << (c.wayland ? c.wayland : "") << " " << (c.session ? c.session : "") << " "
        << (c.display ? c.display : "") << " " << c.args.size();
  }
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("XDG_SESSION_TYPE");
  qunsetenv("DISPLAY");
  qputenv("QT_QPA_PLATFORM", saved);
}

namespace {

// A form with one shape, and nothing that takes the focus, recording the mouse and keyboard
// events that reach each of them.
class PointerForm : public TForm {
 public:
  PointerForm() {
    // The shape covers 10..49 by 10..39; nothing here takes focus, so keys go to the form itself.
    SetBounds(20, 20, 308, 227);
    Caption = "Alakzat";
    Box = new TShape(this);
    Box->Parent = this;
    Box->SetBounds(10, 10, 40, 30);
    OnMouseMove = [this](TObject*, TShiftState, int x, int y) { FormMoves.push_back({x, y}); };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      FormUps.push_back({x, y});
    };
    Box->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { BoxMoves.push_back({x, y}); };
    OnKeyDown = [this](TObject*, Word& key, TShiftState) { Keys.push_back(key); };
  }

  TShape* Box;
  std::vector<TPoint> FormMoves, FormUps, BoxMoves;
  std::vector<Word> Keys;
};

}  // namespace

TEST(Keyboard, FormWithNoFocusableControlGetsThePressesAndTheirAutoRepeat) {
  auto form = ui::Open<PointerForm>();
  ui::HoldKey(form.get(), Qt::Key_Left, 3);
  ui::Key(form.get(), Qt::Key_Right);
  ui::Key(form.get(), Qt::Key_A);
  // The codes are 37 for Left, 39 for Right and 65 for A; the four 37s show each repeat of the
  // held key reaching OnKeyDown.
  EXPECT_EQ(form->Keys, (std::vector<Word>{37, 37, 37, 37, 39, 65}));
}

TEST(MouseCapture, ShapeUnderThePointerTakesItsMovesUnlessTheFormHoldsTheCapture) {
  auto form = ui::Open<PointerForm>();
  ui::Move(form.get(), {20, 15});
  ui::Move(form.get(), {100, 100});
  // 20,15 lies inside the shape and arrives in its own coordinates, 20 - 10 and 15 - 10; 100,100
  // lies outside it and goes to the form.
  EXPECT_EQ(form->BoxMoves, (std::vector<TPoint>{{10, 5}}));
  EXPECT_EQ(form->FormMoves, (std::vector<TPoint>{{100, 100}}));

  form->MouseCapture = true;
  EXPECT_TRUE(form->MouseCapture);
  // Though 25,30 is inside the shape, the form holds the capture and takes the move.
  ui::Move(form.get(), {25, 30});
  EXPECT_EQ(form->BoxMoves.size(), 1u);
  EXPECT_EQ(form->FormMoves, (std::vector<TPoint>{{100, 100}, {25, 30}}));
  // The capture is the layer's own routing: the pointer is never grabbed.
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(MouseCapture, WhileAButtonIsHeldMovesOutsideTheWindowReachTheForm) {
  auto form = ui::Open<PointerForm>();
  form->MouseCapture = true;
  form->FormMoves.clear();
  const int w = form->ClientWidth, h = form->ClientHeight;

  // The press at 20,20 is inside the shape, yet with the capture held no move reaches the shape.
  ui::Press(form.get(), {20, 20});
  ui::Move(form.get(), {-15, -7});
  ui::Move(form.get(), {w + 25, h + 9});
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  ui::Release(form.get(), {w + 25, h + 9});

  // Earlier moves may be recorded, so only the last two are checked: points left of and above the
  // window arrive negative, and those past its size arrive unclamped.
  ASSERT_GE(form->FormMoves.size(), 2u);
  EXPECT_EQ(form->FormMoves[form->FormMoves.size() - 2], Point(-15, -7));
  EXPECT_EQ(form->FormMoves.back(), Point(w + 25, h + 9));
  EXPECT_EQ(form->FormUps, (std::vector<TPoint>{{w + 25, h + 9}}));
  EXPECT_TRUE(form->BoxMoves.empty());
}
