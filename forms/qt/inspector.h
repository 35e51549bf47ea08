#pragma once

// The inspector (--inspect): a window beside the program's that shows it at the names of its
// unit, while it runs. The components as a tree, the selected one's properties (which can be
// set) and events, and the event log's lines as they come; the component that just had an
// event is outlined on the form. It only reads the program, between its events, and sets what
// the learner sets; the program's events, focus and capture stay as they are.

#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <deque>

#include "forms/form.h"
#include "forms/qt/event_log.h"
#include "forms/qt/inspector_models.h"
#include "forms/qt/outline.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTreeView;

namespace forms::qt {

class Inspector final : public QWidget, public EventLog::Reader {
 public:
  // Reads the log's lines from now on, so that those of a form's creation are there when it
  // opens; the window opens with Open.
  explicit Inspector(EventLog& log);
  ~Inspector() override;
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  // Inspects the form until it goes, and shows the window beside the form's without taking
  // the focus; before the form shows, so that the form is the active window.
  void Open(TForm& form);

  void Logged(const TComponent* component, long long ms, int depth,
              const std::string& text) override;

  // How long a component stays outlined after its event.
  static constexpr int FlashMs = 500;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Brings every view up to the program as it is now; at each turn of the event loop, before
  // it waits, so that nothing is read while a handler runs.
  void Sync();
  // Opens on the first form shown, for one that the application did not show itself (a main
  // form opens the inspector before it shows); false while none is.
  bool OpenOnAShownForm();
  void Select(TComponent* component);
  void Pick(bool on);
  // The control under a point of the form's window, the painted ones included.
  TControl* ControlAt(QPoint at) const;
  QString Title() const;

  Weak<TForm> form_;
  EventLog& log_;
  ComponentTree tree_;
  PropertyTable properties_;
  EventLines lines_;
  LinesOf shown_;

  QTreeView* treeView_;
  QTableView* propertyView_;
  QLabel* refusal_;
  QPushButton* pick_;
  QPushButton* pause_;
  QCheckBox* onlySelected_;
  QTableView* lineView_;

  // The lines logged since the last turn, no more than the list keeps.
  std::deque<LoggedLine> pending_;
  Outline flash_;
  Outline hover_;
  Weak<TControl> flashed_;
  bool flashPending_ = false;
  QTimer flashEnd_;
  // The pick's press was taken; its release is taken too.
  bool picked_ = false;
  QMetaObject::Connection idle_;
  QMetaObject::Connection awake_;
  bool syncing_ = false;
};

}  // namespace forms::qt
