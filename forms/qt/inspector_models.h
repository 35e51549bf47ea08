#pragma once

// The inspector's models, Qt's model/view over the running program: the components as a tree
// by owner and parent, the properties and events of one component, and the event log's lines.

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "forms/component.h"
#include "forms/components.h"
#include "forms/qt/inspector_properties.h"

namespace forms::qt {

class EventLog;

// The form and every component it owns, each under its parent if it is a control with one,
// else under its owner, in the order they were made: a name and a class a row, as the log
// names them.
class ComponentTree final : public QAbstractItemModel {
 public:
  enum Column { NameColumn, ClassColumn, Columns };

  explicit ComponentTree(EventLog& log);
  ~ComponentTree() override;

  void SetForm(TForm* form);
  // Brings the tree up to the components there are now: those made since come in, those freed
  // go, each under its parent as it is now; the rows of the others stay, selected or not.
  void Sync();

  // The component of a row, none once it is freed.
  TComponent* ComponentAt(const QModelIndex& index) const;
  QModelIndex IndexOf(const TComponent* component) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Node;
  QModelIndex IndexOfNode(const Node* node, int column = 0) const;
  void SyncChildren(Node& node, const std::vector<TComponent*>& wanted,
                    const std::function<const std::vector<TComponent*>&(TComponent*)>& childrenOf);

  EventLog& log_;
  Weak<TForm> form_;
  std::unique_ptr<Node> root_;
};

// One component's properties, then its events with the handler bound to each. The values are
// read anew by Refresh; a value edited is set on the component, and what it refuses is told.
class PropertyTable final : public QAbstractTableModel {
 public:
  enum Column { NameColumn, ValueColumn, Columns };

  explicit PropertyTable(EventLog& log) : log_(log) {}

  void Show(TComponent* component);
  TComponent* Shown() const { return component_.get(); }
  // Reads every value again; the rows whose value changed are repainted.
  void Refresh();

  // Told the property's name and what it refused, when a value is refused.
  std::function<void(const QString& property, const QString& refusal)> refused;
  // Told after a value was set.
  std::function<void()> set;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant Read(int row) const;

  EventLog& log_;
  Weak<TComponent> component_;
  std::vector<InspectedProperty> properties_;
  std::vector<InspectedEvent> events_;
  std::vector<QVariant> values_;
};

// A line of the event log as the inspector keeps it: the component it is of, never followed
// but compared, so that a freed one costs nothing.
struct LoggedLine {
  long long ms;
  int depth;
  QString text;
  const void* component;
};

// The last lines of the log, no more than Limit: the oldest go as new ones come.
class EventLines final : public QAbstractTableModel {
 public:
  static constexpr int Limit = 2000;
  enum Column { TimeColumn, LineColumn, Columns };
  // The component a line is of, as an opaque key.
  static constexpr int ComponentRole = Qt::UserRole;

  void Append(std::deque<LoggedLine>& lines);
  const LoggedLine& Line(int row) const { return lines_[std::size_t(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::deque<LoggedLine> lines_;
};

// The lines of one component only, or all of them.
class LinesOf final : public QSortFilterProxyModel {
 public:
  // None for all the lines; the name tells the component from a later one at the same address.
  void Only(const void* component, const QString& name);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  const void* component_ = nullptr;
  QString prefix_;
};

}  // namespace forms::qt
