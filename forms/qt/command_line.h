#pragma once

#include <optional>

#include "forms/application.h"
#include "forms/qt/event_log.h"

namespace forms::qt {

// Reads the layer's own options, --events[=all], --help and --version, before Qt starts, so
// that none of them needs a display; Qt's own options are passed over, for Qt to take. Ends the
// process after printing for --help and --version, and with status 2 after one line and the
// usage for any other argument. The result is the events to log, if any.
std::optional<EventLog::Which> ReadCommandLine(const TProgramInfo& about, int argc, char** argv);

}  // namespace forms::qt
