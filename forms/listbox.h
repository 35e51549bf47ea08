#pragma once

#include <memory>
#include <string>

#include "forms/canvas.h"
#include "forms/components.h"
#include "forms/control.h"

namespace forms {

// The items of a list box: each a string with an object reference beside it.
class TStrings {
 public:
  explicit TStrings(TListBox& list) : list_(list) {}
  TStrings(const TStrings&) = delete;

  ReadOnlyProperty<"Count", int, TStrings> Count{this, &TStrings::GetCount};

  std::string Strings(int Index) const;
  std::string operator[](int Index) const { return Strings(Index); }
  TObject* Objects(int Index) const;
  // Returns where the item went: at the end, or in its sorted place.
  int Add(const std::string& S) { return AddObject(S, nullptr); }
  int AddObject(const std::string& S, TObject* AObject);
  void Delete(int Index);

 private:
  int GetCount() const;

  TListBox& list_;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

enum TOwnerDrawFlag : unsigned { odSelected = 1, odDisabled = 4, odFocused = 16 };

struct TOwnerDrawState {
  unsigned flags = 0;
  bool Contains(TOwnerDrawFlag flag) const { return (flags & flag) != 0; }
};

using TDrawItemEvent =
    Event<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

// A list of strings to choose from, with the window background. OnClick fires whenever the
// user changes the selection with the mouse or the keyboard, never when the program changes
// the items. With lbOwnerDrawFixed every row is painted by OnDrawItem on Canvas, which is
// prepared for the row: the highlight colours on a selected row, the list's own otherwise.
class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* Owner);
  ~TListBox() override;

  const std::unique_ptr<TStrings> Items;
  const std::unique_ptr<TCanvas> Canvas;

  Property<"ItemHeight", int, TListBox> ItemHeight{this, &TListBox::GetItemHeight,
                                                   &TListBox::SetItemHeight};
  // Keeps the items in case-insensitive alphabetical order, wherever they are added from.
  Property<"Sorted", bool, TListBox> Sorted{this, &TListBox::GetSorted, &TListBox::SetSorted};
  // Any number of items selected at once, extended with Ctrl and Shift.
  Property<"MultiSelect", bool, TListBox> MultiSelect{this, &TListBox::GetMultiSelect,
                                                      &TListBox::SetMultiSelect};
  Property<"Style", TListBoxStyle, TListBox> Style{this, &TListBox::GetStyle, &TListBox::SetStyle};
  // The selected item, or with MultiSelect the item with the focus frame; -1 for none.
  Property<"ItemIndex", int, TListBox> ItemIndex{this, &TListBox::GetItemIndex,
                                                 &TListBox::SetItemIndex};
  ReadOnlyProperty<"SelCount", int, TListBox> SelCount{this, &TListBox::GetSelCount};

  EventProperty<"OnDrawItem", TDrawItemEvent> OnDrawItem;

  bool Selected(int Index) const;

  // Draws a row: raises OnDrawItem, or without a handler writes the item's text.
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);

 protected:
  void SetColor(TColor value) override;

 private:
  int GetItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool value);
  bool GetMultiSelect() const;
  void SetMultiSelect(bool value);
  TListBoxStyle GetStyle() const { return style_; }
  void SetStyle(TListBoxStyle value);
  int GetItemIndex() const;
  void SetItemIndex(int value);
  int GetSelCount() const;
  int itemHeight_ = 13;
  bool sorted_ = false;
  TListBoxStyle style_ = lbStandard;
};

}  // namespace forms
