#pragma once

// The event log (--events): one line for every event delivered to a component's event
// property, written by Deliver (forms/qt/delivery.h) as it is delivered.

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "forms/component.h"
#include "forms/qt/log_writer.h"

namespace forms::qt {

class EventLog : public QObject {
 public:
  // Which events the log shows: those that reach a handler, or with `all` every one; of every
  // component and every event, or only of the components and the events named.
  struct Selection {
    bool all = false;
    std::vector<std::string> components;
    std::vector<std::string> events;

    // The selection that --events=NAMES gives, from its comma-separated names: `all`, the
    // layer's event names and the names of components, which only the program's forms can
    // tell; none for a list with an empty name.
    static std::optional<Selection> Parse(std::string_view names);
  };

  // What else takes the lines as they are logged, such as the inspector's list; the component
  // is the one the line is of, none for a box's or Qt's line.
  class Reader {
   public:
    virtual void Logged(const TComponent* component, long long ms, int depth,
                        const std::string& text) = 0;

   protected:
    ~Reader() = default;
  };

  // The descriptor of a log that writes nowhere but to its reader.
  static constexpr int NoOutput = -1;

  // Logs the events delivered from now on in the application, a child of it, to the
  // descriptor, through a writer that never waits for it (log_writer.h). Qt's own messages come
  // in the log too, marked, unless it writes nowhere.
  explicit EventLog(Selection selection, int descriptor = 2);
  ~EventLog() override;

  // The application's event log, if it has one.
  static EventLog* Find() { return active_; }

  // The one reader besides the descriptor, or none.
  void SetReader(Reader* reader);
  Reader* CurrentReader() const { return reader_; }
  const Selection& SelectionGiven() const { return selection_; }

  bool Shows(const TComponent& component, const char* event, bool handled) {
    if (Stopped() || !(handled || selection_.all)) return false;
    return !filtered_ || Selected(component, event);
  }
  // A delivery: the handler's name, none for a handler not bound by name, or no handler.
  void Delivered(const TComponent& component, const char* event, bool handled, const char* handler,
                 const std::string& arguments);
  // The deliveries nested this deep in a component's own are not shown one by one: a handler that
  // raises its own event thousands of times deep gives one line, of how deep it went.
  static constexpr int NestingShown = 3;
  void NestingHidden(const TComponent& component, int deepest);
  // While a handler whose line was written runs, the lines of what it causes are indented
  // under that line.
  class Cause {
   public:
    explicit Cause(EventLog* log) : log_(log) {
      if (log_) ++log_->depth_;
    }
    ~Cause() {
      if (log_) --log_->depth_;
    }
    Cause(const Cause&) = delete;
    Cause& operator=(const Cause&) = delete;

   private:
    EventLog* const log_;
  };
  // A window opens: the controls it owns that have no parent are not shown, which is said.
  void NotShown(const TComponent& form);
  // A modal box opens and runs its own event loop, whose events are indented, until it closes.
  void BoxOpens(const std::string& kind, const std::string& text);
  void BoxCloses(const std::string& kind);

  // The component names of the selection that are no name of the form or its components, nor
  // the class of those made at run time.
  std::vector<std::string> NamesNotFound(const TComponent& form) const;
  // The names of the form and of its components, in the order they were made.
  static std::vector<std::string> ComponentNames(const TComponent& form);

  // The component as the log names it: its Name, or for one made at run time its class and
  // its place among its owner's components ("TLabel#3").
  std::string NameOf(const TComponent& component);
  // Its class as the program names it, without the namespace.
  const std::string& ClassOf(const TComponent& component);

  // The event names that the layer delivers, which a selection may name.
  static const std::vector<std::string>& EventNames();

 private:
  // Whether nothing takes the lines any more, neither the output nor a reader.
  bool Stopped() const { return !reader_ && !(writer_ && writer_->Writing()); }
  bool Selected(const TComponent& component, const char* event);
  void Line(const std::string& text, const TComponent* component = nullptr);
  void QtMessage(const QString& message);
  static void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);

  // The one log a process has, where the deliveries and Qt's plain-function message hook find
  // it.
  static inline EventLog* active_ = nullptr;

  const Selection selection_;
  const bool filtered_;
  QElapsedTimer clock_;
  // None for a log that writes nowhere but to its reader; it goes before the clock it reads.
  std::unique_ptr<LogWriter> writer_;
  Reader* reader_ = nullptr;
  QtMessageHandler previousHandler_ = nullptr;
  EventLog* previousLog_ = nullptr;
  int depth_ = 0;
  std::map<std::type_index, std::string> classNames_;
};

}  // namespace forms::qt
