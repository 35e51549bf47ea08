/*
 * Checks TListBox from the forms library, both as a plain string list and as a Qt widget driven by
 * simulated mouse and keyboard input. Helpers read a list's strings, its selected rows and the
 * QListWidget behind it. ListForm holds a multi-select list Many and a single-select list One, and
 * both OnClick handlers append the sender to Clicks, so tests can tell user actions from program
 * changes. DrawForm switches its list to owner drawing and records every OnDrawItem call in seen,
 * throwing instead of painting while failures is above zero. GUI tests open a form with ui::Open,
 * act on it, then read back the selection, the geometry or grabbed pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include <forms/form.h>
#include <forms/listbox.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// qobject_cast yields null rather than a wrong pointer if the widget behind the list is not a
// QListWidget.
QListWidget* View(const TListBox* list) {
  return qobject_cast<QListWidget*>(ui::Widget(list));
}

// Collects the strings in index order so that a whole list can be compared in one EXPECT_EQ.
std::vector<std::string> Texts(const TListBox* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->Items->Count; ++i)
    texts.push_back(list->Items->Strings(i));
  return texts;
}

// Indexes come out in ascending order; an empty vector means nothing is selected.
std::vector<int> SelectedRows(const TListBox* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->Items->Count; ++i)
    if (list->Selected(i)) rows.push_back(i);
  return rows;
}

class ListForm : public TForm {
 public:
  ListForm() {
    SetBounds(10, 10, 400, 300);
    Caption = "Listák – próba";
    Many = new TListBox(this);
    Many->Parent = this;
    Many->SetBounds(10, 10, 150, 200);
    Many->MultiSelect = true;
    // The handler captures this, so it is only valid while the form lives; both lists share the
    // one log, and tests compare its entries with a list pointer.
    Many->OnClick = [this](TObject* sender) { Clicks.push_back(sender); };
    One = new TListBox(this);
    One->Parent = this;
    One->SetBounds(200, 10, 150, 200);
    One->OnClick = [this](TObject* sender) { Clicks.push_back(sender); };
    // Both lists get the same five letters, so row n holds the same text in each.
    for (const char* s : {"a", "b", "c", "d", "e"}) {
      Many->Items->Add(s);
      One->Items->Add(s);
    }
  }
  TListBox* Many;
  TListBox* One;
  std::vector<TObject*> Clicks;
};

}  // namespace

TEST(ListBox, SortedListPutsEachAddedStringInItsCaseInsensitivePlace) {
  TListBox list(nullptr);
  list.Sorted = true;
  // Each entry pairs a string with the index that Add must return at that moment.
  const struct {
    const char* text;
    int place;
  } adds[] = {{"körte", 0},      {"Alma", 0},  {"banán", 1},    {"alma", 1},
              {"Cseresznye", 3}, {"KÖRTE", 5}, {"10. elem", 0}, {"2. elem", 1}};
  // Comparison ignores case and puts a new string after any equal ones. After "körte" and "Alma"
  // the list is Alma, körte, so "banán" returns 1, "alma" lands after "Alma" at 1, and "KÖRTE"
  // goes after "körte" at 5. Digits compare as text, so "10. elem" goes before "2. elem".
  for (const auto& a : adds)
    EXPECT_EQ(list.Items->Add(a.text), a.place) << a.text;
  EXPECT_EQ(Texts(&list), (std::vector<std::string>{"10. elem", "2. elem", "Alma", "alma", "banán",
                                                    "Cseresznye", "körte", "KÖRTE"}));
}

TEST(ListBox, UnsortedListKeepsTheOrderOfAddingUntilSorted) {
  TListBox list(nullptr);
  for (const char* s : {"b", "C", "a"})
    list.Items->Add(s);
  EXPECT_EQ(Texts(&list), (std::vector<std::string>{"b", "C", "a"}));
  // Turning Sorted on reorders the items already there, ignoring case: b, C, a becomes a, b, C;
  // then "B" returns 2, after the equal "b".
  list.Sorted = true;
  EXPECT_EQ(Texts(&list), (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(list.Items->Add("B"), 2);
}

TEST(ListBox, ItemsCarryTheirObjectsAndAWrongIndexRaises) {
  TListBox list(nullptr);
  TObject first, second;
  // AddObject keeps the pointer with its string; plain Add leaves the object null.
  list.Items->AddObject("egy", &first);
  list.Items->AddObject("kettő", &second);
  list.Items->Add("három");
  EXPECT_EQ(list.Items->Count, 3);
  EXPECT_EQ(list.Items->Objects(0), &first);
  EXPECT_EQ(list.Items->Objects(1), &second);
  EXPECT_EQ(list.Items->Objects(2), nullptr);
  EXPECT_EQ((*list.Items)[1], "kettő");
  // Delete shifts strings and objects together, so index 0 now gives "kettő" with &second.
  list.Items->Delete(0);
  EXPECT_EQ(list.Items->Strings(0), "kettő");
  EXPECT_EQ(list.Items->Objects(0), &second);
  EXPECT_EQ(list.Items->Count, 2);
  // With Count at 2 the valid indexes are 0 and 1, so -1 and 2 each sit just outside that range.
  for (int bad : {-1, 2}) {
    EXPECT_THROW(list.Items->Strings(bad), Exception);
    EXPECT_THROW(list.Items->Delete(bad), Exception);
  }
  // The message carries the offending index.
  try {
    list.Items->Objects(5);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (5)");
  }
}

TEST(ListBox, MouseSelectionFiresClickWithCtrlAndShiftExtending) {
  auto form = ui::Open<ListForm>();
  TListBox* list = form->Many;
  // A plain click replaces the selection with that one row.
  ui::ClickRow(form.get(), list, 1);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1}));
  ASSERT_FALSE(form->Clicks.empty());
  EXPECT_EQ(form->Clicks.back(), list);

  // After the Ctrl click the test only requires that Clicks grew, not by an exact count.
  const std::size_t before = form->Clicks.size();
  ui::ClickRow(form.get(), list, 3, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(list->SelCount, 2);
  EXPECT_GT(form->Clicks.size(), before);

  ui::ClickRow(form.get(), list, 4);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{4}));
  // Shift spans from row 4, the last plain click, up to row 1, giving rows 1 to 4; the Ctrl click
  // after it takes row 3 back out.
  ui::ClickRow(form.get(), list, 1, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 2, 3, 4}));
  ui::ClickRow(form.get(), list, 3, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(list->ItemIndex, 3);  // the focus frame stays where the last click was
}

TEST(ListBox, ChangesByTheProgramFireNoClickAndLeaveNewItemsUnselected) {
  auto form = ui::Open<ListForm>();
  TListBox* list = form->Many;
  ui::ClickRow(form.get(), list, 1);
  ui::ClickRow(form.get(), list, 2, Qt::ControlModifier);
  // The log is emptied so that only what the program does next is counted.
  form->Clicks.clear();

  list->Sorted = true;
  // The list is already a to e, so sorting keeps that order; "aa" goes to 1 and the selected "b"
  // and "c" move down to rows 2 and 3.
  EXPECT_EQ(list->Items->Add("aa"), 1);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{2, 3}));
  // Deleting the selected "b" leaves "c", now at row 2, as the only selected row.
  list->Items->Delete(2);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{2}));
  list->Items->Add("0");
  list->ItemIndex = 0;
  form->One->ItemIndex = 4;
  EXPECT_EQ(form->One->ItemIndex, 4);
  // An ItemIndex of -1 clears One's selection, so SelCount drops to 0.
  form->One->ItemIndex = -1;
  EXPECT_EQ(form->One->SelCount, 0);
  EXPECT_TRUE(form->Clicks.empty());
}

TEST(ListBox, KeyboardSelectionFiresClick) {
  auto form = ui::Open<ListForm>();
  TListBox* list = form->Many;
  ui::ClickRow(form.get(), list, 0);
  form->Clicks.clear();

  // Down moves from row 0 to row 1 and replaces the selection, giving one click; each later key
  // adds one more, so the count reaches 3, then 5, then 6.
  ui::Key(form.get(), Qt::Key_Down);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1}));
  EXPECT_EQ(form->Clicks.size(), 1u);
  ui::Key(form.get(), Qt::Key_Down, Qt::ShiftModifier);
  ui::Key(form.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(form->Clicks.size(), 3u);
  // Ctrl+Space takes the focused item out of the selection, and puts it back.
  ui::Key(form.get(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 2}));
  ui::Key(form.get(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(form->Clicks.size(), 5u);
  ui::Key(form.get(), Qt::Key_Home);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{0}));
  EXPECT_EQ(form->Clicks.size(), 6u);
}

TEST(ListBox, SingleSelectionKeepsOneItem) {
  auto form = ui::Open<ListForm>();
  TListBox* list = form->One;
  // One starts with an ItemIndex of -1 and nothing chosen.
  EXPECT_EQ(list->ItemIndex, -1);
  ui::ClickRow(form.get(), list, 0);
  ui::ClickRow(form.get(), list, 2);
  // In a single-select list Shift does not extend the selection: only row 4 ends up selected.
  ui::ClickRow(form.get(), list, 4, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{4}));
  EXPECT_EQ(list->ItemIndex, 4);
  EXPECT_EQ(list->SelCount, 1);
  ui::Key(form.get(), Qt::Key_Up);
  EXPECT_EQ(list->ItemIndex, 3);
  // Three clicks and one Up key give four OnClick calls.
  EXPECT_EQ(form->Clicks.size(), 4u);
}

TEST(ListBox, RowsAreItemHeightTall) {
  auto form = ui::Open<ListForm>();
  form->Many->ItemHeight = 20;
  QListWidget* view = View(form->Many);
  // Pending events are run before the geometry is read.
  QApplication::processEvents();
  // Row 3 starts at 3 × 20 = 60 and spans the viewport's width.
  EXPECT_EQ(view->visualItemRect(view->item(3)), QRect(0, 60, view->viewport()->width(), 20));
  // A click 45 pixels down the list's client area lands on the third row.
  const QPoint at = view->viewport()->mapTo(ui::Widget(form.get()), QPoint(5, 45));
  ui::Click(form.get(), at);
  EXPECT_EQ(SelectedRows(form->Many), (std::vector<int>{2}));
}

TEST(ListBox, DestroyingTheFormCallsNoHandler) {
  bool called = false;
  {
    auto form = ui::Open<ListForm>();
    ui::ClickRow(form.get(), form->Many, 1);
    ui::ClickRow(form.get(), form->Many, 3, Qt::ControlModifier);
    // The new handler captures called by reference, so any call while the form is destroyed with
    // two rows selected would set it.
    form->Many->OnClick = [&](TObject*) { called = true; };
  }
  EXPECT_FALSE(called);
}

namespace {

// Holds one OnDrawItem call: the row index, its rectangle, the state, and the canvas colours as
// the list set them before the handler changed anything.
struct Drawn {
  int index;
  TRect rect;
  TColor brush, font;
  TOwnerDrawState state;
};

class DrawForm : public TForm {
 public:
  DrawForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Rajzolt lista";
    List = new TListBox(this);
    List->Parent = this;
    List->SetBounds(10, 10, 200, 150);
    List->Style = lbOwnerDrawFixed;
    List->ItemHeight = 16;
    List->OnDrawItem = [this](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
      auto* list = static_cast<TListBox*>(control);
      // The colours are captured before FillRect and the mark change the brush.
      seen.push_back({index, rect, list->Canvas->Brush->Color, list->Canvas->Font->Color, state});
      // While failures is above zero, each call uses up one and throws before painting.
      if (failures > 0) {
        --failures;
        throw std::runtime_error("Hibás sor");
      }
      list->Canvas->FillRect(rect);
      // A mark in the font colour, clear of the row's edges.
      list->Canvas->Brush->Color = list->Canvas->Font->Color;
      // The mark covers x and y from 4 to 8 inside the row; the tests sample it at offset 5.
      list->Canvas->FillRect(Rect(rect.Left + 4, rect.Top + 4, rect.Left + 8, rect.Top + 8));
    };
    for (const char* s : {"egy", "kettő", "három"})
      List->Items->Add(s);
  }
  TListBox* List;
  std::vector<Drawn> seen;
  int failures = 0;
};

// Flips each RGB channel, so (0, 120, 215) becomes (255, 135, 40); the result is fully opaque.
QColor Inverse(QColor c) {
  return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

}  // namespace

TEST(OwnerDrawnList, HandlerPaintsEveryRowOnACanvasPreparedForIt) {
  auto form = ui::Open<DrawForm>();
  ui::ClickRow(form.get(), form->List, 1);
  // seen is cleared after the click and the last record for each row is used, so the checks see
  // the state after the selection.
  form->seen.clear();
  const QImage shot = ui::GrabRows(form->List);

  const int width = View(form->List)->viewport()->width();
  for (int row = 0; row < 3; ++row) {
    const bool selected = row == 1;
    const Drawn* last = nullptr;
    for (const Drawn& d : form->seen)
      if (d.index == row) last = &d;
    ASSERT_NE(last, nullptr) << row;
    // Rows stack at 16 pixels each: row 2 covers y 32 to 48 across the viewport's width.
    EXPECT_EQ(last->rect, Rect(0, 16 * row, width, 16 * row + 16));
    EXPECT_EQ(last->brush, selected ? clHighlight : clWindow);
    EXPECT_EQ(last->font, selected ? clHighlightText : clWindowText);
    EXPECT_EQ(last->state.Contains(odSelected), selected);
    EXPECT_EQ(last->state.Contains(odFocused), selected);

    const QColor back = ui::Color(last->brush), ink = ui::Color(last->font);
    // Offset 2 lies outside the mark and shows the fill, offset 5 lies inside it and shows the
    // font colour, and the middle of the row shows the fill again.
    EXPECT_EQ(shot.pixelColor(2, 16 * row + 2), back) << row;
    EXPECT_EQ(shot.pixelColor(5, 16 * row + 5), ink) << row;
    EXPECT_EQ(shot.pixelColor(width / 2, 16 * row + 8), back) << row;
  }
}

TEST(OwnerDrawnList, FocusFrameIsDottedOverTheFocusedRowAfterTheHandler) {
  auto form = ui::Open<DrawForm>();
  ui::ClickRow(form.get(), form->List, 1);
  const QImage shot = ui::GrabRows(form->List);
  const QColor highlight = ui::Color(clHighlight), window = ui::Color(clWindow);
  // Every other pixel round the edge of the focused row is inverted; the others keep the fill.
  EXPECT_EQ(shot.pixelColor(0, 16), Inverse(highlight));
  EXPECT_EQ(shot.pixelColor(1, 16), highlight);
  EXPECT_EQ(shot.pixelColor(2, 16), Inverse(highlight));
  EXPECT_EQ(shot.pixelColor(0, 17), highlight);
  EXPECT_EQ(shot.pixelColor(0, 18), Inverse(highlight));
  EXPECT_EQ(shot.pixelColor(1, 17), highlight);
  // The rows without the focus have no frame.
  EXPECT_EQ(shot.pixelColor(0, 0), window);
  EXPECT_EQ(shot.pixelColor(0, 32), window);
}

TEST(OwnerDrawnList, ErrorInTheHandlerIsReportedOnceAfterPainting) {
  std::unique_ptr<DrawForm> form;
  const auto boxes = ui::AnswerBoxes([&] {
    form = std::make_unique<DrawForm>();
    // The handler throws on its first three calls, yet only one error box appears; its text is the
    // exception's with a full stop added.
    form->failures = 3;
    form->Show();
    ui::WaitExposed(form.get());
    QTest::qWait(50);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Hibás sor."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  // The program carries on: the rows paint once the handler stops failing.
  form->List->Invalidate();
  const QImage shot = ui::GrabRows(form->List);
  // Pixel (5, 5) is inside row 0's mark, so clWindowText there shows that the handler painted.
  EXPECT_EQ(shot.pixelColor(5, 5), ui::Color(clWindowText));
}
