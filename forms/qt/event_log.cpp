/*
 * Writes the event log's lines: each goes to the reader, if one is set, with the time since the
 * log began and the current indent, and to the writer when there is an output descriptor. The
 * constructor makes this log the active one, stacked on any earlier one, and routes Qt's messages
 * into it; the destructor puts both back. Delivered, NestingHidden, NotShown and the box lines
 * format their text and pass it to Line, while BoxOpens and BoxCloses raise and lower the indent
 * around a modal loop.
 */
#include "forms/qt/event_log.h"

#include <QCoreApplication>

#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace forms::qt {

EventLog::EventLog(Selection selection, int descriptor)
    : QObject(QCoreApplication::instance()),
      selection_(std::move(selection)),
      filtered_(!selection_.components.empty() || !selection_.events.empty()) {
  previousLog_ = active_;
  active_ = this;
  clock_.start();
  // Nothing to write to: Qt's messages stay where they go without a log.
  if (descriptor == NoOutput) return;
  writer_ = std::make_unique<LogWriter>(descriptor, clock_);
  // Qt's messages come through one plain function for the process, which finds the one log
  // there is.
  previousHandler_ = qInstallMessageHandler(QtMessages);
}

EventLog::~EventLog() {
  active_ = previousLog_;
  // Only a log that installed the message handler puts the previous one back.
  if (writer_) qInstallMessageHandler(previousHandler_);
}

void EventLog::Line(const std::string& text, const TComponent* component) {
  if (reader_) reader_->Logged(component, clock_.elapsed(), depth_, text);
  if (writer_) writer_->Write(text, depth_);
}

void EventLog::SetReader(Reader* reader) {
  reader_ = reader;
}

void EventLog::Delivered(const TComponent& component, const char* event, bool handled,
                         const char* handler, const std::string& arguments) {
  std::string text = NameOf(component) + "." + event;
  if (!arguments.empty()) text += " " + arguments;
  // A handled event reads "Edit1.OnChange -> Edit1Change"; one let through only by `all` reads
  // "Edit1.OnChange (no handler)".
  if (!handled)
    text.append(" ").append(QCoreApplication::translate("forms", "(no handler)").toStdString());
  else if (handler)
    text.append(" -> ").append(handler);
  else
    text.append(" -> ").append(QCoreApplication::translate("forms", "(unnamed)").toStdString());
  Line(text, &component);
}

void EventLog::NestingHidden(const TComponent& component, int deepest) {
  std::string text = "... " + NameOf(component);
  // With NestingShown at 3 and a deepest of 5000, this reads "... Edit1 went 4997 calls deeper,
  // not shown: 5000 deep in all", in Grouped's format for the numbers.
  text.append(" went ").append(Grouped(deepest - NestingShown));
  text.append(" calls deeper, not shown: ").append(Grouped(deepest)).append(" deep in all");
  Line(text);
}

void EventLog::NotShown(const TComponent& form) {
  // Recurses through every owned component, so controls owned further down are checked too; a form
  // is exempt from the message because a window has no parent, but its own components are still
  // checked.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    const TComponent& owned = *form.Components(i);
    if (const auto* control = dynamic_cast<const TControl*>(&owned);
        control && !control->Parent && !dynamic_cast<const TForm*>(control))
      Line(NameOf(owned) + " has no parent: it is not shown");
    NotShown(owned);
  }
}

void EventLog::BoxOpens(const std::string& kind, const std::string& text) {
  Line(QCoreApplication::translate("forms", "%1 \"%2\" opens")
           .arg(QString::fromStdString(kind), QString::fromStdString(text))
           .toStdString());
  // The indent rises after the opening line, so the box's events sit under it; BoxCloses lowers it
  // before its own line, which then lines up with the opening one.
  ++depth_;
}

void EventLog::BoxCloses(const std::string& kind) {
  --depth_;
  Line(QCoreApplication::translate("forms", "%1 closes")
           .arg(QString::fromStdString(kind))
           .toStdString());
}

}  // namespace forms::qt
