/*
 * Tests what the forms library shows through Qt's accessibility interfaces: names, roles, states,
 * actions, relations, text interfaces and the events a screen reader would receive. Each test
 * opens a form through ui::Open and drives it with the ui helpers for clicks, keys and typing. The
 * forms are either the example programs' forms or small local forms built in code. Heard records
 * accessibility events through ui::ListenAsAScreenReader while it is in scope. Its News keeps only
 * shown notifications, while Take returns every event; both first run the event loop.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>

#include "tests/support/ui.h"
#include "uProg1.h"
#include "uProg4.h"
#include "uProg5.h"
#include "uRajzolo.h"

using namespace forms;

// gtest finds PrintTo through argument-dependent lookup, so it must live in Qt's namespace to
// print QString values.
QT_BEGIN_NAMESPACE
// Texts as they read, in a failure's message.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// One control of each kind that carries a text, as a screen reader meets them.
class TfKinds : public TForm {
 public:
  TfKinds() {
    SetBounds(100, 100, 300, 200);
    Caption = "Vezérlők";
    pPanel = new TPanel(this);
    pPanel->Parent = this;
    pPanel->SetBounds(0, 0, 292, 40);
    pPanel->Caption = "Eszköztár";
    sbEszkoz = new TSpeedButton(this);
    sbEszkoz->Parent = pPanel;
    sbEszkoz->SetBounds(8, 4, 30, 30);
    sbEszkoz->GroupIndex = 1;
    // The glyph is a blank 20 by 20 bitmap owned by the form, not by the button.
    sbEszkoz->Glyph = bmKep = new TBitmap(this);
    bmKep->Width = 20;
    bmKep->Height = 20;
    sbEszkoz->Hint = "Ceruza";
    // Counts presses that reach OnClick, so tests can tell whether an action or a click went
    // through.
    sbEszkoz->OnClick = [this](TObject*) { ++clicks; };
    sbMasik = new TSpeedButton(this);
    sbMasik->Parent = pPanel;
    sbMasik->SetBounds(40, 4, 30, 30);
    sbMasik->GroupIndex = 1;
    // Down takes effect only because GroupIndex was set first, so sbEszkoz starts up and sbMasik
    // down.
    sbMasik->Down = true;
    sbMasik->Hint = "Vonal";
    bGomb = new TButton(this);
    bGomb->Parent = this;
    bGomb->SetBounds(8, 60, 75, 25);
    bGomb->Caption = "Kilépés";
    lCimke = new TLabel(this);
    lCimke->Parent = this;
    lCimke->SetBounds(8, 100, 60, 13);
    lCimke->Caption = "Árvíztűrő";
  }

  TPanel* pPanel;
  TSpeedButton* sbEszkoz;
  TSpeedButton* sbMasik;
  int clicks = 0;
  TBitmap* bmKep;
  TButton* bGomb;
  TLabel* lCimke;
};

// The accessible name, which is the text a screen reader speaks for the control.
QString Name(const TControl* control) {
  return ui::Accessible(control)->text(QAccessible::Name);
}

}  // namespace

TEST(Accessibility, WindowsAndControlsAreNamedByTheirCaptionOrText) {
  auto form = ui::Open<TfKinds>();
  EXPECT_EQ(Name(form.get()), "Vezérlők");
  EXPECT_EQ(Name(form->pPanel), "Eszköztár");
  EXPECT_EQ(Name(form->sbEszkoz), "Ceruza");
  EXPECT_EQ(ui::Accessible(form->bGomb)->role(), QAccessible::Button);
  EXPECT_EQ(Name(form->bGomb), "Kilépés");
  EXPECT_EQ(Name(form->lCimke), "Árvíztűrő");

  // A screen reader walking down from the window meets the label, which the window paints.
  QAccessibleInterface* window = ui::Accessible(form.get());
  QAccessibleInterface* label = ui::Accessible(form->lCimke);
  EXPECT_EQ(label->role(), QAccessible::StaticText);
  EXPECT_EQ(label->parent(), window);
  const int at = window->indexOfChild(label);
  ASSERT_GE(at, 0);
  EXPECT_EQ(window->child(at), label);
  // Both rect() and childAt use screen coordinates, so the centre of the label's rect must hit the
  // label itself.
  const QPoint middle = label->rect().center();
  EXPECT_EQ(window->childAt(middle.x(), middle.y()), label);
  const QPoint onButton = ui::Accessible(form->bGomb)->rect().center();
  EXPECT_EQ(window->childAt(onButton.x(), onButton.y()), ui::Accessible(form->bGomb));

  // Names follow the captions a program changes at run time.
  form->Caption = "Új cím";
  // An empty caption must give an empty name, not the old one.
  form->pPanel->Caption = "";
  form->bGomb->Caption = "Vissza";
  form->lCimke->Caption = "10, 20";
  EXPECT_EQ(Name(form.get()), "Új cím");
  EXPECT_EQ(Name(form->pPanel), "");
  EXPECT_EQ(Name(form->bGomb), "Vissza");
  EXPECT_EQ(Name(form->lCimke), "10, 20");
}

TEST(Accessibility, FormsAreWindowsAndPanelsPanes) {
  auto form = ui::Open<TfKinds>();
  EXPECT_EQ(ui::Accessible(form.get())->role(), QAccessible::Window);
  EXPECT_EQ(ui::Accessible(form->pPanel)->role(), QAccessible::Pane);
  EXPECT_EQ(ui::Accessible(form->pPanel)->parent(), ui::Accessible(form.get()));
}

TEST(Accessibility, SpeedButtonsArePressedThroughTheirActionAsByAClick) {
  auto form = ui::Open<TfKinds>();
  QAccessibleActionInterface* action = ui::Accessible(form->sbEszkoz)->actionInterface();
  ASSERT_NE(action, nullptr);
  const QString press = QAccessibleActionInterface::pressAction();
  // Press is the only action offered.
  EXPECT_EQ(action->actionNames(), QStringList{press});
  // In the first round, sbEszkoz goes down and sbMasik up; in the second, sbEszkoz is pressed
  // while already down.
  for (int round = 1; round <= 2; ++round) {
    action->doAction(press);
    EXPECT_EQ(form->clicks, round) << "pressing the one already down still clicks it";
    EXPECT_TRUE(form->sbEszkoz->Down);
    EXPECT_FALSE(form->sbMasik->Down);
    EXPECT_TRUE(ui::Accessible(form->sbEszkoz)->state().checked);
    EXPECT_FALSE(ui::Accessible(form->sbMasik)->state().checked);
  }

  // Disabled, itself or its whole window, it offers nothing and takes no press.
  for (TControl* off :
       {static_cast<TControl*>(form->sbEszkoz), static_cast<TControl*>(form->pPanel)}) {
    // Disabling the panel disables the buttons on it too.
    off->Enabled = false;
    EXPECT_TRUE(action->actionNames().isEmpty());
    // sbMasik has no OnClick, so the count can rise past 2 only if the disabled sbEszkoz takes a
    // press.
    ui::Accessible(form->sbMasik)->actionInterface()->doAction(press);
    action->doAction(press);
    off->Enabled = true;
  }
  EXPECT_EQ(form->clicks, 2);
  // Labels do nothing.
  EXPECT_EQ(ui::Accessible(form->lCimke)->actionInterface(), nullptr);
}

TEST(Accessibility, ButtonsReportWhetherTheyAreEnabledAndDown) {
  auto form = ui::Open<TfKinds>();
  for (TControl* button :
       {static_cast<TControl*>(form->bGomb), static_cast<TControl*>(form->sbEszkoz)}) {
    EXPECT_FALSE(ui::Accessible(button)->state().disabled);
    button->Enabled = false;
    EXPECT_TRUE(ui::Accessible(button)->state().disabled);
    button->Enabled = true;
    EXPECT_FALSE(ui::Accessible(button)->state().disabled);
  }
  // sbMasik is the group's button that is down, so sbEszkoz starts unchecked until a mouse click
  // moves the choice to it.
  EXPECT_FALSE(ui::Accessible(form->sbEszkoz)->state().checked);
  ui::Click(form.get(), form->sbEszkoz);
  EXPECT_TRUE(form->sbEszkoz->Down);
  EXPECT_TRUE(ui::Accessible(form->sbEszkoz)->state().checked);
}

TEST(Accessibility, TheDrawingProgramsToolButtonsSayWhichToolTheyChoose) {
  auto form = ui::Open<TfRajzolo>();
  EXPECT_EQ(Name(form.get()), "Rajzolóprogram");
  EXPECT_FALSE(Name(form->sbVonal).isEmpty());
  EXPECT_FALSE(Name(form->sbSzabadkezi).isEmpty());
  EXPECT_NE(Name(form->sbVonal), Name(form->sbSzabadkezi));
  EXPECT_TRUE(ui::Accessible(form->sbSzabadkezi)->state().checked);
  EXPECT_FALSE(ui::Accessible(form->sbVonal)->state().checked);

  // Switched to the line tool through the action, the next stroke is a straight line.
  ui::Accessible(form->sbVonal)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form->sbVonal->Down);
  EXPECT_FALSE(form->sbSzabadkezi->Down);
  // Presses at (100, 100), moves to (200, 300) and then to (300, 100), and releases there. The
  // kept line runs along y = 100 through (200, 100).
  ui::Drag(form.get(), {100, 100}, {{200, 300}, {300, 100}});
  TCanvas& picture = *form->Kep->Canvas;
  EXPECT_EQ(picture.Pixel(200, 100), clBlack) << "on the line from the press to the release";
  // (150, 200) lies on the rubber band drawn to (200, 300), since that band has a slope of 2.
  // White there shows that the band was erased.
  EXPECT_EQ(picture.Pixel(150, 200), clWhite) << "not on the path the pointer took";
}

TEST(Accessibility, EditFieldsGiveTheirTextAndListBoxesTheirRows) {
  auto echoes = ui::Open<TFoablak>();
  echoes->eForras->Text = "alma";
  EXPECT_EQ(ui::Accessible(echoes->eForras)->text(QAccessible::Value), "alma");
  EXPECT_EQ(ui::Accessible(echoes->eForras)->role(), QAccessible::EditableText);
  // Forras is the label whose FocusControl is eForras.
  EXPECT_EQ(Name(echoes->Forras), QString::fromUtf8("Forrás:"));

  auto lists = ui::Open<TfProg5>();
  QAccessibleInterface* list = ui::Accessible(lists->lbBal);
  ASSERT_EQ(list->role(), QAccessible::List);
  // FormCreate added five items to the left list.
  ASSERT_EQ(list->childCount(), 5);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1. elem");
  EXPECT_EQ(list->child(4)->text(QAccessible::Name), "5. elem");
  ui::Click(lists.get(), lists->bJobbra);
  // Nothing was selected, so the click moved nothing and GombAllitas then disabled >.
  EXPECT_TRUE(ui::Accessible(lists->bJobbra)->state().disabled);
}

namespace {

// The interface related to the control's by the relation, if exactly one is.
QAccessibleInterface* Related(const TControl* control, QAccessible::Relation relation) {
  // relations returns pairs of an interface and a relation. The relation is checked too, so a pair
  // of another kind counts as none.
  const auto related = ui::Accessible(control)->relations(relation);
  return related.size() == 1 && related[0].second == relation ? related[0].first : nullptr;
}

}  // namespace

TEST(Accessibility, FieldsAndListsAreNamedByTheLabelsThatDescribeThemAndRelatedToThem) {
  auto echoes = ui::Open<TFoablak>();
  const struct {
    TLabel* label;
    TControl* field;
    const char* name;
  } echoed[] = {
      {echoes->Forras, echoes->eForras, "Forrás:"},
      {echoes->Rogton, echoes->eRogton, "Rögtön:"},
      {echoes->Kilepes, echoes->eKilep, "Kilépésre:"},
      {echoes->Gombra, echoes->eGombra, "Gombra:"},
  };
  auto lists = ui::Open<TfProg5>();
  const struct {
    TLabel* label;
    TControl* field;
    const char* name;
  } listed[] = {
      {lists->Label1, lists->lbBal, "Bal lista"},
      {lists->Label2, lists->lbJobb, "Jobb lista"},
  };
  auto check = [](const auto& c) {
    // FocusControl ties each label to its field; the test checks that this gives the field its
    // name and both relations.
    EXPECT_EQ(static_cast<TControl*>(c.label->FocusControl), c.field) << c.name;
    EXPECT_EQ(Name(c.field), QString::fromUtf8(c.name));
    EXPECT_EQ(Related(c.field, QAccessible::Label), ui::Accessible(c.label)) << c.name;
    EXPECT_EQ(Related(c.label, QAccessible::Labelled), ui::Accessible(c.field)) << c.name;
  };
  for (const auto& c : echoed)
    check(c);
  for (const auto& c : listed)
    check(c);
  // The captions show as they are.
  EXPECT_EQ(std::string(echoes->Forras->Caption), "Forrás:");
  EXPECT_EQ(std::string(lists->Label1->Caption), "Bal lista");

  // The name follows the label's caption; a field no label describes has none.
  echoes->Forras->Caption = "&Forrás szövege:";
  EXPECT_EQ(Name(echoes->eForras), QString::fromUtf8("Forrás szövege:"));
  // Clearing FocusControl must remove the name and the relations in both directions.
  echoes->Forras->FocusControl = nullptr;
  EXPECT_EQ(Name(echoes->eForras), "");
  EXPECT_TRUE(ui::Accessible(echoes->eForras)->relations(QAccessible::Label).isEmpty());
  EXPECT_TRUE(ui::Accessible(echoes->Forras)->relations().isEmpty());
}

TEST(Accessibility, ListsSayWhetherSeveralRowsCanBeSelectedAndWhichAre) {
  auto lists = ui::Open<TfProg5>();
  QAccessibleInterface* list = ui::Accessible(lists->lbBal);
  EXPECT_TRUE(list->state().multiSelectable);
  lists->lbBal->MultiSelect = false;
  EXPECT_FALSE(list->state().multiSelectable);
  lists->lbBal->MultiSelect = true;

  // A plain click selects row 1; a Ctrl-click adds row 3 and makes it the current row.
  ui::ClickRow(lists.get(), lists->lbBal, 1);
  ui::ClickRow(lists.get(), lists->lbBal, 3, Qt::ControlModifier);
  for (int row = 0; row < 5; ++row) {
    QAccessibleInterface* item = list->child(row);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), row);
    EXPECT_EQ(item->state().selected, row == 1 || row == 3) << row;
    EXPECT_EQ(item->state().focused, row == 3) << row;
    const QPoint middle = item->rect().center();
    EXPECT_EQ(list->childAt(middle.x(), middle.y()), item) << row;
  }
  EXPECT_EQ(list->focusChild(), list->child(3));

  // Moved to the right list, the rows are gone from this one.
  ui::Click(lists.get(), lists->bJobbraMind);
  EXPECT_EQ(list->childCount(), 0);
  EXPECT_EQ(list->child(0), nullptr);
  EXPECT_EQ(ui::Accessible(lists->lbJobb)->childCount(), 5);
}

TEST(Accessibility, EditFieldsTextIsReadAndChangedAsTypingWould) {
  auto echoes = ui::Open<TFoablak>();
  ui::Type(echoes.get(), "alma");
  QAccessibleInterface* source = ui::Accessible(echoes->eForras);
  QAccessibleTextInterface* text = source->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 4);
  // text(1, 3) is the characters at offsets 1 and 2 of "alma", because the end is exclusive.
  EXPECT_EQ(text->text(1, 3), "lm");
  EXPECT_EQ(text->cursorPosition(), 4);
  EXPECT_TRUE(source->state().editable);
  const QRect first = text->characterRect(0), last = text->characterRect(3);
  EXPECT_LT(first.left(), last.left());
  EXPECT_EQ(text->offsetAtPoint(last.center()), 3);

  QAccessibleEditableTextInterface* editable = source->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  // Replaces the first character, so "alma" becomes "Őlma"; the Ő checks that non-ASCII text
  // survives the round trip.
  editable->replaceText(0, 1, QString::fromUtf8("Ő"));
  EXPECT_EQ(std::string(echoes->eForras->Text), "Őlma");
  editable->insertText(4, "fa");
  // Inserting "fa" at offset 4 gives "Őlmafa"; deleting offsets 1 to 2 then removes "l", which
  // leaves "Őmafa".
  editable->deleteText(1, 2);
  EXPECT_EQ(std::string(echoes->eForras->Text), "Őmafa");
  // Each change is the field's own, echoed at once.
  EXPECT_EQ(std::string(echoes->eRogton->Text), "Őmafa");
  // Sets selection 0 to offsets 1 to 3; reading it back must give the same pair and exactly one
  // selection.
  text->setSelection(0, 1, 3);
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
  EXPECT_EQ(text->selectionCount(), 1);
}

namespace {

// What the controls tell a screen reader while in scope, heard in its place.
class Heard {
 public:
  // One recorded event. Its role and name are copied when it arrives rather than read later.
  struct Event {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QObject* object;
  };

  Heard() {
    // The store is static because Record is passed as a plain function with no object. Emptying it
    // here keeps events from earlier tests out.
    events().clear();
    ui::ListenAsAScreenReader(&Record);
  }
  // Stops listening, so no later test records into the shared store unless it makes its own Heard.
  ~Heard() { ui::ListenAsAScreenReader(nullptr); }
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;

  // The notifications shown since the last call, once the event loop has turned.
  std::vector<QString> News() {
    // Runs the event loop first, so notifications queued for the next turn of the loop are
    // recorded before they are read.
    QCoreApplication::processEvents();
    std::vector<QString> news;
    // std::exchange empties the store, so each call sees only the events since the previous call.
    for (const Event& e : std::exchange(events(), {}))
      if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
        news.push_back(e.name);
    return news;
  }
  // The events of the kind since the last call, in order.
  std::vector<Event> Take() {
    QCoreApplication::processEvents();
    return std::exchange(events(), {});
  }

 private:
  static std::vector<Event>& events() {
    static std::vector<Event> all;
    return all;
  }
  static void Record(QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    // An event without an interface is kept with NoRole and an empty name.
    events().push_back({e->type(), iface ? iface->role() : QAccessible::NoRole,
                        iface ? iface->text(QAccessible::Name) : QString(), e->object()});
  }
};

QString Description(const TControl* control) {
  return ui::Accessible(control)->text(QAccessible::Description);
}

// Looks up text in the forms context; n fills %n and picks the plural form, as in "%n items" with
// n = 5.
QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("forms", text, nullptr, n);
}

// Controls that show words and controls that show none, each with a Hint.
class TfHints : public TForm {
 public:
  TfHints() {
    SetBounds(100, 100, 300, 300);
    Caption = "Súgók";
    bGomb = new TButton(this);
    bGomb->Parent = this;
    bGomb->SetBounds(8, 8, 65, 25);
    bGomb->Caption = ">";
    bGomb->Hint = "Jobbra visz";
    bUres = new TButton(this);
    bUres->Parent = this;
    bUres->SetBounds(80, 8, 65, 25);
    // bUres has a Hint but no caption.
    bUres->Hint = "Semmi";
    lbLista = new TListBox(this);
    lbLista->Parent = this;
    lbLista->SetBounds(8, 40, 120, 80);
    lbLista->Hint = "Gyümölcsök";
    Kep = new TImage(this);
    Kep->Parent = this;
    Kep->SetBounds(140, 40, 100, 100);
    Kep->Hint = "Rajzlap";
    eMezo = new TEdit(this);
    eMezo->Parent = this;
    // eMezo has neither a caption nor a Hint, so it has neither a name nor a description.
    eMezo->SetBounds(8, 150, 120, 21);
  }

  TButton* bGomb;
  TButton* bUres;
  TListBox* lbLista;
  TImage* Kep;
  TEdit* eMezo;
};

}  // namespace

TEST(Accessibility, AHintNamesAControlThatShowsNoWordsAndDescribesOneThatDoes) {
  auto form = ui::Open<TfHints>();
  auto lists = ui::Open<TfProg5>();
  auto sketcher = ui::Open<TfRajzolo>();
  // Each row gives a control with its expected role, name and description; an empty string means
  // none.
  const struct {
    TControl* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
  } cases[] = {
      {form->bGomb, QAccessible::Button, ">", "Jobbra visz"},
      {form->bUres, QAccessible::Button, "Semmi", ""},
      {form->lbLista, QAccessible::List, "Gyümölcsök", ""},
      {form->Kep, QAccessible::Graphic, "Rajzlap", ""},
      {form->eMezo, QAccessible::EditableText, "", ""},
      // What the programs say of their wordless controls.
      {lists->bJobbra, QAccessible::Button, ">", "A kijelölt elemeket a jobb listába viszi"},
      {lists->bJobbraMind, QAccessible::Button, ">>", "Minden elemet a jobb listába visz"},
      {lists->bBalra, QAccessible::Button, "<", "A kijelölt elemeket a bal listába viszi"},
      {lists->bBalraMind, QAccessible::Button, "<<", "Minden elemet a bal listába visz"},
      {lists->bBezar, QAccessible::Button, "Bezár", ""},
      {sketcher->Kep, QAccessible::Graphic, "Rajzlap", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::Accessible(c.control)->role(), c.role) << c.name;
    EXPECT_EQ(Name(c.control), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(Description(c.control), QString::fromUtf8(c.description)) << c.name;
  }
}

TEST(Accessibility, AHintDoesNotShowAndItsChangeIsTold) {
  auto form = ui::Open<TfHints>();
  EXPECT_EQ(std::string(form->bGomb->Caption), ">");
  // The Hint was set in the constructor, yet the widget's tool tip stays empty.
  EXPECT_EQ(ui::Widget(form->bGomb)->toolTip(), "");

  Heard heard;
  form->bGomb->Hint = "Balra visz";
  EXPECT_EQ(Description(form->bGomb), "Balra visz");
  // Take runs the event loop, so the DescriptionChanged event for bGomb's widget must be among the
  // events returned.
  const auto told = heard.Take();
  EXPECT_TRUE(std::ranges::any_of(told, [&](const Heard::Event& e) {
    return e.type == QAccessible::DescriptionChanged && e.object == ui::Widget(form->bGomb);
  }));
}

TEST(Accessibility, ButtonsArePressedThroughTheirActionAndStripTheirShortcutMark) {
  auto form = ui::Open<TFoablak>();
  QAccessibleInterface* gomb = ui::Accessible(form->bGomb);
  // The typed text goes to eForras, and the press through the action must copy it into eGombra.
  ui::Type(form.get(), "alma");
  ASSERT_NE(gomb->actionInterface(), nullptr);
  gomb->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(std::string(form->eGombra->Text), "alma");
  // The & before G is a shortcut mark and is dropped; && stands for one literal ampersand.
  form->bGomb->Caption = "&Gomb && más";
  EXPECT_EQ(Name(form->bGomb), "Gomb & más");
  form->bGomb->Enabled = false;
  // A press that went through would now put "körte" into eGombra.
  form->eForras->Text = "körte";
  gomb->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(std::string(form->eGombra->Text), "alma") << "a disabled button does nothing";
}

TEST(Accessibility, ToolButtonsOfAGroupAreRadioButtonsThatTellEachChangeOfTheirState) {
  auto form = ui::Open<TfKinds>();
  EXPECT_EQ(ui::Accessible(form->sbEszkoz)->role(), QAccessible::RadioButton);
  // With GroupIndex 0 the same button is a plain push button; setting 1 again restores the radio
  // role.
  form->sbEszkoz->GroupIndex = 0;
  EXPECT_EQ(ui::Accessible(form->sbEszkoz)->role(), QAccessible::Button);
  form->sbEszkoz->GroupIndex = 1;

  Heard heard;
  ui::Click(form.get(), form->sbEszkoz);
  auto changed = [&] {
    std::vector<QString> names;
    for (const Heard::Event& e : heard.Take())
      if (e.type == QAccessible::StateChanged && e.role == QAccessible::RadioButton)
        names.push_back(e.name);
    return names;
  };
  // Both group members report a change: sbEszkoz, named by its Hint "Ceruza", comes before
  // sbMasik, named "Vonal".
  EXPECT_EQ(changed(), (std::vector<QString>{"Ceruza", "Vonal"})) << "one down, the other up";
  ui::Click(form.get(), form->sbEszkoz);
  EXPECT_EQ(changed(), std::vector<QString>{}) << "pressed again, nothing changes";
}

TEST(Accessibility, ChangesAwayFromTheFocusAreToldAsTheFormsNotification) {
  auto echoes = ui::Open<TFoablak>();
  Heard heard;
  // Each keystroke in eForras changes eRogton, away from the focus, so each key gives its own
  // notification.
  ui::Type(echoes.get(), "al");
  EXPECT_EQ(heard.News(), (std::vector<QString>{QString::fromUtf8("Rögtön: a"),
                                                QString::fromUtf8("Rögtön: al")}));
  // Leaving eForras fills the field labelled Kilépésre, and that change is told.
  ui::Key(echoes.get(), Qt::Key_Tab);
  EXPECT_EQ(heard.News(), std::vector<QString>{QString::fromUtf8("Kilépésre: al")})
      << "the field the focus went to changes itself only by the user";
  // Four more tabs take the focus through the remaining controls to bGomb.
  ui::Key(echoes.get(), Qt::Key_Tab);
  ui::Key(echoes.get(), Qt::Key_Tab);
  ui::Key(echoes.get(), Qt::Key_Tab);
  ui::Key(echoes.get(), Qt::Key_Tab);
  ASSERT_TRUE(echoes->bGomb->Focused());
  ui::Key(echoes.get(), Qt::Key_Space);
  EXPECT_EQ(heard.News(), std::vector<QString>{QString::fromUtf8("Gombra: al")});
  // Setting eForras from code changes both eForras and eRogton in the same turn of the loop, and
  // each empty value is read as the translated word "empty".
  echoes->eForras->Text = "";
  EXPECT_EQ(heard.News(), std::vector<QString>{QString::fromUtf8("Forrás: ") + Tr("empty") +
                                               QString::fromUtf8(". Rögtön: ") + Tr("empty")})
      << "the changes of one turn of the event loop are told together";

  // The notification is the form's last child, and names the last news.
  QAccessibleInterface* window = ui::Accessible(echoes.get());
  // The notification sits at index childCount − 1.
  QAccessibleInterface* news = window->child(window->childCount() - 1);
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->role(), QAccessible::Notification);
  EXPECT_EQ(news->parent(), window);
  EXPECT_EQ(window->indexOfChild(news), window->childCount() - 1);
  EXPECT_EQ(news->text(QAccessible::Name), QString::fromUtf8("Forrás: ") + Tr("empty") +
                                               QString::fromUtf8(". Rögtön: ") + Tr("empty"));
}

TEST(Accessibility, ItemsMovedIntoAListAreToldByTheListsName) {
  auto lists = ui::Open<TfProg5>();
  Heard heard;
  // Selects rows 0 and 2, which are "1. elem" and "3. elem"; Take drops the events of the
  // selecting.
  ui::ClickRow(lists.get(), lists->lbBal, 0);
  ui::ClickRow(lists.get(), lists->lbBal, 2, Qt::ControlModifier);
  heard.Take();
  ui::Click(lists.get(), lists->bJobbra);
  // KijeloltetViszi walks downwards, so "3. elem" is added before "1. elem", and the news keeps
  // that order.
  EXPECT_EQ(heard.News(), std::vector<QString>{"Jobb lista: 3. elem, 1. elem"});
  ui::Click(lists.get(), lists->bJobbraMind);
  // The remaining items 2, 4 and 5 move from the last one first, so they are told as 5, 4, 2.
  EXPECT_EQ(heard.News(), std::vector<QString>{"Jobb lista: 5. elem, 4. elem, 2. elem"});
  ui::Click(lists.get(), lists->bBalraMind);
  // All five come back at once and are told only by their number.
  EXPECT_EQ(heard.News(), std::vector<QString>{"Bal lista: " + Tr("%n items", 5)})
      << "many items only by their number";
}

TEST(Accessibility, ListRowsSayWhetherTheyAreSelected) {
  auto lists = ui::Open<TfProg5>();
  QAccessibleInterface* list = ui::Accessible(lists->lbBal);
  // MultiSelect is on, so each row describes itself as selected or not selected.
  ui::ClickRow(lists.get(), lists->lbBal, 1);
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(list->child(row)->text(QAccessible::Description),
              row == 1 ? Tr("selected") : Tr("not selected"))
        << row;
  lists->lbBal->MultiSelect = false;
  EXPECT_EQ(list->child(0)->text(QAccessible::Description), "")
      << "a single selection says only which row it is";

  // Entered, the list tells of the row the user is on, which Qt tells only when it changes.
  Heard heard;
  // Focusing bBezar first makes entering the list a real change of focus; Take drops the events up
  // to that point.
  lists->bBezar->SetFocus();
  heard.Take();
  lists->lbBal->SetFocus();
  const auto told = heard.Take();
  EXPECT_TRUE(std::ranges::any_of(told, [](const Heard::Event& e) {
    // Row 1 is the current row after the click, so entering the list tells "2. elem".
    return e.type == QAccessible::Focus && e.role == QAccessible::ListItem && e.name == "2. elem";
  }));
}

namespace {

// The tile of the board at the cell, counted from 1, and where each tile stands.
TButton* TileAt(TfTilitoli* form, int row, int column) {
  for (int i = 0; i < form->pPanel->ControlCount(); ++i) {
    auto* tile = dynamic_cast<TButton*>(form->pPanel->Controls(i));
    // Integer division turns a position into a cell. With 88 by 69 tiles, a tile at Left 176 and
    // Top 69 is in row 2, column 3. The hidden gap is found as well.
    if (tile && tile->Top / tile->Height == row - 1 && tile->Left / tile->Width == column - 1)
      return tile;
  }
  return nullptr;
}

// The same translated pattern that a tile's description is expected to use.
QString Place(int row, int column) {
  return Tr("row %1, column %2").arg(row).arg(column);
}

// The panel's button with the keyboard focus, or null if no button on the panel has it.
TButton* Focused(TfTilitoli* form) {
  for (int i = 0; i < form->pPanel->ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TButton*>(form->pPanel->Controls(i)); tile && tile->Focused())
      return tile;
  return nullptr;
}

}  // namespace

TEST(Accessibility, TilesSayTheirRowAndColumnAndTheGapIsNotThere) {
  auto form = ui::Open<TfTilitoli>();
  QAccessibleInterface* board = ui::Accessible(form->pPanel);
  // There are nine tiles, and one of them is hidden as the gap.
  EXPECT_EQ(board->childCount(), 8) << "the hidden tile is not met";
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      TButton* tile = TileAt(form.get(), row, column);
      ASSERT_NE(tile, nullptr);
      // The hidden gap must not be a child of the board.
      if (!tile->Visible) {
        EXPECT_EQ(board->indexOfChild(ui::Accessible(tile)), -1);
        continue;
      }
      EXPECT_EQ(Name(tile), QString::fromStdString(tile->Caption));
      EXPECT_EQ(Description(tile), Place(row, column));
      EXPECT_GE(board->indexOfChild(ui::Accessible(tile)), 0);
    }
  }
  // Buttons that do not stand in rows and columns have no place.
  EXPECT_EQ(Description(form->bKever), "");
}

TEST(Accessibility, ArrowKeysGoThroughTheBoardByRowsAndColumnsAndAMoveIsTold) {
  auto form = ui::Open<TfTilitoli>();
  Heard heard;
  // From each shown tile, each arrow goes to the nearest shown tile that way, past the gap,
  // and stays at the edge.
  const struct {
    Qt::Key key;
    int rows, columns;
  } arrows[] = {
      {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}};
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      TButton* from = TileAt(form.get(), row, column);
      if (!from->Visible) continue;
      for (const auto& a : arrows) {
        from->SetFocus();
        // Starts at the tile itself, which keeps the focus if no shown tile lies that way before
        // the edge.
        TButton* expected = from;
        // Steps one cell at a time in the arrow's direction and skips the hidden gap.
        for (int r = row + a.rows, c = column + a.columns; r >= 1 && r <= 3 && c >= 1 && c <= 3;
             r += a.rows, c += a.columns) {
          if (TButton* t = TileAt(form.get(), r, c); t->Visible) {
            expected = t;
            break;
          }
        }
        ui::Key(form.get(), a.key);
        EXPECT_EQ(Focused(form.get()), expected) << row << "," << column << " key " << a.key;
      }
    }
  }
  // Drops the events of every focus move made above.
  heard.Take();

  // A tile beside the gap, moved by the space bar, tells where it now stands.
  TButton* gap = nullptr;
  for (int i = 0; i < form->pPanel->ControlCount(); ++i)
    if (auto* t = dynamic_cast<TButton*>(form->pPanel->Controls(i)); t && !t->Visible) gap = t;
  ASSERT_NE(gap, nullptr);
  const int gapRow = gap->Top / gap->Height + 1, gapColumn = gap->Left / gap->Width + 1;
  // Takes the tile to the gap's left, or to its right when the gap is in column 1; either way it
  // stands beside the gap in the same row.
  TButton* beside = TileAt(form.get(), gapRow, gapColumn == 1 ? 2 : gapColumn - 1);
  beside->SetFocus();
  // Space clicks the focused tile, so GombClick swaps it into the gap.
  ui::Key(form.get(), Qt::Key_Space);
  EXPECT_EQ(TileAt(form.get(), gapRow, gapColumn), beside);
  EXPECT_EQ(heard.News(), std::vector<QString>{QString::fromStdString(beside->Caption) + ": " +
                                               Place(gapRow, gapColumn)});
  EXPECT_EQ(Description(beside), Place(gapRow, gapColumn));
}

TEST(Accessibility, EditFieldsTextIsOneRunAndTheirCaretIsToldAgainAfterTheirFocus) {
  auto echoes = ui::Open<TFoablak>();
  ui::Type(echoes.get(), "alma");
  QAccessibleTextInterface* text = ui::Accessible(echoes->eForras)->textInterface();
  for (int offset : {0, 2, 3}) {
    int start = -1, end = -1;
    // attributes gives the run of text with the same attributes around an offset. The whole
    // four-character text must be one run, from 0 to 4.
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4)) << offset;
  }

  // Tabbed into, a field moves its caret before Qt tells of the focus; the caret is told again
  // after it.
  Heard heard;
  // Tab from eForras reaches eRogton first and then eKilep.
  for (TEdit* field : {echoes->eRogton, echoes->eKilep}) {
    heard.Take();
    ui::Key(echoes.get(), Qt::Key_Tab);
    ASSERT_TRUE(field->Focused());
    const auto told = heard.Take();
    EXPECT_TRUE(std::ranges::any_of(told, [&](const Heard::Event& e) {
      return e.type == QAccessible::TextCaretMoved && e.object == ui::Widget(field);
    })) << field->Name;
  }
}
