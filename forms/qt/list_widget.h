#pragma once

// A list box's side in Qt: its list widget, which holds the items, the selection and the rows,
// drawn by the program's handler where the list is owner-drawn.

#include <QListWidget>

#include <string>

#include "forms/listbox.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class ListWidget : public ControlWidget<QListWidget> {
 public:
  explicit ListWidget(TListBox& owner);

  bool ClicksItself() const override { return true; }
  // The rows are painted on the viewport.
  void Repaint() override { viewport()->update(); }
  QAccessibleInterface* MakeAccessible() override;

  int Count() const { return count(); }
  // The items; an index out of bounds raises "List index out of bounds (N)". What the program
  // changes here is not the user's, and reaches no OnClick.
  std::string Text(int index) const;
  TObject* Object(int index) const;
  // Adds the item at the end, or in a sorted list at its place; gives its index.
  int Add(const std::string& text, TObject* object, bool sorted);
  void Delete(int index);
  bool Selected(int index) const;
  // Puts the items there in their sorted places, as if added anew.
  void Sort();

  bool MultiSelect() const;
  void SetMultiSelect(bool on);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int SelCount() const;
  void SetRowColor(TColor color);
  // The rows take the list's new item height.
  void RowsResized() { doItemsLayout(); }

  // The list box, to be used only while `control` is set.
  TListBox& list;

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  void CheckIndex(int index) const;
};

}  // namespace forms::qt
