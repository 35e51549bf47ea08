#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <forms/qt/seam.h>

namespace ui {

namespace {

QWindow* WindowOf(forms::TForm* form) {
  return Widget(form)->windowHandle();
}

// QTest reads the point (0, 0) as the window's centre; there the event goes through the same
// window system call that QTest makes, at the real point.
void AtOrigin(QWindow* window, QEvent::Type type, Qt::MouseButton button) {
  using QTestPrivate::qtestMouseButtons;
  QTest::lastMouseTimestamp += 1;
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

void Drag(forms::TForm* form, QPoint from, const std::vector<QPoint>& path) {
  Press(form, from);
  for (QPoint p : path)
    Move(form, p);
  Release(form, path.empty() ? from : path.back());
}

void Key(forms::TForm* form, Qt::Key key, int repeats) {
  QWindow* window = WindowOf(form);
  QTest::simulateEvent(window, true, key, {}, QString(), false);
  for (int i = 0; i < repeats; ++i)
    QTest::simulateEvent(window, true, key, {}, QString(), true);
  QTest::simulateEvent(window, false, key, {}, QString(), false);
}

void Tick(forms::TTimer* timer) {
  // timeout() is a private signal: only its own object, or the meta-object, can emit it.
  QMetaObject::invokeMethod(&forms::qt::seam::Timer(*timer), "timeout", Qt::DirectConnection);
}

QImage Grab(forms::TForm* form) {
  QApplication::processEvents();
  return Widget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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
                      buttons.isEmpty() ? QString() : buttons.front()->text()});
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

}  // namespace ui
