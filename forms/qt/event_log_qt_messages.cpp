/*
 * Routes Qt's messages into the active event log, each line prefixed with "Qt: ".
 */
#include "forms/qt/event_log.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace forms::qt {

void EventLog::QtMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  QCoreApplication* app = QCoreApplication::instance();
  // The log is touched directly only on the application's thread; a fatal message also flushes the
  // writer, within its wait limit, before it returns.
  if (app && QThread::currentThread() == app->thread()) {
    if (EventLog* log = Find()) {
      log->QtMessage(message);
      if (type == QtFatalMsg && log->writer_) log->writer_->Flush(LogWriter::ExitWaitMs);
      return;
    }
  }
  // From another thread, the line waits for the event loop of the log's.
  if (app && type != QtFatalMsg) {
    QMetaObject::invokeMethod(
        app,
        [message] {
          if (EventLog* log = Find()) log->QtMessage(message);
        },
        Qt::QueuedConnection);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void EventLog::QtMessage(const QString& message) {
  // Each line of a multi-line message becomes its own log line.
  for (const QString& line : message.split('\n'))
    Line("Qt: " + line.toStdString());
}

}  // namespace forms::qt
