// What screen readers learn about the controls that their parent paints: Qt knows only
// widgets, so the form's and the panels' interfaces list the painted controls after their
// widgets, each with an interface of its own.

#include <QAccessibleWidget>
#include <QWindow>

#include <algorithm>

#include "forms/form.h"
#include "forms/panel.h"
#include "forms/qt/painted_index.h"
#include "forms/qt/peer.h"

namespace forms::qt {

namespace {

// The painted controls in the peer's own order; ContainerAccessible counts indices past its
// widgets into this list.
const std::vector<PaintedPeer*>& PaintedChildren(const TWinControl* parent) {
  return WidgetPeer::Of(*parent).Painted().All();
}

// A screen reader's view of one painted control: a leaf with no children, whose parent is its host
// widget's interface, and whose name, bounds, state and actions are read from the peer at each
// call.
class PaintedAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit PaintedAccessible(PaintedPeer& control) : control_(control) {}

  PaintedPeer& Control() const { return control_; }

  bool isValid() const override { return true; }
  // No QObject stands behind a painted control, so PaintedPeer::Accessible registers this
  // interface itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const QWidget* host = control_.Host();
    return host ? host->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QWidget* host = control_.Host();
    return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? control_.Name() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QWidget* host = control_.Host();
    if (!host) return {};
    // Bounds are in host coordinates, so they are shifted by the host's screen origin: bounds at
    // (10,20) in a host whose origin is at (300,200) on screen give (310,220).
    return control_.Bounds().translated(host->mapToGlobal(QPoint()));
  }
  QAccessible::Role role() const override { return control_.Role(); }
  QAccessible::State state() const override {
    QAccessible::State state;
    const QWidget* host = control_.Host();
    // Invisible when the control is hidden, has no host, or its host is not shown.
    state.invisible = !control_.Shown() || !host || !host->isVisible();
    state.disabled = !control_.Enabled();
    control_.AddState(state);
    return state;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    // Relations are bit flags, so a relation is kept when it shares any flag with the match.
    for (const auto& relation : control_.Relations())
      if (relation.second & match) related.append(relation);
    return related;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only a control with at least one action offers the action interface.
    const bool acts = type == QAccessible::ActionInterface && !control_.ActionNames().isEmpty();
    return acts ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // A disabled control, or one in a disabled window, can do nothing.
  QStringList actionNames() const override {
    const QWidget* host = control_.Host();
    return control_.Enabled() && host && host->isEnabled() ? control_.ActionNames() : QStringList();
  }
  void doAction(const QString& name) override {
    // Checking against actionNames keeps a disabled control, or one in a disabled window, from
    // acting when a reader names an action directly.
    if (actionNames().contains(name)) control_.DoAction(name);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PaintedPeer& control_;
};

// A form's or a panel's interface: its widgets first, then its painted controls.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, const TWinControl* control, QAccessible::Role role)
      : QAccessibleWidget(widget, role), control_(control) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + int(PaintedChildren(control_).size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    // Indices below the widget count go to Qt; the rest index the painted list. With 3 widgets,
    // index 4 is painted control 1, and an index past the list's end gives null.
    if (index < widgets) return QAccessibleWidget::child(index);
    const auto& painted = PaintedChildren(control_);
    const auto at = std::size_t(index - widgets);
    return at < painted.size() ? painted[at]->Accessible() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int widgets = QAccessibleWidget::childCount();
    // A painted interface is found by its peer and placed after the widgets; anything else is left
    // to Qt.
    if (const auto* own = dynamic_cast<const PaintedAccessible*>(child)) {
      const auto& painted = PaintedChildren(control_);
      const auto at = std::find(painted.begin(), painted.end(), &own->Control());
      if (at != painted.end()) return widgets + int(at - painted.begin());
    }
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The windowed controls lie above the painted ones.
    for (int i = 0, widgets = QAccessibleWidget::childCount(); i < widgets; ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child && !child->state().invisible && child->rect().contains(x, y)) return child;
    }
    // The painted control under the point is sought only when no visible widget holds it, in the
    // container widget's own coordinates.
    PaintedPeer* c = Router::ControlAt(*control_, widget()->mapFromGlobal(QPoint(x, y)));
    return c ? c->Accessible() : nullptr;
  }

 private:
  const TWinControl* control_;
};

// Qt asks this factory for each object. Only a widget linked to a form or a panel gets a container
// interface, and for every other object it returns null.
QAccessibleInterface* ContainerFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* link = dynamic_cast<PeerLink*>(widget);
  if (!link || !link->control) return nullptr;
  // A form is a window to a screen reader, a panel a pane that groups the controls on it.
  if (auto* form = dynamic_cast<TForm*>(link->control))
    return new ContainerAccessible(widget, form, QAccessible::Window);
  if (auto* panel = dynamic_cast<TPanel*>(link->control))
    return new ContainerAccessible(widget, panel, QAccessible::Pane);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // The static initializer runs once, so repeated calls install the factory only once.
  static const bool installed = (QAccessible::installFactory(ContainerFactory), true);
  (void)installed;
}

QAccessibleInterface* PaintedPeer::Accessible() {
  // The interface is registered at the first request, and the peer keeps only its id, which is
  // looked up again at each call.
  if (!accessible_)
    accessible_ = QAccessible::registerAccessibleInterface(new PaintedAccessible(*this));
  return QAccessible::accessibleInterface(accessible_);
}

}  // namespace forms::qt
