// What a screen reader is told, and when: the reports of changes away from the focus wait for
// the event loop to turn, and are then spoken together through the notification of the form
// with the focus; a control's changed words are told at once. While a test listens in the
// screen reader's place, everything told goes to it.

#include "forms/qt/telling.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/qt/peer.h"

namespace forms::qt {

namespace {

// A form's notification: the last change away from the focus, in words, with nothing inside it.
// Qt 6.4 has no announcement event, its bridge sends a changed name or description without the
// new text, and Orca speaks other changes only of the control with the focus; but it speaks a
// notification as it shows, wherever the focus is.
class NewsAccessible : public QAccessibleInterface {
 public:
  explicit NewsAccessible(QWidget* window) : window_(window) {}

  bool isValid() const override { return bool(window_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? news : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = news.isEmpty() || !window_ || !window_->isVisible();
    return state;
  }

  QString news;

 private:
  QPointer<QWidget> window_;
};

// Shows the text as the notification of the window with the focus, which a screen reader speaks.
void Speak(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* window = focus ? focus->window() : nullptr;
  const auto* form =
      window ? dynamic_cast<const NewsHolder*>(QAccessible::queryAccessibleInterface(window))
             : nullptr;
  if (!form || text.isEmpty()) return;
  auto* news = static_cast<NewsAccessible*>(form->News(window));
  news->news = text;
  QAccessibleEvent shown(news, QAccessible::ObjectShow);
  Send(shown);
}

// What is to be told when the event loop next turns, by the widget it is about.
struct Report {
  QPointer<QWidget> subject;
  QStringList items;
};

// What the controls tell beyond Qt's own events: the reports that wait for the event loop to
// turn, and the listener that takes the events in a screen reader's place. A child of the
// application, made when it is first asked for, so that it goes with the application.
class Telling : public QObject {
 public:
  static Telling& Application() {
    QObject* app = QCoreApplication::instance();
    auto* found = app->findChild<QObject*>(ObjectName, Qt::FindDirectChildrenOnly);
    return found ? static_cast<Telling&>(*found) : *new Telling(app);
  }

  // Tells each report as "name: items"; more than a few items only by their number.
  void TellReports() {
    QStringList told;
    for (const Report& report : std::exchange(reports, {})) {
      if (!report.subject) continue;
      QAccessibleInterface* about = QAccessible::queryAccessibleInterface(report.subject);
      QString name = about ? about->text(QAccessible::Name) : QString();
      const QString items =
          report.items.size() > 3
              ? QCoreApplication::translate("forms", "%n items", nullptr, int(report.items.size()))
              : report.items.join(", ");
      if (name.endsWith(':')) name.chop(1);
      told << (name.isEmpty() ? items : name + ": " + items);
    }
    Speak(told.join(". "));
  }

  std::vector<Report> reports;
  void (*listener)(QAccessibleEvent*) = nullptr;

 private:
  static constexpr const char* ObjectName = "forms: what screen readers are told";

  explicit Telling(QObject* app) : QObject(app) { setObjectName(ObjectName); }
};

}  // namespace

NewsHolder::~NewsHolder() {
  if (news_) QAccessible::deleteAccessibleInterface(news_);
}

QAccessibleInterface* NewsHolder::News(QWidget* window) const {
  if (!news_) news_ = QAccessible::registerAccessibleInterface(new NewsAccessible(window));
  return QAccessible::accessibleInterface(news_);
}

void Tell(QWidget* subject, const QString& item, bool adding) {
  if (!Listening() || !subject->isVisible()) return;
  const QString said = item.isEmpty() ? QCoreApplication::translate("forms", "empty") : item;
  Telling& telling = Telling::Application();
  std::vector<Report>& reports = telling.reports;
  if (reports.empty())
    QMetaObject::invokeMethod(&telling, &Telling::TellReports, Qt::QueuedConnection);
  auto at = std::find_if(reports.begin(), reports.end(),
                         [subject](const Report& r) { return r.subject == subject; });
  if (at == reports.end())
    reports.push_back({subject, {said}});
  else if (adding)
    at->items << said;
  else
    at->items = QStringList{said};
}

void WordsChanged(const TControl& control) {
  if (!Listening()) return;
  QAccessibleInterface* iface = control.Impl().Accessible();
  if (!iface) return;
  QAccessibleEvent name(iface, QAccessible::NameChanged);
  Send(name);
  QAccessibleEvent description(iface, QAccessible::DescriptionChanged);
  Send(description);
}

bool Listening() {
  return QAccessible::isActive() || Telling::Application().listener;
}

void Send(QAccessibleEvent& event) {
  if (auto* listener = Telling::Application().listener)
    listener(&event);
  else
    QAccessible::updateAccessibility(&event);
}

void ListenInstead(void (*to)(QAccessibleEvent*)) {
  Telling::Application().listener = to;
}

}  // namespace forms::qt
