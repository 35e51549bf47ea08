#pragma once

namespace forms::qt {

// Without a session bus, libdbus would launch one for Qt's accessibility bridge at the first
// window: a dbus-daemon that outlives the program, and a file under ~/.dbus. A bus that is
// there (named in the environment, or the user's bus in the runtime folder) is used as ever.
void KeepFromLaunchingASessionBus();

}  // namespace forms::qt
