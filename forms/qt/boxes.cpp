// The message boxes: ShowMessage's, and the error box for what a handler throws.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

#include "forms/application.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/form_widget.h"

namespace forms {

namespace {

// The form a box belongs to: the program's active form, else its main form, so that the box is
// transient for and centred on a window of its own program.
qt::FormWidget* BoxOwner() {
  if (auto* active = dynamic_cast<qt::FormWidget*>(QApplication::activeWindow());
      active && active->control)
    return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<qt::FormWidget*>(w); form && form->control && form->endsProgram)
      return form;
  return nullptr;
}

// The window whose paint event runs a handler now, if one does.
qt::FormWidget* Painting() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<qt::FormWidget*>(w);
        form && form->router.afterPainting.Painting())
      return form;
  return nullptr;
}

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  // A box's own event loop inside a paint event would paint again within the painting.
  if (qt::FormWidget* painting = Painting()) {
    painting->router.afterPainting.Run([icon, text] { ShowBox(icon, text); });
    return;
  }
  qt::FormWidget* owner = BoxOwner();
  const QString title = qt::ToQString(ApplicationTitle());
  // On the heap: the owner may be freed while the box shows, and its children with it.
  const QPointer<QMessageBox> box =
      new QMessageBox(icon, title, qt::ToQString(text), QMessageBox::Ok, owner);
  // The platform theme words its standard buttons its own way ("&OK" on GNOME).
  box->button(QMessageBox::Ok)->setText("OK");
  // Wide enough for a window manager to show the whole title beside its caption buttons.
  const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(title) * 3 / 2 + 120;
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  qt::EventLog* log = qt::EventLog::Find();
  const std::string kind =
      (icon == QMessageBox::Critical ? QCoreApplication::translate("forms", "error box")
                                     : QCoreApplication::translate("forms", "message box"))
          .toStdString();
  if (log) log->BoxOpens(kind, text);
  box->exec();
  if (log) log->BoxCloses(kind);
  delete box;
}

}  // namespace

void ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, text);
}

namespace qt {

void ShowException(const std::exception* error) {
  std::string text =
      error ? error->what() : QCoreApplication::translate("forms", "Unknown error").toStdString();
  if (text.empty() || text.back() != '.') text += '.';
  ShowBox(QMessageBox::Critical, text);
}

void Delivery::ShowError(const TComponent* component, const char* event, const char* handler) {
  const std::string name = handler                                 ? std::string(handler)
                           : component && !component->Name.empty() ? component->Name + "." + event
                                                                   : std::string(event);
  ShowBox(QMessageBox::Critical, ErrorText(name));
}

}  // namespace qt

}  // namespace forms
