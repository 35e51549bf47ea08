#include "forms/qt/session_bus.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace forms::qt {

// Without a session bus, libdbus would launch one for Qt's accessibility bridge at the first
// window: a dbus-daemon that outlives the program, and a file under ~/.dbus. A bus that is
// there (named in the environment, or the user's bus in the runtime folder) is used as ever.
void KeepFromLaunchingASessionBus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus")) return;
  // An address of no known kind: the connection fails at once, and nothing is started.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace forms::qt
