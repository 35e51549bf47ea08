/*
 * Backs a list box and its TStrings with one Qt list widget: the items hold nothing themselves and
 * reach the widget through the list box they belong to. The list box keeps item height, sorting
 * and style itself, and has the widget lay out, sort or repaint its rows after each change.
 */
#include "forms/listbox.h"

#include <algorithm>

#include "forms/qt/delivery.h"
#include "forms/qt/list_widget.h"

namespace forms {

namespace {

// The list's widget, which its peer holds.
qt::ListWidget& Widget(const TListBox& list) {
  return qt::Widget<qt::ListWidget>(list);
}

}  // namespace

int TStrings::GetCount() const {
  return Widget(list_).Count();
}

std::string TStrings::Strings(int index) const {
  return Widget(list_).Text(index);
}

TObject* TStrings::Objects(int index) const {
  return Widget(list_).Object(index);
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  // Sorted goes along so that the widget puts the item in its sorted place and returns that index.
  return Widget(list_).Add(s, object, list_.Sorted);
}

void TStrings::Delete(int index) {
  Widget(list_).Delete(index);
}

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner),
      Items(std::make_unique<TStrings>(*this)),
      Canvas(std::make_unique<TCanvas>()) {
  Adopt(qt::MakeWidget<qt::ListWidget>(*this, *this));
  SetBounds(0, 0, 121, 97);
  Color = clWindow;
}

TListBox::~TListBox() = default;

void TListBox::SetColor(TColor value) {
  TControl::SetColor(value);
  Widget(*this).SetRowColor(value);
}

void TListBox::SetItemHeight(int value) {
  // Heights below 1 become 1: 0 or -5 gives rows 1 pixel high.
  itemHeight_ = std::max(1, value);
  Widget(*this).RowsResized();
}

void TListBox::SetSorted(bool value) {
  // An unchanged value does nothing; turning Sorted off keeps the items in their present order.
  if (value == sorted_) return;
  sorted_ = value;
  // Items already there take their places as if added anew.
  if (sorted_) Widget(*this).Sort();
}

bool TListBox::GetMultiSelect() const {
  return Widget(*this).MultiSelect();
}

void TListBox::SetMultiSelect(bool value) {
  Widget(*this).SetMultiSelect(value);
}

void TListBox::SetStyle(TListBoxStyle value) {
  style_ = value;
  Widget(*this).Repaint();
}

int TListBox::GetItemIndex() const {
  return Widget(*this).ItemIndex();
}

void TListBox::SetItemIndex(int value) {
  Widget(*this).SetItemIndex(value);
}

int TListBox::GetSelCount() const {
  return Widget(*this).SelCount();
}

bool TListBox::Selected(int index) const {
  return Widget(*this).Selected(index);
}

void TListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
  // When OnDrawItem has a handler it paints the row; otherwise the row is filled and its text
  // written 2 pixels in.
  if (qt::Deliver(*this, OnDrawItem, this, index, rect, state)) return;
  Canvas->FillRect(rect);
  Canvas->TextOut(rect.Left + 2, rect.Top, Items->Strings(index));
}

}  // namespace forms
