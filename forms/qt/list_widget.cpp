#include "forms/qt/list_widget.h"

#include <QCollator>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

#include "forms/listbox.h"
#include "forms/qt/accessible.h"
#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/telling.h"

namespace forms::qt {

namespace {

constexpr int ObjectRole = Qt::UserRole;

// The classic dotted focus frame: every other pixel round the row's edge inverted, so that it
// shows on any row colour. Each dot fills its whole pixel, however large the screen scale makes it.
void DrawFocusFrame(QPainter& painter, const QRect& r) {
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  int step = 0;
  auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) painter.fillRect(x, y, 1, 1, Qt::black);
  };
  for (int x = r.left(); x < r.right(); ++x)
    dot(x, r.top());
  for (int y = r.top(); y < r.bottom(); ++y)
    dot(r.right(), y);
  for (int x = r.right(); x > r.left(); --x)
    dot(x, r.bottom());
  for (int y = r.bottom(); y > r.top(); --y)
    dot(r.left(), y);
  painter.restore();
}

// Prepares the canvas for the row, as the handler expects it, and has the row drawn.
void DrawRow(TListBox& list, QPainter& painter, const QStyleOptionViewItem& option, int row) {
  const bool selected = option.state & QStyle::State_Selected;
  TCanvas& canvas = *list.Canvas;
  canvas.Brush->Color = selected ? clHighlight : TColor(list.Color);
  canvas.Font->Name = list.Font->Name;
  canvas.Font->Height = list.Font->Height;
  canvas.Font->Color = selected ? clHighlightText : TColor(list.Font->Color);
  TOwnerDrawState state;
  if (selected) state.flags |= odSelected;
  if (option.state & QStyle::State_HasFocus) state.flags |= odFocused;
  if (!(option.state & QStyle::State_Enabled)) state.flags |= odDisabled;

  Router* router = list.Impl().WindowRouter();
  const AfterPainting::Paint paint(router ? &router->afterPainting : nullptr);
  painter.save();
  // Drawing stays within the row, as on the platform, and costs no more than the row.
  painter.setClipRect(option.rect, Qt::IntersectClip);
  canvas.Impl().painter = &painter;
  if (Survives(list, [&] { list.DrawItem(row, ToTRect(option.rect), state); }))
    canvas.Impl().painter = nullptr;
  painter.restore();
  if (state.Contains(odFocused)) DrawFocusFrame(painter, option.rect);
}

// Rows of the list's item height; with owner drawing the list box paints them itself.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(ListWidget* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // Every row spans the list, which never scrolls sideways: no text is measured for it, so
    // a list does not load its font before its window shows.
    return {0, list_->control ? int(list_->list.ItemHeight) : 0};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!list_->control) return;
    if (list_->list.Style == lbOwnerDrawFixed)
      DrawRow(list_->list, *painter, option, index.row());
    else
      QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  ListWidget* list_;
};

// The place of a new item in a sorted list: after every item that does not come later in the
// case-insensitive alphabetical order of the user's language.
int SortedPlace(const QListWidget& widget, const QString& text) {
  static const QCollator collator = [] {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  int low = 0, high = widget.count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (collator.compare(widget.item(middle)->text(), text) <= 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

}  // namespace

ListWidget::ListWidget(TListBox& owner) : list(owner) {
  setItemDelegate(new RowDelegate(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setTextElideMode(Qt::ElideNone);
  // The selection changes that the program makes, under a QSignalBlocker, are not the user's
  // and reach no OnClick.
  QObject::connect(this, &QListWidget::itemSelectionChanged, [this] {
    if (control) list.Click();
  });
}

QAccessibleInterface* ListWidget::MakeAccessible() {
  return ListInterface(this);
}

// The list entered, a screen reader hears of the row the user is on, which Qt tells only
// when the row changes.
void ListWidget::focusInEvent(QFocusEvent* e) {
  if (!Survives(*this, [&] { ControlWidget::focusInEvent(e); }) || !Listening()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hasFocus() || currentRow() < 0) return;
        QAccessibleEvent row(this, QAccessible::Focus);
        row.setChild(currentRow());
        Send(row);
      },
      Qt::QueuedConnection);
}

void ListWidget::CheckIndex(int index) const {
  if (index < 0 || index >= count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

std::string ListWidget::Text(int index) const {
  CheckIndex(index);
  return ToStd(item(index)->text());
}

TObject* ListWidget::Object(int index) const {
  CheckIndex(index);
  return static_cast<TObject*>(item(index)->data(ObjectRole).value<void*>());
}

int ListWidget::Add(const std::string& text, TObject* object, bool sorted) {
  const QSignalBlocker programsChange(this);
  auto* added = new QListWidgetItem(ToQString(text));
  added->setData(ObjectRole, QVariant::fromValue(static_cast<void*>(object)));
  const int at = sorted ? SortedPlace(*this, added->text()) : count();
  insertItem(at, added);
  // Items that come into a list the user is not in are told to a screen reader.
  if (!hasFocus()) Tell(this, added->text(), true);
  return at;
}

void ListWidget::Delete(int index) {
  CheckIndex(index);
  const QSignalBlocker programsChange(this);
  delete takeItem(index);
}

bool ListWidget::Selected(int index) const {
  CheckIndex(index);
  return item(index)->isSelected();
}

void ListWidget::Sort() {
  const QSignalBlocker programsChange(this);
  QList<std::pair<QListWidgetItem*, bool>> items;
  while (count() > 0) {
    const bool selected = item(0)->isSelected();
    items.append({takeItem(0), selected});
  }
  for (auto [taken, selected] : items) {
    insertItem(SortedPlace(*this, taken->text()), taken);
    taken->setSelected(selected);
  }
}

bool ListWidget::MultiSelect() const {
  return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void ListWidget::SetMultiSelect(bool on) {
  const QSignalBlocker programsChange(this);
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int ListWidget::ItemIndex() const {
  if (MultiSelect()) return currentRow();
  const auto selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void ListWidget::SetItemIndex(int index) {
  const QSignalBlocker programsChange(this);
  if (index < 0 || index >= count()) {
    if (!MultiSelect()) clearSelection();
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  } else {
    setCurrentRow(
        index, MultiSelect() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
  }
}

int ListWidget::SelCount() const {
  return int(selectedItems().size());
}

void ListWidget::SetRowColor(TColor color) {
  QPalette rows = palette();
  rows.setColor(QPalette::Base, ToQColor(color));
  setPalette(rows);
}

}  // namespace forms::qt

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
  itemHeight_ = std::max(1, value);
  Widget(*this).RowsResized();
}

void TListBox::SetSorted(bool value) {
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
  if (qt::Deliver(*this, OnDrawItem, this, index, rect, state)) return;
  Canvas->FillRect(rect);
  Canvas->TextOut(rect.Left + 2, rect.Top, Items->Strings(index));
}

}  // namespace forms
