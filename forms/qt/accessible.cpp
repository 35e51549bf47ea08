// What screen readers learn about the controls when they ask: the interfaces of the windowed
// controls, and of the controls that their parent paints. Qt knows only widgets, so the form's
// and the panels' interfaces list the painted controls after their widgets, each with an
// interface of its own; a form's lists its notification (telling.h) last. Edit fields and list
// boxes take their names and labelled-by relations from the painted labels that describe them.

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/qt/accessible.h"

#include "forms/qt/painted_controls.h"
#include "forms/qt/painted_index.h"
#include "forms/qt/painted_peer.h"
#include "forms/qt/telling.h"
#include "forms/qt/widget_link.h"

namespace forms::qt {

namespace {

const std::vector<PaintedPeer*>& PaintedChildren(const TWinControl* parent) {
  return parent->Impl().Painted()->All();
}

QString Words(const TControl& control) {
  return QString::fromStdString(control.Hint);
}

// What a control that shows words is described by: its Hint, then anything else there is.
QString Describe(const QString& name, const QString& hint, const QString& more = {}) {
  QStringList parts;
  if (!name.isEmpty() && !hint.isEmpty()) parts << hint;
  if (!more.isEmpty()) parts << more;
  return parts.join(", ");
}

// An interface with nothing inside it: a painted control, a row of a list.
class LeafAccessible : public QAccessibleInterface {
 public:
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
};

class PaintedAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  explicit PaintedAccessible(PaintedPeer& control) : control_(control) {}

  PaintedPeer& Control() const { return control_; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const QWidget* host = control_.Host();
    return host ? host->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QWidget* host = control_.Host();
    return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  // A control that shows no words is named by its Hint, which otherwise describes it.
  QString text(QAccessible::Text t) const override {
    const QString name = control_.Name();
    if (t == QAccessible::Name) return name.isEmpty() ? Words(control_.control) : name;
    if (t == QAccessible::Description) return Describe(name, Words(control_.control));
    return {};
  }
  QRect rect() const override {
    const QWidget* host = control_.Host();
    if (!host) return {};
    return control_.Bounds().translated(host->mapToGlobal(QPoint()));
  }
  QAccessible::Role role() const override { return control_.Role(); }
  QAccessible::State state() const override {
    QAccessible::State state;
    const QWidget* host = control_.Host();
    state.invisible = !control_.Shown() || !host || !host->isVisible();
    state.disabled = !control_.Enabled();
    control_.AddState(state);
    return state;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    for (const auto& relation : control_.Relations())
      if (relation.second & match) related.append(relation);
    return related;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    const bool acts = type == QAccessible::ActionInterface && !control_.ActionNames().isEmpty();
    return acts ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // A disabled control, or one in a disabled window, can do nothing.
  QStringList actionNames() const override {
    const QWidget* host = control_.Host();
    return control_.Enabled() && host && host->isEnabled() ? control_.ActionNames() : QStringList();
  }
  void doAction(const QString& name) override {
    if (actionNames().contains(name)) control_.DoAction(name);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PaintedPeer& control_;
};

// What every windowed control's interface has: the name of what it shows, else its Hint; its
// Hint and place as its description.
class ControlAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = ShownName();
      return name.isEmpty() ? Hint() : name;
    }
    if (t == QAccessible::Description) return Describe(ShownName(), Hint(), Place());
    return QAccessibleWidget::text(t);
  }

 protected:
  // The name the control's words give it.
  virtual QString ShownName() const { return QAccessibleWidget::text(QAccessible::Name); }
  // Where the control is, when its place says something of it.
  virtual QString Place() const { return {}; }

 private:
  QString Hint() const {
    const auto* link = dynamic_cast<const WidgetLink*>(widget());
    const TWinControl* control = link ? link->control.get() : nullptr;
    return control ? Words(*control) : QString();
  }
};

// The child widgets a screen reader meets: a hidden control is not there for it.
QList<QWidget*> ShownChildren(const QWidget* widget) {
  QList<QWidget*> shown;
  for (QObject* child : widget->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow() && !w->isHidden()) shown.append(w);
  }
  return shown;
}

// A form's or a panel's interface: its shown widgets first, then its painted controls, then,
// for a form, its notification.
class ContainerAccessible : public ControlAccessible, public NewsHolder {
 public:
  ContainerAccessible(QWidget* widget, const TWinControl* control, QAccessible::Role role)
      : ControlAccessible(widget, role), control_(control) {}

  int childCount() const override {
    return int(ShownChildren(widget()).size() + PaintedChildren(control_).size()) + HasNews();
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> widgets = ShownChildren(widget());
    if (index < 0) return nullptr;
    if (index < widgets.size()) return QAccessible::queryAccessibleInterface(widgets[index]);
    const auto& painted = PaintedChildren(control_);
    const auto at = std::size_t(index - widgets.size());
    if (at < painted.size()) return painted[at]->Accessible();
    return at == painted.size() && HasNews() ? News(widget()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QList<QWidget*> widgets = ShownChildren(widget());
    if (const auto* own = dynamic_cast<const PaintedAccessible*>(child)) {
      const auto& painted = PaintedChildren(control_);
      const auto at = std::find(painted.begin(), painted.end(), &own->Control());
      if (at != painted.end()) return int(widgets.size() + (at - painted.begin()));
      return -1;
    }
    if (HasNews() && child == News(widget())) return childCount() - 1;
    return child ? int(widgets.indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The windowed controls lie above the painted ones.
    for (QWidget* w : ShownChildren(widget())) {
      QAccessibleInterface* child = QAccessible::queryAccessibleInterface(w);
      if (child && !child->state().invisible && child->rect().contains(x, y)) return child;
    }
    PaintedPeer* c = PaintedControlAt(*control_, widget()->mapFromGlobal(QPoint(x, y)));
    return c ? c->Accessible() : nullptr;
  }

 private:
  bool HasNews() const { return role() == QAccessible::Window; }

  const TWinControl* control_;
};

// The cell of a button among same-sized buttons of its parent that stand in rows and columns
// (a board of tiles), counted from 1; none for a button that is not on such a board.
std::optional<std::pair<int, int>> GridCell(const QWidget* button) {
  const QWidget* parent = button->parentWidget();
  if (!parent) return std::nullopt;
  std::set<int> lefts, tops;
  int count = 0;
  for (QObject* child : parent->children()) {
    const auto* other = qobject_cast<const QPushButton*>(child);
    if (!other || other->size() != button->size()) continue;
    lefts.insert(other->x());
    tops.insert(other->y());
    ++count;
  }
  // Every cell is taken, the gap by a hidden button too, and there are two rows and columns.
  if (lefts.size() < 2 || tops.size() < 2 || std::size_t(count) != lefts.size() * tops.size())
    return std::nullopt;
  return std::pair{int(std::distance(tops.begin(), tops.find(button->y()))) + 1,
                   int(std::distance(lefts.begin(), lefts.find(button->x()))) + 1};
}

// Where a tile of a board stands, in words.
QString PlaceOf(const QWidget* button) {
  const auto cell = GridCell(button);
  return cell ? QCoreApplication::translate("forms", "row %1, column %2")
                    .arg(cell->first)
                    .arg(cell->second)
              : QString();
}

// A push button: its caption, its Hint and, on a board, its row and column.
class ButtonAccessible : public ControlAccessible {
 public:
  explicit ButtonAccessible(QPushButton* button) : ControlAccessible(button, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = ControlAccessible::state();
    state.pressed = Button()->isDown();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{QAccessibleActionInterface::pressAction()} +
           ControlAccessible::actionNames();
  }
  void doAction(const QString& name) override {
    if (name != QAccessibleActionInterface::pressAction()) return ControlAccessible::doAction(name);
    if (Button()->isEnabled()) Button()->click();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == QAccessibleActionInterface::pressAction()
               ? QStringList()
               : ControlAccessible::keyBindingsForAction(name);
  }

 protected:
  QString ShownName() const override {
    QString caption = Button()->text();
    // An ampersand marks the next letter as the shortcut; two stand for one.
    for (int at = 0; (at = int(caption.indexOf('&', at))) >= 0; ++at)
      caption.remove(at, 1);
    return caption;
  }
  QString Place() const override { return PlaceOf(Button()); }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

// The interface of the label whose FocusControl the widget's control is, if there is one.
QAccessibleInterface* LabelOf(const QWidget* widget) {
  const auto* link = dynamic_cast<const WidgetLink*>(widget);
  TWinControl* control = link ? link->control.get() : nullptr;
  TControl* label = control ? control->Impl().label.get() : nullptr;
  return label ? label->Impl().Accessible() : nullptr;
}

// Qt's own interfaces of these widgets take a name and a labelled-by relation only from a
// QLabel, which a painted label is not, and cannot be given one; these can.
class LabelledAccessible : public ControlAccessible {
 public:
  using ControlAccessible::ControlAccessible;

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = ControlAccessible::relations(match);
    if (match & QAccessible::Label)
      if (QAccessibleInterface* label = LabelOf(widget()))
        related.append({label, QAccessible::Label});
    return related;
  }

 protected:
  QString ShownName() const override {
    if (widget()->accessibleName().isEmpty())
      if (QAccessibleInterface* label = LabelOf(widget())) return label->text(QAccessible::Name);
    return ControlAccessible::ShownName();
  }
};

// An edit field: its text, caret and selection, read and changed as the user's keys would.
class EditAccessible : public LabelledAccessible,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(QLineEdit* edit) : LabelledAccessible(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Edit()->text() : LabelledAccessible::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return LabelledAccessible::setText(t, text);
    if (!Edit()->isReadOnly()) Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = LabelledAccessible::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return LabelledAccessible::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    const bool selected = index == 0 && Edit()->hasSelectedText();
    *start = selected ? Edit()->selectionStart() : 0;
    *end = selected ? Edit()->selectionEnd() : 0;
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
  int characterCount() const override { return int(Edit()->text().size()); }
  // Measured from the caret, which Qt places with the field's scrolling taken into account.
  QRect characterRect(int offset) const override {
    const QString shown = Edit()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    return {Edit()->mapToGlobal(QPoint(x, caret.y())),
            QSize(metrics.horizontalAdvance(shown.at(offset)), caret.height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int end) override { Edit()->setCursorPosition(end); }
  // The text has no attributes: one run, the whole text. Qt's own field reports an empty run
  // at each offset, and Orca, joining the runs, reads the text without its last character.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // As typing over a selection does: the field's change event fires, and undo takes it back.
  void replaceText(int start, int end, const QString& text) override {
    if (Edit()->isReadOnly()) return;
    Edit()->setSelection(start, end - start);
    Edit()->insert(text);
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A row of a list box, named by its text.
class RowAccessible : public LeafAccessible {
 public:
  RowAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

  bool isValid() const override { return list_ && row_ < list_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(list_);
  }
  // Qt 6.4 gives a list no selection interface on the accessibility bus, so a screen reader
  // cannot tell a selected row by it: the row's description says it.
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return list_->item(row_)->text();
    if (t != QAccessible::Description) return {};
    if (list_->item(row_)->isSelected()) return QCoreApplication::translate("forms", "selected");
    return list_->selectionMode() == QAbstractItemView::ExtendedSelection
               ? QCoreApplication::translate("forms", "not selected")
               : QString();
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect place = list_->visualItemRect(list_->item(row_));
    return place.translated(list_->viewport()->mapToGlobal(QPoint()));
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const QRect place = list_->visualItemRect(list_->item(row_));
    state.invisible = !list_->isVisible() || !list_->viewport()->rect().intersects(place);
    state.disabled = !list_->isEnabled();
    state.focusable = state.selectable = true;
    state.selected = list_->item(row_)->isSelected();
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    return state;
  }

 private:
  QPointer<QListWidget> list_;
  const int row_;
};

// A list box: its rows, and whether several can be selected.
class ListAccessible : public LabelledAccessible {
 public:
  explicit ListAccessible(QListWidget* list) : LabelledAccessible(list, QAccessible::List) {}
  ~ListAccessible() override {
    for (QAccessible::Id id : rows_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessible::State state() const override {
    QAccessible::State state = LabelledAccessible::state();
    state.multiSelectable = state.extSelectable =
        List()->selectionMode() == QAbstractItemView::ExtendedSelection;
    return state;
  }
  int childCount() const override { return List()->count(); }
  // One interface a row number, made when first asked for: the row keeps its number's
  // interface as rows come and go.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= List()->count()) return nullptr;
    if (std::size_t(index) >= rows_.size()) rows_.resize(index + 1, 0);
    if (!rows_[index])
      rows_[index] = QAccessible::registerAccessibleInterface(new RowAccessible(List(), index));
    return QAccessible::accessibleInterface(rows_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0, count = std::min(int(rows_.size()), List()->count()); i < count; ++i)
      if (rows_[i] && QAccessible::accessibleInterface(rows_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex at = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
  }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

  mutable std::vector<QAccessible::Id> rows_;
};

// The widgets of the layer's controls say what they are to a screen reader themselves.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* link = dynamic_cast<WidgetLink*>(qobject_cast<QWidget*>(object));
  return link && link->control ? link->MakeAccessible() : nullptr;
}

}  // namespace

QAccessibleInterface* ContainerInterface(QWidget* widget, const TWinControl& control,
                                         QAccessible::Role role) {
  return new ContainerAccessible(widget, &control, role);
}

QAccessibleInterface* EditInterface(QLineEdit* edit) {
  return new EditAccessible(edit);
}

QAccessibleInterface* ListInterface(QListWidget* list) {
  return new ListAccessible(list);
}

QAccessibleInterface* ButtonInterface(QPushButton* button) {
  return new ButtonAccessible(button);
}

void PlaceChanged(QWidget* widget) {
  // Left and top change one at a time: the place told is where the tile is once both are set.
  if (Listening() && widget->isVisible() && GridCell(widget)) Tell(widget, PlaceOf(widget), false);
}

bool OnBoard(const QWidget* button) {
  return bool(GridCell(button));
}

QWidget* GridNeighbour(const QWidget* button, int key) {
  if (!GridCell(button)) return nullptr;
  const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
  const int sign = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;
  QWidget* nearest = nullptr;
  int best = 0;
  // The nearest shown one in the same row or column, past the gap if it lies between.
  for (QObject* child : button->parentWidget()->children()) {
    auto* other = qobject_cast<QPushButton*>(child);
    if (!other || other == button || other->size() != button->size() || other->isHidden() ||
        !other->isEnabled())
      continue;
    if (across ? other->y() != button->y() : other->x() != button->x()) continue;
    const int ahead = sign * (across ? other->x() - button->x() : other->y() - button->y());
    if (ahead > 0 && (!nearest || ahead < best)) {
      nearest = other;
      best = ahead;
    }
  }
  return nearest;
}

void InstallAccessibility() {
  static const bool installed = (QAccessible::installFactory(Factory), true);
  (void)installed;
}

QAccessibleInterface* PaintedPeer::Accessible() {
  if (!accessible_)
    accessible_ = QAccessible::registerAccessibleInterface(new PaintedAccessible(*this));
  return QAccessible::accessibleInterface(accessible_);
}

}  // namespace forms::qt
