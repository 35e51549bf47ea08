#include "forms/qt/form_widget.h"

#include <QCoreApplication>
#include <QPainter>

#include "forms/qt/accessible.h"
#include "forms/qt/painted_controls.h"

namespace forms::qt {

FormWidget::FormWidget() : router(*this) {
  WidgetLink::router = &router;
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
