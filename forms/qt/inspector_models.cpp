/*
 * Holds the inspector's item models and one filter over them. ComponentTree mirrors a form's
 * components as a tree of Nodes, each holding a weak pointer. Its Sync brings the tree up to date
 * with single-row removals and inserts, so views keep their current row and expansion.
 * PropertyTable lists a component's properties and then its events. It caches each row's value in
 * values_, so Refresh signals only the rows that changed, and setData runs a property's setter and
 * reports a thrown refusal. EventLines holds logged lines up to Limit, and LinesOf narrows them to
 * one component's lines.
 */
#include "forms/qt/inspector_models.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/qt/event_log.h"

namespace forms::qt {

// The root Node has no component and no parent; its children are the top-level rows.
struct ComponentTree::Node {
  Weak<TComponent> component;
  QString name;
  QString className;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;

  // Finds the node's position by a linear search of its siblings. The parent must not be null,
  // which IndexOfNode ensures by returning first for the root.
  int Row() const {
    const auto& siblings = parent->children;
    return int(std::find_if(siblings.begin(), siblings.end(),
                            [this](const auto& n) { return n.get() == this; }) -
               siblings.begin());
  }
};

ComponentTree::ComponentTree(EventLog& log) : log_(log) {}
ComponentTree::~ComponentTree() = default;

void ComponentTree::SetForm(TForm* form) {
  // Resetting before the root is replaced drops every view index into the old nodes. Sync then
  // adds the new rows by inserts.
  beginResetModel();
  form_ = form;
  root_ = std::make_unique<Node>();
  endResetModel();
  Sync();
}

void ComponentTree::Sync() {
  // Before the first SetForm there is no root and nothing to sync.
  if (!root_) return;
  std::vector<TComponent*> top;
  // Each component's rows, in the order they were made: a control's under its parent, any
  // other component's (and a control's without a parent) under its owner.
  std::unordered_map<TComponent*, std::vector<TComponent*>> children;
  if (TForm* form = form_.get()) {
    top.push_back(form);
    std::unordered_set<TComponent*> inTree{form};
    std::vector<TComponent*> made;
    // Walks ownership depth-first. made lists every component the form owns, directly or further
    // down, with each owner before the components it owns.
    auto walk = [&](auto& self, TComponent* owner) -> void {
      for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* owned = owner->Components(i);
        made.push_back(owned);
        inTree.insert(owned);
        self(self, owned);
      }
    };
    walk(walk, form);
    for (TComponent* c : made) {
      TComponent* under = c->Owner;
      if (auto* control = dynamic_cast<TControl*>(c))
        if (TWinControl* parent = control->Parent; parent && inTree.count(parent)) under = parent;
      children[under].push_back(c);
    }
  }
  // A static empty list lets the lookup return a reference for a component without children.
  static const std::vector<TComponent*> none;
  SyncChildren(*root_, top, [&](TComponent* c) -> const std::vector<TComponent*>& {
    const auto found = children.find(c);
    return found == children.end() ? none : found->second;
  });
}

void ComponentTree::SyncChildren(
    Node& node, const std::vector<TComponent*>& wanted,
    const std::function<const std::vector<TComponent*>&(TComponent*)>& childrenOf) {
  // Works in three passes. First it removes rows whose component is gone or no longer wanted. Then
  // it walks the wanted list, inserting each missing component at its position. Last it refreshes
  // each row's texts and recurses into it.
  const QModelIndex at = IndexOfNode(&node);
  auto& rows = node.children;
  const std::unordered_set<TComponent*> keep(wanted.begin(), wanted.end());
  // Goes backwards, so an erase never shifts a row that is still to be visited.
  for (int i = int(rows.size()) - 1; i >= 0; --i) {
    TComponent* c = rows[std::size_t(i)]->component.get();
    if (c && keep.count(c)) continue;
    beginRemoveRows(at, i, i);
    rows.erase(rows.begin() + i);
    endRemoveRows();
  }
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (i < rows.size() && rows[i]->component.get() == wanted[i]) continue;
    // Made before one that is there now, which happens when a control moves to a new parent.
    const auto later = std::find_if(rows.begin() + std::ptrdiff_t(i), rows.end(),
                                    [&](const auto& n) { return n->component.get() == wanted[i]; });
    // A row found further down is removed, and a new node is inserted at i rather than moved, so
    // its subtree is rebuilt below. With wanted [A, B] and rows [B, A]: at i = 0, A is found at
    // row 1, removed and inserted at 0, giving [A, B]; at i = 1, B matches.
    if (later != rows.end()) {
      const int row = int(later - rows.begin());
      beginRemoveRows(at, row, row);
      rows.erase(later);
      endRemoveRows();
    }
    auto added = std::make_unique<Node>();
    added->component = wanted[i];
    added->parent = &node;
    beginInsertRows(at, int(i), int(i));
    rows.insert(rows.begin() + std::ptrdiff_t(i), std::move(added));
    endInsertRows();
  }
  for (auto& child : rows) {
    TComponent* c = child->component.get();
    // c is not null here, because the first pass removed each row whose component is gone.
    const QString name = QString::fromStdString(log_.NameOf(*c));
    const QString className = QString::fromStdString(log_.ClassOf(*c));
    if (name != child->name || className != child->className) {
      child->name = name;
      child->className = className;
      // A new node starts with empty texts, so this always signals it once.
      emit dataChanged(IndexOfNode(child.get(), NameColumn), IndexOfNode(child.get(), ClassColumn));
    }
    SyncChildren(*child, childrenOf(c), childrenOf);
  }
}

TComponent* ComponentTree::ComponentAt(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  // Each index's internal pointer is its Node.
  return static_cast<Node*>(index.internalPointer())->component.get();
}

QModelIndex ComponentTree::IndexOf(const TComponent* component) const {
  if (!root_ || !component) return {};
  // A depth-first search, linear in the size of the tree.
  auto find = [&](auto& self, const Node& node) -> const Node* {
    for (const auto& child : node.children) {
      if (child->component.get() == component) return child.get();
      if (const Node* found = self(self, *child)) return found;
    }
    return nullptr;
  };
  const Node* found = find(find, *root_);
  return found ? IndexOfNode(found) : QModelIndex();
}

QModelIndex ComponentTree::IndexOfNode(const Node* node, int column) const {
  // Null and the root both give the invalid index, which stands for the top.
  if (!node || node == root_.get()) return {};
  return createIndex(node->Row(), column, const_cast<Node*>(node));
}

QModelIndex ComponentTree::index(int row, int column, const QModelIndex& parent) const {
  const Node* node = parent.isValid() ? static_cast<Node*>(parent.internalPointer()) : root_.get();
  if (!node || row < 0 || row >= int(node->children.size()) || column < 0 || column >= Columns)
    return {};
  return createIndex(row, column, node->children[std::size_t(row)].get());
}

QModelIndex ComponentTree::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return IndexOfNode(static_cast<Node*>(child.internalPointer())->parent);
}

int ComponentTree::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children, as tree views expect.
  if (parent.column() > 0) return 0;
  const Node* node = parent.isValid() ? static_cast<Node*>(parent.internalPointer()) : root_.get();
  return node ? int(node->children.size()) : 0;
}

int ComponentTree::columnCount(const QModelIndex&) const {
  return Columns;
}

QVariant ComponentTree::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const Node* node = static_cast<Node*>(index.internalPointer());
  return index.column() == NameColumn ? node->name : node->className;
}

QVariant ComponentTree::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == NameColumn ? QCoreApplication::translate("forms", "Component")
                               : QCoreApplication::translate("forms", "Class");
}

void PropertyTable::Show(TComponent* component) {
  beginResetModel();
  component_ = component;
  // Rows 0 to properties_.size() − 1 are properties, and the rest are events.
  properties_ = component ? PropertiesOf(*component, log_) : std::vector<InspectedProperty>{};
  events_ = component ? EventsOf(*component) : std::vector<InspectedEvent>{};
  values_.clear();
  // values_ is filled for every row here, so data never reads the component itself.
  for (int row = 0; row < rowCount(); ++row)
    values_.push_back(Read(row));
  endResetModel();
}

QVariant PropertyTable::Read(int row) const {
  if (!component_) return {};
  if (row < int(properties_.size())) return properties_[std::size_t(row)].get();
  // An event row's value is its handler's name, as a string.
  return QString::fromStdString(events_[std::size_t(row) - properties_.size()].handler());
}

void PropertyTable::Refresh() {
  // A component freed meanwhile shows nothing.
  if (component_.Gone()) return Show(nullptr);
  for (int row = 0; row < rowCount(); ++row) {
    QVariant value = Read(row);
    // Compares by QVariant equality, so only rows whose value changed are signalled.
    if (value == values_[std::size_t(row)]) continue;
    values_[std::size_t(row)] = std::move(value);
    // Both cells, so that a value being typed in an editor is not overwritten.
    emit dataChanged(index(row, NameColumn), index(row, ValueColumn));
  }
}

int PropertyTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(properties_.size() + events_.size());
}

int PropertyTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns;
}

QVariant PropertyTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const std::size_t row = std::size_t(index.row());
  const bool isEvent = row >= properties_.size();
  if (index.column() == NameColumn) {
    if (role == Qt::DisplayRole)
      return QString::fromStdString(isEvent ? events_[row - properties_.size()].name
                                            : properties_[row].name);
    return {};
  }
  // Reads the cached value, so painting never calls a getter.
  const QVariant& value = values_[row];
  if (isEvent) {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const QString handler = value.toString();
    // A handler named Button1Click shows as "-> Button1Click".
    return handler.isEmpty() ? QCoreApplication::translate("forms", "(none)") : "-> " + handler;
  }
  if (value.typeId() == QMetaType::Bool) {
    // A bool shows only as a check box and has no display text.
    if (role == Qt::CheckStateRole) return value.toBool() ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::AccessibleTextRole) return value.toBool() ? "true" : "false";
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
    return value;
  return {};
}

bool PropertyTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != ValueColumn || !component_) return false;
  const std::size_t row = std::size_t(index.row());
  if (row >= properties_.size() || !properties_[row].set) return false;
  const InspectedProperty& property = properties_[row];
  const bool check = values_[row].typeId() == QMetaType::Bool;
  // A bool row is set only through CheckStateRole, and any other row only through EditRole.
  if (check != (role == Qt::CheckStateRole) || (!check && role != Qt::EditRole)) return false;
  const QString name = QString::fromStdString(property.name);
  // The setter runs as in a unit, and may raise an event whose handler frees the component.
  try {
    // The check state arrives as an int and is turned back into a bool.
    property.set(check ? QVariant(value.toInt() == Qt::Checked) : value);
  } catch (const std::exception& e) {
    if (refused) refused(name, QString::fromUtf8(e.what()));
    // Refresh puts the value the component really holds back into the cell.
    Refresh();
    return false;
  }
  // The setter may have changed other rows too, or freed the component, which Refresh turns into
  // an empty table.
  Refresh();
  if (set) set();
  return true;
}

Qt::ItemFlags PropertyTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const std::size_t row = std::size_t(index.row());
  // Only properties with a setter are editable, a bool one as a check box.
  if (index.column() == ValueColumn && row < properties_.size() && properties_[row].set)
    flags |=
        values_[row].typeId() == QMetaType::Bool ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  return flags;
}

QVariant PropertyTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == NameColumn ? QCoreApplication::translate("forms", "Property")
                               : QCoreApplication::translate("forms", "Value");
}

void EventLines::Append(std::deque<LoggedLine>& lines) {
  if (lines.empty()) return;
  // The oldest go a tenth at a time, so that a line costs a move of the others but seldom.
  const std::size_t total = lines_.size() + lines.size();
  if (total > std::size_t(Limit)) {
    // If Limit were 1000, with 995 lines held and 10 arriving: total is 1005, so drop = min(995, 5
    // + 100) = 105. That leaves 890 lines, and 900 after the insert.
    const int drop = int(std::min(lines_.size(), total - std::size_t(Limit) + Limit / 10));
    if (drop > 0) {
      beginRemoveRows({}, 0, drop - 1);
      lines_.erase(lines_.begin(), lines_.begin() + drop);
      endRemoveRows();
    }
  }
  // An incoming batch longer than Limit on its own keeps only its newest lines.
  while (lines.size() > std::size_t(Limit))
    lines.pop_front();
  beginInsertRows({}, int(lines_.size()), int(lines_.size() + lines.size()) - 1);
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  endInsertRows();
  // The moved-from lines are cleared, so the caller's pending list starts empty.
  lines.clear();
}

int EventLines::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(lines_.size());
}

int EventLines::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns;
}

QVariant EventLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const LoggedLine& line = lines_[std::size_t(index.row())];
  // The component pointer goes out as an integer, for any column.
  if (role == ComponentRole) return QVariant::fromValue(reinterpret_cast<quintptr>(line.component));
  if (index.column() == TimeColumn) {
    if (role == Qt::DisplayRole) return QString::number(line.ms);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  // Two spaces of indent for each level of depth.
  if (role == Qt::DisplayRole) return QString(2 * line.depth, ' ') + line.text;
  return {};
}

QVariant EventLines::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == TimeColumn ? QCoreApplication::translate("forms", "ms")
                               : QCoreApplication::translate("forms", "Event");
}

void LinesOf::Only(const void* component, const QString& name) {
  component_ = component;
  // The prefix is used only while a component is set.
  prefix_ = name + ".";
  // Runs filterAcceptsRow again over every line.
  invalidateFilter();
}

bool LinesOf::filterAcceptsRow(int row, const QModelIndex&) const {
  if (!component_) return true;
  const auto* lines = static_cast<const EventLines*>(sourceModel());
  const LoggedLine& line = lines->Line(row);
  // A line shows only if both its component pointer and its name prefix match.
  return line.component == component_ && line.text.startsWith(prefix_);
}

}  // namespace forms::qt
