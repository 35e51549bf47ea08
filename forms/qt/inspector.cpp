/*
 * A tool window that shows a running program's form: a tree of its components, the selected one's
 * properties and events, and the event log's lines. The log hands lines over through Logged at any
 * moment. They wait in pending_ and reach the views only in Sync, which the event dispatcher's
 * aboutToBlock and awake signals call between the program's events. Picking puts an event filter
 * on the form's window, so that a mouse press selects a control in the tree instead of reaching
 * the program. Two outlines mark the hovered control and the control that was last logged. Once
 * the form is gone, Sync empties every view, hides the window and stops syncing.
 */
#include "forms/qt/inspector.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "forms/qt/form_widget.h"
#include "forms/qt/painted_controls.h"
#include "forms/qt/painted_peer.h"
#include "forms/qt/peer.h"

namespace forms::qt {

namespace {

constexpr int InspectorWidth = 500;
constexpr int InspectorHeight = 560;
// Between the form's frame and the inspector's.
constexpr int Gap = 8;

}  // namespace

Inspector::Inspector(EventLog& log)
    : log_(log),
      tree_(log),
      properties_(log),
      flash_(QColor(255, 128, 0)),
      hover_(QColor(0, 120, 215)) {
  // Showing never activates the window, so the form keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName("forms::qt::Inspector");
  // The platform's own font for a tool, not the programs' small classic one.
  setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  setWindowTitle(Title());
  setAccessibleName(QCoreApplication::translate("forms", "Inspector"));

  treeView_ = new QTreeView;
  treeView_->setModel(&tree_);
  treeView_->setAccessibleName(QCoreApplication::translate("forms", "Components"));
  treeView_->setMouseTracking(true);
  treeView_->setUniformRowHeights(true);
  treeView_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  treeView_->viewport()->installEventFilter(this);
  treeView_->expandAll();

  propertyView_ = new QTableView;
  propertyView_->setModel(&properties_);
  propertyView_->setAccessibleName(QCoreApplication::translate("forms", "Properties and events"));
  propertyView_->verticalHeader()->hide();
  propertyView_->setWordWrap(false);
  propertyView_->verticalHeader()->setDefaultSectionSize(propertyView_->fontMetrics().height() + 6);
  propertyView_->horizontalHeader()->setStretchLastSection(true);
  propertyView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  propertyView_->setSelectionMode(QAbstractItemView::SingleSelection);
  propertyView_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
  refusal_ = new QLabel;
  refusal_->setWordWrap(true);
  refusal_->setAccessibleName(QCoreApplication::translate("forms", "Refusal"));
  refusal_->setStyleSheet("color: #b00000");
  refusal_->hide();

  pick_ = new QPushButton(QCoreApplication::translate("forms", "&Pick on the form"));
  pick_->setCheckable(true);
  pick_->setToolTip(
      QCoreApplication::translate("forms", "Click a control on the form to select it here"));
  pause_ = new QPushButton(QCoreApplication::translate("forms", "P&ause"));
  pause_->setCheckable(true);
  onlySelected_ =
      new QCheckBox(QCoreApplication::translate("forms", "&Only the selected component's events"));
  onlySelected_->setChecked(true);

  lineView_ = new QTableView;
  // The line view shows the filtered proxy, not lines_ itself, so Only changes which lines show
  // without touching the list.
  shown_.setSourceModel(&lines_);
  lineView_->setModel(&shown_);
  lineView_->setAccessibleName(QCoreApplication::translate("forms", "Events as they come"));
  lineView_->verticalHeader()->hide();
  lineView_->horizontalHeader()->setStretchLastSection(true);
  lineView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lineView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lineView_->setWordWrap(false);
  lineView_->setShowGrid(false);
  // Indentation shows what a handler causes: letters of one width keep it.
  lineView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lineView_->verticalHeader()->setDefaultSectionSize(lineView_->fontMetrics().height() + 2);
  // The time column is as wide as seven digits of the fixed font.
  lineView_->setColumnWidth(EventLines::TimeColumn,
                            lineView_->fontMetrics().horizontalAdvance("0000000"));

  auto* propertySide = new QWidget;
  auto* propertyLayout = new QVBoxLayout(propertySide);
  propertyLayout->setContentsMargins(0, 0, 0, 0);
  propertyLayout->addWidget(propertyView_);
  propertyLayout->addWidget(refusal_);
  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(treeView_);
  top->addWidget(propertySide);
  top->setStretchFactor(1, 1);

  auto* lineSide = new QWidget;
  auto* lineLayout = new QVBoxLayout(lineSide);
  lineLayout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pause_);
  buttons->addWidget(onlySelected_);
  buttons->addStretch();
  lineLayout->addLayout(buttons);
  lineLayout->addWidget(lineView_);
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(top);
  split->addWidget(lineSide);

  auto* layout = new QVBoxLayout(this);
  auto* pickRow = new QHBoxLayout;
  pickRow->addWidget(pick_);
  pickRow->addStretch();
  layout->addLayout(pickRow);
  layout->addWidget(split);

  // The tree's current row drives both the property table and the event filter.
  connect(treeView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { Select(tree_.ComponentAt(current)); });
  // A component made while the inspector looks comes in with its own rows shown.
  connect(&tree_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) {
            // The parent is expanded too, so that the new rows are visible at all, and then each
            // new row is expanded.
            treeView_->expand(parent);
            for (int row = first; row <= last; ++row)
              treeView_->expand(tree_.index(row, 0, parent));
          });
  connect(treeView_, &QAbstractItemView::entered, this, [this](const QModelIndex& index) {
    // A tree row whose component is not a control gives a null control here.
    hover_.Around(dynamic_cast<TControl*>(tree_.ComponentAt(index)));
  });
  connect(onlySelected_, &QCheckBox::toggled, this,
          [this] { Select(tree_.ComponentAt(treeView_->currentIndex())); });
  // Unchecking Pause syncs at once, so the held lines appear without waiting for the loop's next
  // turn.
  connect(pause_, &QPushButton::toggled, this, [this] { Sync(); });
  connect(pick_, &QPushButton::toggled, this, [this](bool on) { Pick(on); });
  // PropertyTable::setData calls these callbacks. A refused set shows the setter's exception
  // message in red, and a successful one hides it.
  properties_.refused = [this](const QString& property, const QString& refusal) {
    refusal_->setText(
        QCoreApplication::translate("forms", "%1 was not set: %2").arg(property, refusal));
    refusal_->show();
  };
  properties_.set = [this] { refusal_->hide(); };

  // Single-shot and restarted at each flash, so the outline stays for FlashMs after the last
  // logged event.
  flashEnd_.setSingleShot(true);
  flashEnd_.setInterval(FlashMs);
  connect(&flashEnd_, &QTimer::timeout, this, [this] { flash_.Hide(); });

  log_.SetReader(this);
  // Read between the program's events, never while a handler runs: as the event loop is about
  // to wait, and as it has woken or looks for events without waiting.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sync(); });
  awake_ = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { Sync(); });
}

Inspector::~Inspector() {
  // Syncing is disconnected first, so no Sync runs on a half-destroyed window.
  disconnect(idle_);
  disconnect(awake_);
  // The reader is cleared only if this window is still the log's reader, leaving alone a reader
  // set since.
  if (log_.CurrentReader() == this) log_.SetReader(nullptr);
  // Takes the event filter off the form's window if the form still exists.
  Pick(false);
}

QString Inspector::Title() const {
  const TForm* form = form_.get();
  const QString caption = form ? QString::fromStdString(form->Caption) : QString();
  // With no form, the caption part is empty.
  return QCoreApplication::translate("forms", "%1 – inspector").arg(caption);
}

void Inspector::Open(TForm& opened) {
  form_ = &opened;
  TForm* form = &opened;
  tree_.SetForm(form);
  treeView_->expandAll();
  setWindowTitle(Title());
  // At least the inspector's default height, or taller to match the form.
  resize(InspectorWidth, std::max(InspectorHeight, int(form->Height)));
  // Beside the form's frame as it was designed, on the right where there is room, else on the
  // left, else below; over it only on a screen too small for both.
  const QRect frame(form->Left, form->Top, form->Width, form->Height);
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // A fixed 1920 by 1080 area is assumed when no screen is known.
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  const QSize size = this->size();
  // The right side is tried first; frame.right() is Left + Width − 1. For a 400-wide form at x =
  // 1500 on a screen ending at 1919, x becomes 1500 + 399 + 1 + 8 = 1908. Because 1908 + 500
  // exceeds 1919, the left side is tried next: 1500 − 8 − 500 = 992, which is on the screen.
  QPoint at(frame.right() + 1 + Gap, frame.top());
  if (at.x() + size.width() > room.right()) {
    if (frame.left() - Gap - size.width() >= room.left())
      at.setX(frame.left() - Gap - size.width());
    else if (frame.bottom() + 1 + Gap + size.height() <= room.bottom())
      at = QPoint(frame.left(), frame.bottom() + 1 + Gap);
    else
      at.setX(room.right() - size.width());
  }
  // Keeps the window's bottom on the screen. The max keeps clamp's lower bound no greater than its
  // upper one when the inspector is taller than the room.
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
  move(at);
  show();
}

void Inspector::Logged(const TComponent* component, long long ms, int depth,
                       const std::string& text) {
  // Only the newest lines, up to the list's limit, are kept, however many are logged between two
  // turns.
  pending_.push_back({ms, depth, QString::fromStdString(text), component});
  if (pending_.size() > std::size_t(EventLines::Limit)) pending_.pop_front();
  // Only controls are outlined. When several are logged in one turn, only the last is flashed.
  if (auto* control = dynamic_cast<const TControl*>(component)) {
    flashed_ = const_cast<TControl*>(control);
    flashPending_ = true;
  }
}

void Inspector::Sync() {
  if (syncing_) return;
  // A Sync reached while one runs returns at once. The rollback clears the flag on every return
  // path.
  const QScopedValueRollback<bool> once(syncing_, true);
  if (form_.Gone()) {
    // The program's form is gone: nothing is left to show.
    Pick(false);
    flash_.Hide();
    hover_.Hide();
    tree_.SetForm(nullptr);
    properties_.Show(nullptr);
    hide();
    disconnect(idle_);
    disconnect(awake_);
    return;
  }
  // With no form yet, the window opens on the first shown form. Until one shows, nothing else is
  // synced.
  if (!form_ && !form_.Gone() && !OpenOnAShownForm()) return;
  tree_.Sync();
  properties_.Refresh();
  if (!pause_->isChecked() && !pending_.empty()) {
    QScrollBar* bar = lineView_->verticalScrollBar();
    // The list follows new lines only if it was scrolled to its end before they came, so reading
    // back is not disturbed.
    const bool atEnd = bar->value() == bar->maximum();
    lines_.Append(pending_);
    if (atEnd) lineView_->scrollToBottom();
  }
  // Outlines the last logged control and restarts the timer that hides the outline.
  if (flashPending_) {
    flashPending_ = false;
    flash_.Around(flashed_.get());
    flashEnd_.start();
  }
  // The caption may change while the program runs. The title is set only when it differs from the
  // window's title.
  if (const QString title = Title(); title != windowTitle()) setWindowTitle(title);
}

bool Inspector::OpenOnAShownForm() {
  // Takes the first visible FormWidget, in the order Qt lists its top-level widgets, whose control
  // is a TForm.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<FormWidget*>(w); window && window->isVisible())
      if (auto* form = dynamic_cast<TForm*>(window->control.get())) {
        Open(*form);
        return true;
      }
  return false;
}

void Inspector::Select(TComponent* component) {
  // The refusal stays when the same component is selected again, as happens when the checkbox is
  // toggled.
  if (component != properties_.Shown()) {
    properties_.Show(component);
    refusal_->hide();
  }
  // With the filter on, only that component's lines show: those whose text begins with its name
  // and a dot.
  if (component && onlySelected_->isChecked())
    shown_.Only(component, QString::fromStdString(log_.NameOf(*component)));
  else
    shown_.Only(nullptr, {});
}

void Inspector::Pick(bool on) {
  TForm* form = form_.get();
  // The filter goes on the QWindow of the form's own widget. With no form or no window, nothing is
  // filtered, but the button still follows the state.
  QWindow* window = form ? form->Impl().OwnWidget()->windowHandle() : nullptr;
  if (window) {
    if (on)
      window->installEventFilter(this);
    else
      window->removeEventFilter(this);
  }
  // Reset so that a release is swallowed only after a press that this pick took.
  picked_ = false;
  if (!on) hover_.Hide();
  // Unchecking fires toggled, which calls Pick(false) again. That second call finds the button
  // already matching and stops there.
  if (pick_->isChecked() != on) pick_->setChecked(on);
}

TControl* Inspector::ControlAt(QPoint at) const {
  TForm* form = form_.get();
  if (!form) return nullptr;
  QWidget* window = form->Impl().OwnWidget();
  // The windowed control under the point: the nearest widget up from the deepest one that is
  // a control's.
  TWinControl* windowed = form;
  // Walks up from the deepest widget under the point. The first WidgetLink with a control names
  // the windowed control; if there is none, the form itself is used.
  for (QWidget* w = window->childAt(at); w && w != window; w = w->parentWidget())
    if (auto* link = dynamic_cast<WidgetLink*>(w); link && link->control) {
      windowed = link->control.get();
      break;
    }
  const QWidget* own = windowed->Impl().OwnWidget();
  // The point is mapped into the windowed control's own widget. A painted control there wins over
  // the windowed one.
  if (PaintedPeer* painted = PaintedControlAt(*windowed, own->mapFrom(window, at)))
    return &painted->control;
  return windowed;
}

bool Inspector::eventFilter(QObject* watched, QEvent* event) {
  // On the tree's viewport, only Leave is used, to hide the hover outline. Every event still
  // passes.
  if (watched == treeView_->viewport()) {
    if (event->type() == QEvent::Leave) hover_.Hide();
    return false;
  }
  // The form's window while picking: the mouse chooses a control and reaches no handler.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // The point is in the form window's coordinates. A control missing from the tree gives an
      // invalid index, which clears the current row.
      TControl* control = ControlAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      const QModelIndex index = tree_.IndexOf(control);
      treeView_->setCurrentIndex(index);
      treeView_->scrollTo(index);
      picked_ = true;
      // The press is swallowed, so no program handler sees it.
      return true;
    }
    case QEvent::MouseButtonRelease:
      // The pick ends with the release of its press, which goes nowhere either.
      if (picked_) Pick(false);
      return true;
    case QEvent::MouseMove:
      // Moves are swallowed too, so the program sees no mouse movement while picking.
      hover_.Around(ControlAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return true;
    default:
      // Any other event, such as a key press, still reaches the form.
      return false;
  }
}

}  // namespace forms::qt
