/*
 * Test helpers that drive forms through Qt. The seam functions reach the Qt objects behind forms
 * controls. The mouse and key helpers send events to a form's QWindow at points in its client
 * coordinates. EventLog reads the layer's event lines back through a non-blocking pipe. MainForm
 * makes a form end the program for as long as the MainForm lives. AnswerBoxes records and
 * dismisses message boxes while an action runs. Inspector finds the inspector window's views by
 * their translated accessible names. InspectEveryForm registers one global instance, and Alongside
 * uses it to give each form a new inspector.
 */
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <fcntl.h>

#include <unistd.h>
#include <map>

#include <forms/qt/convert.h>
#include <forms/qt/seam.h>

namespace ui {

namespace seam = forms::qt::seam;

// The seam: the one place that reaches into the layer's Qt side.

QWidget* Widget(const forms::TControl* control) {
  return seam::Widget(*control);
}

QFont Font(const forms::TControl* control) {
  return seam::Font(*control);
}

QAccessibleInterface* Accessible(const forms::TControl* control) {
  return seam::Accessible(*control);
}

void ListenAsAScreenReader(void (*listener)(QAccessibleEvent*)) {
  forms::qt::seam::ListenAsAScreenReader(listener);
}

QColor Color(forms::TColor color) {
  return forms::qt::ToQColor(color);
}

std::string ToStd(const QString& text) {
  return forms::qt::ToStd(text);
}

bool HoldsPixels(const forms::TBitmap* bitmap) {
  return !seam::Pixels(*bitmap).isNull();
}

Qt::TimerType TimerKind(const forms::TTimer* timer) {
  return seam::Timer(*timer).timerType();
}

// Fires the timer's slots within this call, without waiting for its interval.
void Tick(forms::TTimer* timer) {
  // timeout() is a private signal: only its own object, or the meta-object, can emit it.
  QMetaObject::invokeMethod(&seam::Timer(*timer), "timeout", Qt::DirectConnection);
}

const char* PlatformToPrefer(int argc, char** argv) {
  return forms::qt::PlatformToPrefer(argc, argv);
}

// true asks for the selection "all", false for an empty one.
EventLog::EventLog(bool all) : EventLog(std::string(all ? "all" : "")) {}

EventLog::EventLog(const char* names) : EventLog(std::string(names)) {}

// Sets up the pipe and hands its writing end to seam::LogEvents. A failure is reported but
// construction goes on.
EventLog::EventLog(const std::string& names) {
  // The reader's end never waits: a test reads what has been written.
  if (pipe2(pipe_, O_CLOEXEC) != 0 || fcntl(pipe_[0], F_SETFL, O_NONBLOCK) != 0)
    ADD_FAILURE() << "no pipe for the event log";
  log_ = seam::LogEvents(names, pipe_[1]);
  if (!log_) ADD_FAILURE() << "--events=" << names << " is refused";
}

EventLog::~EventLog() {
  // The log is reset first, so its writer is gone before the pipe's writing end closes.
  log_.reset();
  if (pipe_[0] >= 0) close(pipe_[0]);
  close(pipe_[1]);
}

// F_SETPIPE_SZ is Linux-only. A smaller pipe fills after fewer unread bytes.
void EventLog::ShrinkPipe() {
  if (fcntl(pipe_[0], F_SETPIPE_SZ, 4096) < 0) ADD_FAILURE() << "the pipe cannot be made smaller";
}

std::vector<std::string> EventLog::NamesNotFound(const forms::TComponent* form) const {
  return log_->NamesNotFound(*form);
}

// Marking the end -1 makes Take read nothing and the destructor skip it.
void EventLog::CloseReader() {
  close(pipe_[0]);
  pipe_[0] = -1;
}

// Stops after five empty turns in a row. If lines come on turns 1 and 3, the count resets and the
// loop ends after turn 8.
std::vector<std::string> EventLog::CatchUp() {
  std::vector<std::string> lines;
  // The log writes on as the pipe takes it, at each turn of the event loop.
  for (int idle = 0; idle < 5;) {
    std::vector<std::string> more = Take();
    idle = more.empty() ? idle + 1 : 0;
    lines.insert(lines.end(), more.begin(), more.end());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return lines;
}

std::vector<std::string> EventLog::Take() {
  char buffer[4096];
  // Reads until read returns 0, or -1 once the non-blocking pipe is empty. partial_ keeps an
  // unfinished last line for the next call.
  for (ssize_t n; pipe_[0] >= 0 && (n = read(pipe_[0], buffer, sizeof buffer)) > 0;)
    partial_.append(buffer, std::size_t(n));
  // Milliseconds right-aligned in six places, a space, then the line.
  static const QRegularExpression timed(R"(^ *\d+ (.*)$)");
  std::vector<std::string> lines;
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
    const std::string line = partial_.substr(0, end);
    partial_.erase(0, end + 1);
    const QRegularExpressionMatch parts = timed.match(QString::fromStdString(line));
    // What the offscreen platform says of what only a real window system does is left out.
    if (parts.hasMatch() && parts.captured(1).trimmed().startsWith("Qt: This plugin does not"))
      continue;
    // The first non-space within six places fits the right-aligned time. "    42 Click" yields
    // "Click". Anything else is reported as a failure.
    if (parts.hasMatch() && line.find_first_not_of(' ') <= 5)
      lines.push_back(parts.captured(1).toStdString());
    else
      ADD_FAILURE() << "not a line of the event log: \"" << line << "\"";
  }
  return lines;
}

// Makes the form end the program; the destructor undoes this only if form_ still yields a form.
MainForm::MainForm(forms::TForm* form) : form_(form) {
  seam::SetEndsProgram(*form, true);
}

MainForm::~MainForm() {
  if (forms::TForm* form = form_.get()) seam::SetEndsProgram(*form, false);
}

namespace {

QWindow* WindowOf(forms::TForm* form) {
  return Widget(form)->windowHandle();
}

// QTest reads the point (0, 0) as the window's centre; there the event goes through the same
// window system call that QTest makes, at the real point.
void AtOrigin(QWindow* window, QEvent::Type type, Qt::MouseButton button) {
  using QTestPrivate::qtestMouseButtons;
  // Each synthetic event carries a newer timestamp than the last.
  QTest::lastMouseTimestamp += 1;
  // Keeps QTest's record of held buttons in step, so later QTest calls see the same state.
  if (type == QEvent::MouseButtonPress) qtestMouseButtons.setFlag(button, true);
  if (type == QEvent::MouseButtonRelease) qtestMouseButtons.setFlag(button, false);
  qt_handleMouseEvent(window, QPointF(0, 0), window->mapToGlobal(QPointF(0, 0)), qtestMouseButtons,
                      button, type, Qt::NoModifier, QTest::lastMouseTimestamp);
  if (type == QEvent::MouseButtonRelease)
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  QApplication::processEvents();
}

}  // namespace

void WaitExposed(forms::TForm* form) {
  QWidget* w = Widget(form);
  w->activateWindow();
  if (!QTest::qWaitForWindowExposed(w) || !QTest::qWaitForWindowActive(w))
    ADD_FAILURE() << "the window did not come up";
}

void Press(forms::TForm* form, QPoint at, Qt::MouseButton button) {
  // A null QPoint is (0,0), which QTest would read as the centre, so it goes through AtOrigin.
  if (at.isNull()) return AtOrigin(WindowOf(form), QEvent::MouseButtonPress, button);
  QTest::mousePress(WindowOf(form), button, {}, at);
}

void Release(forms::TForm* form, QPoint at, Qt::MouseButton button) {
  if (at.isNull()) return AtOrigin(WindowOf(form), QEvent::MouseButtonRelease, button);
  QTest::mouseRelease(WindowOf(form), button, {}, at);
}

void Move(forms::TForm* form, QPoint to) {
  if (to.isNull()) return AtOrigin(WindowOf(form), QEvent::MouseMove, Qt::NoButton);
  QTest::mouseMove(WindowOf(form), to);
}

void Click(forms::TForm* form, QPoint at, Qt::MouseButton button) {
  Press(form, at, button);
  Release(form, at, button);
}

// Adds the offset of every parent except the outermost, whose Parent is null, giving form client
// coordinates. Tool[0] on a strip at (0,0) gives (8 + 15, 0 + 15) = (23,15).
QPoint Centre(const forms::TControl* control) {
  QPoint at(control->Left + control->Width / 2, control->Top + control->Height / 2);
  for (const forms::TWinControl* p = control->Parent; p && p->Parent; p = p->Parent)
    at += QPoint(p->Left, p->Top);
  return at;
}

void Click(forms::TForm* form, const forms::TControl* control) {
  Click(form, Centre(control));
}

namespace {

QListWidget* View(const forms::TListBox* list) {
  return qobject_cast<QListWidget*>(Widget(list));
}

// The middle of a row, in the client coordinates of the form.
QPoint RowCentre(forms::TForm* form, const forms::TListBox* list, int row) {
  QListWidget* view = View(list);
  return view->viewport()->mapTo(Widget(form), view->visualItemRect(view->item(row)).center());
}

}  // namespace

void ClickRow(forms::TForm* form, const forms::TListBox* list, int row,
              Qt::KeyboardModifiers keys) {
  QTest::mouseClick(WindowOf(form), Qt::LeftButton, keys, RowCentre(form, list, row));
}

void Drag(forms::TForm* form, QPoint from, const std::vector<QPoint>& path) {
  Press(form, from);
  for (QPoint p : path)
    Move(form, p);
  // Releases at the last point, or where it pressed when the path is empty.
  Release(form, path.empty() ? from : path.back());
}

void Key(forms::TForm* form, Qt::Key key, Qt::KeyboardModifiers keys) {
  QTest::keyClick(WindowOf(form), key, keys);
}

// A press, then repeats pressed presses flagged as auto-repeat, then one release.
void HoldKey(forms::TForm* form, Qt::Key key, int repeats) {
  QWindow* window = WindowOf(form);
  QTest::simulateEvent(window, true, key, {}, QString(), false);
  for (int i = 0; i < repeats; ++i)
    QTest::simulateEvent(window, true, key, {}, QString(), true);
  QTest::simulateEvent(window, false, key, {}, QString(), false);
}

// The key code comes from the upper-case letter, while the text keeps the letter as written.
void Type(forms::TForm* form, const char* letters) {
  for (QChar letter : QString::fromUtf8(letters))
    QTest::sendKeyEvent(QTest::Click, WindowOf(form), Qt::Key(letter.toUpper().unicode()),
                        QString(letter), Qt::NoModifier);
}

QImage Grab(forms::TForm* form) {
  // Processes pending events first, so that waiting paints show. RGB32 keeps grabs comparable
  // pixel for pixel.
  QApplication::processEvents();
  return Widget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage GrabRows(const forms::TListBox* list) {
  QApplication::processEvents();
  return View(list)->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The timer fires only while action spins an event loop, such as a modal box's own. Each tick
// records every visible box, then clicks its Ok or rejects it.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action) {
  std::vector<SeenBox> seen;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      const auto buttons = box->buttons();
      seen.push_back({box->windowTitle(), box->text(), box->icon(), int(buttons.size()),
                      buttons.isEmpty() ? QString() : buttons.front()->text(), box->parentWidget(),
                      box->width()});
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
      else
        box->reject();
    }
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

// Opens the inspector on the form and lets it settle. A missing inspector is only reported.
Inspector::Inspector(forms::TForm* form) : inspector_(seam::Inspector()) {
  if (!inspector_) {
    ADD_FAILURE() << "no event log for the inspector to read";
    return;
  }
  inspector_->Open(*form);
  Settle();
}

Inspector::~Inspector() = default;

QWidget* Inspector::Window() const {
  return inspector_.get();
}

QTreeView* Inspector::Tree() const {
  return inspector_->findChild<QTreeView*>();
}

namespace {

// Compares against the translated name, so the lookup holds under any translation.
QTableView* TableNamed(const QWidget* window, const char* name) {
  for (QTableView* view : window->findChildren<QTableView*>())
    if (view->accessibleName() == QCoreApplication::translate("forms", name)) return view;
  ADD_FAILURE() << "the inspector has no view named " << name;
  return nullptr;
}

// Walks depth-first. A row "a" with a child "b" gives "a <value>", then "a/b <value>".
void Rows(const QAbstractItemModel* model, const QModelIndex& parent, const std::string& path,
          std::vector<std::string>& rows) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex name = model->index(row, 0, parent);
    const std::string here =
        path + (path.empty() ? "" : "/") + name.data().toString().toStdString();
    rows.push_back(here + " " + model->index(row, 1, parent).data().toString().toStdString());
    Rows(model, name, here, rows);
  }
}

// Matches one '/'-separated name per level: "a/b" finds "a", then "b" under it. The first row with
// that name is taken, and an invalid index means some name is missing.
QModelIndex Find(const QAbstractItemModel* model, const QModelIndex& parent,
                 const std::string& path) {
  const std::string first = path.substr(0, path.find('/'));
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex name = model->index(row, 0, parent);
    if (name.data().toString().toStdString() != first) continue;
    return first == path ? name : Find(model, name, path.substr(first.size() + 1));
  }
  return {};
}

// The value is column 1 of the row whose column 0 is the property's name.
QModelIndex PropertyValue(const QTableView* view, const std::string& property) {
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row)
    if (model->index(row, 0).data().toString().toStdString() == property)
      return model->index(row, 1);
  ADD_FAILURE() << "no property " << property << " is shown";
  return {};
}

}  // namespace

QTableView* Inspector::Properties() const {
  return TableNamed(inspector_.get(), "Properties and events");
}

QTableView* Inspector::Lines() const {
  return TableNamed(inspector_.get(), "Events as they come");
}

QAbstractButton* Inspector::Button(const QString& text) const {
  // Mnemonic ampersands are dropped, so "&Clear" matches "Clear".
  for (QAbstractButton* button : inspector_->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) return button;
  ADD_FAILURE() << "the inspector has no button " << text.toStdString();
  return nullptr;
}

QWidget* Inspector::Refusal() const {
  for (QWidget* w : inspector_->findChildren<QWidget*>())
    if (w->accessibleName() == QCoreApplication::translate("forms", "Refusal")) return w;
  ADD_FAILURE() << "the inspector shows no refusal";
  return nullptr;
}

std::vector<std::string> Inspector::TreeRows() const {
  std::vector<std::string> rows;
  Rows(Tree()->model(), {}, "", rows);
  return rows;
}

void Inspector::Choose(const std::string& path) const {
  QTreeView* tree = Tree();
  const QModelIndex index = Find(tree->model(), {}, path);
  if (!index.isValid()) {
    ADD_FAILURE() << "no row " << path << " in the tree";
    return;
  }
  // Scrolls first, so the row's visual rectangle lies inside the viewport.
  tree->scrollTo(index);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
  Settle();
}

std::string Inspector::Value(const std::string& property) const {
  const QModelIndex value = PropertyValue(Properties(), property);
  if (const QVariant check = value.data(Qt::CheckStateRole); check.isValid())
    return check.toInt() == Qt::Checked ? "true" : "false";
  return value.data().toString().toStdString();
}

void Inspector::Edit(const std::string& property, const std::string& text) const {
  QTableView* view = Properties();
  const QModelIndex value = PropertyValue(view, property);
  // The user's click on the inspector makes it the active window.
  inspector_->activateWindow();
  if (!QTest::qWaitForWindowActive(inspector_.get()))
    ADD_FAILURE() << "the inspector is not active";
  view->scrollTo(value);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(value).center());
  // A checkable value is toggled with Space. Other values open an editor with F2, take the text
  // and commit it with Return.
  if (value.data(Qt::CheckStateRole).isValid()) {
    QTest::keyClick(view, Qt::Key_Space);
  } else {
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // Focus still on the view means F2 opened no editor.
    if (!editor || editor == view) {
      ADD_FAILURE() << property << " opens no editor";
      return;
    }
    for (QChar letter : QString::fromStdString(text))
      QTest::sendKeyEvent(QTest::Click, editor, Qt::Key(letter.toUpper().unicode()),
                          QString(letter), Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Return);
  }
  Settle();
}

std::vector<std::string> Inspector::ListedLines() const {
  const QAbstractItemModel* model = Lines()->model();
  std::vector<std::string> lines;
  for (int row = 0; row < model->rowCount(); ++row)
    lines.push_back(model->index(row, 1).data().toString().toStdString());
  return lines;
}

void Inspector::Settle() const {
  // Three turns of the event loop let queued work that posts further events finish.
  for (int turn = 0; turn < 3; ++turn)
    QCoreApplication::processEvents();
}

std::vector<QRect> Outlines() {
  // Each outline is four windows of its colour that take no input; the frame they make.
  std::map<QString, QRect> frames;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible() && w->objectName().startsWith("forms::qt::Outline"))
      frames[w->objectName()] |= w->geometry();
  std::vector<QRect> outlines;
  for (const auto& [colour, frame] : frames)
    outlines.push_back(frame);
  return outlines;
}

namespace {
// The one registered InspectEveryForm, or null when none lives.
InspectEveryForm* everyForm = nullptr;
}

InspectEveryForm::InspectEveryForm()
    : log_(std::make_unique<forms::qt::EventLog>(forms::qt::EventLog::Selection{},
                                                 forms::qt::EventLog::NoOutput)) {
  everyForm = this;
}

InspectEveryForm::~InspectEveryForm() {
  everyForm = nullptr;
}

void InspectEveryForm::Alongside(forms::TForm* form) {
  // Does nothing unless an InspectEveryForm is alive. The old inspector is destroyed before the
  // new one opens.
  if (!everyForm) return;
  everyForm->inspector_.reset();
  everyForm->inspector_ = std::make_unique<Inspector>(form);
}

}  // namespace ui
