#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>

#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>

#include "tests/support/ui.h"
#include "uProg1.h"
#include "uProg5.h"
#include "uRajzolo.h"

using namespace forms;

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
    sbEszkoz->Glyph = bmKep = new TBitmap(this);
    bmKep->Width = 20;
    bmKep->Height = 20;
    sbEszkoz->Hint = "Ceruza";
    sbEszkoz->OnClick = [this](TObject*) { ++clicks; };
    sbMasik = new TSpeedButton(this);
    sbMasik->Parent = pPanel;
    sbMasik->SetBounds(40, 4, 30, 30);
    sbMasik->GroupIndex = 1;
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
  const QPoint middle = label->rect().center();
  EXPECT_EQ(window->childAt(middle.x(), middle.y()), label);
  const QPoint onButton = ui::Accessible(form->bGomb)->rect().center();
  EXPECT_EQ(window->childAt(onButton.x(), onButton.y()), ui::Accessible(form->bGomb));

  // Names follow the captions a program changes at run time.
  form->Caption = "Új cím";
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
  EXPECT_EQ(action->actionNames(), QStringList{press});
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
    off->Enabled = false;
    EXPECT_TRUE(action->actionNames().isEmpty());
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
  ui::Drag(form.get(), {100, 100}, {{200, 300}, {300, 100}});
  TCanvas& picture = *form->Kep->Canvas;
  EXPECT_EQ(picture.Pixel(200, 100), clBlack) << "on the line from the press to the release";
  EXPECT_EQ(picture.Pixel(150, 200), clWhite) << "not on the path the pointer took";
}

TEST(Accessibility, EditFieldsGiveTheirTextAndListBoxesTheirRows) {
  auto echoes = ui::Open<TFoablak>();
  echoes->eForras->Text = "alma";
  EXPECT_EQ(ui::Accessible(echoes->eForras)->text(QAccessible::Value), "alma");
  EXPECT_EQ(ui::Accessible(echoes->eForras)->role(), QAccessible::EditableText);
  EXPECT_EQ(Name(echoes->Forras), QString::fromUtf8("Forrás:"));

  auto lists = ui::Open<TfProg5>();
  QAccessibleInterface* list = ui::Accessible(lists->lbBal);
  ASSERT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 5);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1. elem");
  EXPECT_EQ(list->child(4)->text(QAccessible::Name), "5. elem");
  ui::Click(lists.get(), lists->bJobbra);
  EXPECT_TRUE(ui::Accessible(lists->bJobbra)->state().disabled);
}

namespace {

// The interface related to the control's by the relation, if exactly one is.
QAccessibleInterface* Related(const TControl* control, QAccessible::Relation relation) {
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
  EXPECT_EQ(text->text(1, 3), "lm");
  EXPECT_EQ(text->cursorPosition(), 4);
  EXPECT_TRUE(source->state().editable);
  const QRect first = text->characterRect(0), last = text->characterRect(3);
  EXPECT_LT(first.left(), last.left());
  EXPECT_EQ(text->offsetAtPoint(last.center()), 3);

  QAccessibleEditableTextInterface* editable = source->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  editable->replaceText(0, 1, QString::fromUtf8("Ő"));
  EXPECT_EQ(std::string(echoes->eForras->Text), "Őlma");
  editable->insertText(4, "fa");
  editable->deleteText(1, 2);
  EXPECT_EQ(std::string(echoes->eForras->Text), "Őmafa");
  // Each change is the field's own, echoed at once.
  EXPECT_EQ(std::string(echoes->eRogton->Text), "Őmafa");
  text->setSelection(0, 1, 3);
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
  EXPECT_EQ(text->selectionCount(), 1);
}
