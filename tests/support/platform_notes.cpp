#include "tests/support/platform_notes.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace ui {

namespace {

// Qt's message handler is one plain function for the process: the one it replaced is kept here.
QtMessageHandler previous = nullptr;

void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support ")) {
    static bool said = false;
    if (!said) {
      said = true;
      std::fprintf(stderr,
                   "Qt: %s\n"
                   "    (said once: the offscreen platform has no window manager to raise, lower "
                   "or size\n"
                   "    windows, which no test needs)\n",
                   message.toLocal8Bit().constData());
    }
    return;
  }
  previous(type, context, message);
}

}  // namespace

void SayPlatformNotesOnce() {
  previous = qInstallMessageHandler(Messages);
}

}  // namespace ui
