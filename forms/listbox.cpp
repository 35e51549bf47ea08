#include "forms/listbox.h"

#include <QCollator>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "forms/qt/accessible.h"
#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

// The list's widget.
class ListWidget : public ControlWidget<QListWidget> {
 public:
  explicit ListWidget(TListBox& owner) : list(owner) {}

  bool ClicksItself() const override { return true; }
  // The rows are painted on the viewport.
  void Repaint() override { viewport()->update(); }
  QAccessibleInterface* MakeAccessible() override { return ListInterface(this); }

  // The list entered, a screen reader hears of the row the user is on, which Qt tells only
  // when the row changes.
  void focusInEvent(QFocusEvent* e) override {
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

  // The list box, to be used only while `control` is set.
  TListBox& list;
};

}  // namespace forms::qt

namespace forms {

using qt::ListWidget;

namespace {

// The list's widget, which its peer holds.
ListWidget& Widget(const TListBox& list) {
  return qt::Widget<ListWidget>(list);
}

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

  qt::Router* router = list.Impl().WindowRouter();
  const qt::AfterPainting::Paint paint(router ? &router->afterPainting : nullptr);
  painter.save();
  // Drawing stays within the row, as on the platform, and costs no more than the row.
  painter.setClipRect(option.rect, Qt::IntersectClip);
  canvas.Impl().painter = &painter;
  if (qt::Survives(list, [&] { list.DrawItem(row, qt::ToTRect(option.rect), state); }))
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

void CheckIndex(const QListWidget& widget, int index) {
  if (index < 0 || index >= widget.count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

int TStrings::GetCount() const {
  return Widget(list_).count();
}

std::string TStrings::Strings(int index) const {
  const ListWidget& widget = Widget(list_);
  CheckIndex(widget, index);
  return qt::ToStd(widget.item(index)->text());
}

TObject* TStrings::Objects(int index) const {
  const ListWidget& widget = Widget(list_);
  CheckIndex(widget, index);
  return static_cast<TObject*>(widget.item(index)->data(ObjectRole).value<void*>());
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  ListWidget& widget = Widget(list_);
  const QSignalBlocker programsChange(widget);
  auto* item = new QListWidgetItem(qt::ToQString(s));
  item->setData(ObjectRole, QVariant::fromValue(static_cast<void*>(object)));
  const int at = list_.sorted_ ? SortedPlace(widget, item->text()) : widget.count();
  widget.insertItem(at, item);
  // Items that come into a list the user is not in are told to a screen reader.
  if (!widget.hasFocus()) qt::Tell(&widget, item->text(), true);
  return at;
}

void TStrings::Delete(int index) {
  ListWidget& widget = Widget(list_);
  CheckIndex(widget, index);
  const QSignalBlocker programsChange(widget);
  delete widget.takeItem(index);
}

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner),
      Items(std::make_unique<TStrings>(*this)),
      Canvas(std::make_unique<TCanvas>()) {
  Adopt(qt::MakeWidget<ListWidget>(*this, *this));
  ListWidget& widget = Widget(*this);
  widget.setItemDelegate(new RowDelegate(&widget));
  widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  widget.setSelectionMode(QAbstractItemView::SingleSelection);
  widget.setEditTriggers(QAbstractItemView::NoEditTriggers);
  widget.setDragEnabled(false);
  widget.setTextElideMode(Qt::ElideNone);
  // The selection changes that the program makes, under a QSignalBlocker, are not the user's
  // and reach no OnClick.
  QObject::connect(&widget, &QListWidget::itemSelectionChanged, [this, &widget] {
    if (widget.control) Click();
  });
  SetBounds(0, 0, 121, 97);
  Color = clWindow;
}

TListBox::~TListBox() = default;

void TListBox::SetColor(TColor value) {
  TControl::SetColor(value);
  QPalette palette = Widget(*this).palette();
  palette.setColor(QPalette::Base, qt::ToQColor(value));
  Widget(*this).setPalette(palette);
}

void TListBox::SetItemHeight(int value) {
  itemHeight_ = std::max(1, value);
  Widget(*this).doItemsLayout();
}

void TListBox::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  if (!sorted_) return;
  // Items already there take their places as if added anew.
  ListWidget& widget = Widget(*this);
  const QSignalBlocker programsChange(widget);
  QList<std::pair<QListWidgetItem*, bool>> items;
  while (widget.count() > 0) {
    const bool selected = widget.item(0)->isSelected();
    items.append({widget.takeItem(0), selected});
  }
  for (auto [item, selected] : items) {
    widget.insertItem(SortedPlace(widget, item->text()), item);
    item->setSelected(selected);
  }
}

bool TListBox::GetMultiSelect() const {
  return Widget(*this).selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TListBox::SetMultiSelect(bool value) {
  const QSignalBlocker programsChange(Widget(*this));
  Widget(*this).setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
}

void TListBox::SetStyle(TListBoxStyle value) {
  style_ = value;
  Widget(*this).viewport()->update();
}

int TListBox::GetItemIndex() const {
  const ListWidget& widget = Widget(*this);
  if (MultiSelect) return widget.currentRow();
  const auto selected = widget.selectedItems();
  return selected.isEmpty() ? -1 : widget.row(selected.front());
}

void TListBox::SetItemIndex(int value) {
  ListWidget& widget = Widget(*this);
  const QSignalBlocker programsChange(widget);
  if (value < 0 || value >= widget.count()) {
    if (!MultiSelect) widget.clearSelection();
    widget.setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  } else {
    widget.setCurrentRow(
        value, MultiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
  }
}

int TListBox::GetSelCount() const {
  return int(Widget(*this).selectedItems().size());
}

bool TListBox::Selected(int index) const {
  const ListWidget& widget = Widget(*this);
  CheckIndex(widget, index);
  return widget.item(index)->isSelected();
}

void TListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
  if (qt::Deliver(*this, OnDrawItem, this, index, rect, state)) return;
  Canvas->FillRect(rect);
  Canvas->TextOut(rect.Left + 2, rect.Top, Items->Strings(index));
}

}  // namespace forms
