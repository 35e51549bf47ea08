#pragma once

#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/qt/event_log.h"

namespace forms::qt {

// What the command line asks for: the events to log, if any, and the arguments for Qt, each of
// its options as Qt reads it.
class CommandLine {
 public:
  std::optional<EventLog::Selection> events;
  // --inspect: the inspector's window beside the program's.
  bool inspect = false;
  // The program, then Qt's options, each value after its own option (-platform offscreen).
  std::vector<std::string> qtArguments;

  // The arguments for Qt as Qt takes them, pointers into qtArguments that stay while this
  // does; Qt takes out what it reads.
  int& QtArgc();
  char** QtArgv();

 private:
  int argc_ = 0;
  std::vector<char*> argv_;
};

// Reads the command line before Qt starts, so that none of it needs a display: the layer's own
// options, --events[=NAMES], --inspect, --help and --version, and Qt's, whose values come after a
// space or an equals sign; "--" ends the options. Ends the process after printing for --help and
// --version, and with status 2 after one line (with the nearest option for one misspelt) and
// the usage for anything else.
CommandLine ReadCommandLine(const TProgramInfo& about, int argc, char** argv);

// Whether every component name that --events gives is one of the form's; if not, says so on
// standard error with the names there are, and the program is to end with status 2.
bool EventNamesFound(const TComponent& form);

// The candidate nearest to a misspelt name, within a letter or two, the dashes before a
// candidate aside; none if none is that near.
std::string Nearest(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace forms::qt
