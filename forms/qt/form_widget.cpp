#include "forms/qt/form_widget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/limits.h"
#include "forms/qt/painted_controls.h"

namespace forms::qt {

FormWidget::FormWidget() : router(*this) {
  WidgetLink::router = &router;
  setAutoFillBackground(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

std::string FormWidget::Caption() const {
  return ToStd(windowTitle());
}

void FormWidget::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
}

void FormWidget::PlaceOnScreen(int left, int top, int width, int height) {
  const QRect frame(left, top, width, height);
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return move(frame.topLeft());
  const QRect area = screen->availableGeometry();
  auto fit = [](int at, int size, int start, int length) {
    return std::max(start, std::min(at, start + length - size));
  };
  move(fit(frame.x(), frame.width(), area.x(), area.width()),
       fit(frame.y(), frame.height(), area.y(), area.height()));
}

void FormWidget::SetOuterSize(long long width, long long height) {
  width = std::max<long long>(width, TForm::FrameLeft + TForm::FrameRight);
  height = std::max<long long>(height, TForm::FrameTop + TForm::FrameBottom);
  PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Window"), width, height);
  resize(int(width) - TForm::FrameLeft - TForm::FrameRight,
         int(height) - TForm::FrameTop - TForm::FrameBottom);
}

void FormWidget::FormFreed() {
  if (endsProgram) QCoreApplication::quit();
}

QAccessibleInterface* FormWidget::MakeAccessible() {
  return ContainerInterface(this, *control.get(), QAccessible::Window);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  e->accept();
  closed = true;
  if (control && endsProgram) QCoreApplication::quit();
}

void FormWidget::paintEvent(QPaintEvent* e) {
  TWinControl* form = control.get();
  if (!form) return;
  QPainter painter(this);
  PaintControls(*form, painter, e->rect());
}

}  // namespace forms::qt
