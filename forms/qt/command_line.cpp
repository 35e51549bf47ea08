/*
 * Turns the process's arguments into a CommandLine before Qt starts. The layer's own options set
 * the event selection and the inspector flag, and Qt's options are rewritten under the names Qt
 * reads and collected in qtArguments. QtArgv then hands those to Qt as an argc/argv pair. Any bad
 * argument ends the process through Refuse with status 2 and the usage. Misspelt names get a
 * suggestion from Nearest, which ranks candidates by Distance. Once the form exists,
 * EventNamesFound checks the --events names against it with the same suggestions.
 */
#include "forms/qt/command_line.h"

#include "forms/qt/language_and_look.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifndef EVENTDEMOS_VERSION
#error "EVENTDEMOS_VERSION must give the project's version"
#endif

namespace forms::qt {

namespace {

// The options that Qt 6 takes out of the command line itself (QGuiApplication, QApplication,
// the X11 platform), with one dash or two, under the name Qt reads on every platform: X11's
// -geometry and -title are -qwindowgeometry and -qwindowtitle elsewhere.
struct QtOption {
  // The name is matched against what follows the dashes. A null value marks a flag that takes no
  // value. passedAs is the name handed on to Qt after one dash.
  const char* name;
  const char* value;
  const char* passedAs;
};
// -geometry and --geometry=640x480+0+0 both reach Qt as "-qwindowgeometry" followed by
// "640x480+0+0".
const QtOption QtOptions[] = {
    {"platform", "NAME", "platform"},
    {"platformpluginpath", "PATH", "platformpluginpath"},
    {"platformtheme", "NAME", "platformtheme"},
    {"plugin", "NAME", "plugin"},
    {"qwindowgeometry", "WxH+X+Y", "qwindowgeometry"},
    {"geometry", "WxH+X+Y", "qwindowgeometry"},
    {"qwindowtitle", "TITLE", "qwindowtitle"},
    {"title", "TITLE", "qwindowtitle"},
    {"session", "ID", "session"},
    {"stylesheet", "FILE", "stylesheet"},
    {"display", "DISPLAY", "display"},
    {"name", "NAME", "name"},
    {"visual", "ID", "visual"},
    {"reverse", nullptr, "reverse"},
    {"testability", nullptr, "testability"},
    {"widgetcount", nullptr, "widgetcount"},
    {"dograb", nullptr, "dograb"},
    {"nograb", nullptr, "nograb"},
};
// Qt's options that would change the programs' own look: they are refused, not ignored.
const char* const OwnLook[] = {"style", "icon", "qwindowicon"};

QString Usage(const QString& program, const TProgramInfo& about) {
  QString text = LayerText(QT_TRANSLATE_NOOP("forms", "Usage: %1 [options]")).arg(program) + "\n";
  // The Hungarian description is used only when it is non-null, non-empty and the layer's language
  // is "hu"; otherwise Shows is used, and a null Shows prints no line.
  const char* shows = about.ShowsHungarian && *about.ShowsHungarian && LayerLanguage() == "hu"
                          ? about.ShowsHungarian
                          : about.Shows;
  if (shows) text += program + ": " + QString::fromUtf8(shows) + ".\n";
  // Printed only when both the form class and the unit are given.
  if (about.FormClass && about.Unit)
    text += LayerText(
                QT_TRANSLATE_NOOP(
                    "forms", "Its handlers are the methods of %1, in %2; --events shows them run."))
                .arg(QString::fromUtf8(about.FormClass), QString::fromUtf8(about.Unit)) +
            "\n";
  text += LayerText(QT_TRANSLATE_NOOP("forms", R"(
Options:
  --events        Write one line to standard error for every event that reaches a handler:
                  the milliseconds since start, the component and event, the event's arguments
                  and the handler. What a handler causes while it runs is indented under it.
  --events=NAMES  The same for the components and events named, separated by commas
                  (--events=OnClick, --events=bGomb,Kep); with all among the names
                  (--events=all, --events=all,OnMouseDown) also the events with no handler.
  --inspect       Open the inspector beside the window: the components as a tree, the
                  selected one's properties and events, which can be changed while it runs, and
                  the events as they come, the lines --events writes (with --events=NAMES, only
                  those).
  -h, --help      Displays help on commandline options.
  -v, --version   Displays version information.

The log never holds the window up: lines that a slow reader cannot take at once wait, those
that do not fit are dropped and counted in one line ("... 1 287 lines dropped"), and a reader
that goes away ends the log, not the program.

Qt's own options are taken as Qt takes them, the value after a space or an equals sign:
-platform NAME, -display DISPLAY, -geometry WxH+X+Y, -title TITLE, -stylesheet FILE, -reverse,
-platformtheme NAME, -platformpluginpath PATH, -plugin NAME, -session ID, -name NAME,
-visual ID, -testability, -widgetcount, -dograb, -nograb. The programs keep their own look
and icon: -style and -icon are refused.

Exit status: 0 when the window closes, 1 when no window can open (no display),
2 for a bad option or a name that --events does not know, 3 when an error in the
window's constructor ends the program before the window opens (standard error says what
and where).
)"));
  return text;
}

// Writes the reason, a blank line and the usage to standard error, then exits with status 2, so
// callers never continue after it.
[[noreturn]] void Refuse(const QString& program, const TProgramInfo& about, const QString& line) {
  std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), qPrintable(line),
               qPrintable(Usage(program, about)));
  std::exit(2);
}

// A text of the layer's with its names put in: Said(QT_TRANSLATE_NOOP("forms", "... '%1'"), x).
template <class... Names>
QString Said(const char* source, const Names&... names) {
  // The placeholders are filled in order, each name converted with fromStdString, so every name
  // must be a std::string.
  return LayerText(source).arg(QString::fromStdString(names)...);
}

// The distance between two names in letters added, left out, changed or swapped.
std::size_t Distance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b. Row 0 and
  // column 0 hold the cost of adding every letter.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Two neighbouring letters swapped cost one step, not two: "evnets" against "events" gives
      // 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

// Returned by reference, so Qt can lower the count as it takes out the options it reads.
int& CommandLine::QtArgc() {
  return argc_;
}

char** CommandLine::QtArgv() {
  // Rebuilt on every call from qtArguments, so the pointers stay valid only while those strings
  // are left unchanged.
  argv_.clear();
  for (std::string& argument : qtArguments)
    argv_.push_back(argument.data());
  // The count leaves out the terminating null pointer that argv conventionally ends with.
  argc_ = int(argv_.size());
  argv_.push_back(nullptr);
  return argv_.data();
}

std::string Nearest(const std::string& name, const std::vector<std::string>& candidates) {
  // A name of one or two letters is near too many others to say which was meant.
  if (name.size() < 3) return {};
  // Names of 3 or 4 letters may be off by one step, longer ones by two.
  const std::size_t within = name.size() < 5 ? 1 : 2;
  std::string nearest;
  // Starting one past the limit accepts only candidates within it. The strict comparison below
  // keeps the first candidate on a tie.
  std::size_t best = within + 1;
  // The candidate's leading dashes are skipped for the comparison, but the suggestion keeps them:
  // "evnts" matches "events" at distance 1 and suggests "--events".
  for (const std::string& candidate : candidates)
    if (const std::size_t d =
            Distance(name, std::string_view(candidate).substr(candidate.find_first_not_of('-')));
        d < best) {
      best = d;
      nearest = candidate;
    }
  return nearest;
}

CommandLine ReadCommandLine(const TProgramInfo& about, int argc, char** argv) {
  const QString program =
      QFileInfo(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()).fileName();
  CommandLine line;
  // Qt expects the program name first, even when argv is empty.
  line.qtArguments.push_back(argc > 0 ? argv[0] : "");
  // The options as they are written: the layer's own with two dashes, Qt's with one.
  std::vector<std::string> names{"--events", "--inspect", "--help", "--version"};
  // Qt's options, and the refused look options, are suggested with one dash.
  for (const QtOption& option : QtOptions)
    names.push_back(std::string("-") + option.name);
  for (const char* name : OwnLook)
    names.push_back(std::string("-") + name);

  bool help = false, version = false, optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // No positional arguments are taken: anything after "--", a lone "-", or text with no leading
    // dash is refused.
    if (optionsEnd || argument.size() < 2 || argument[0] != '-')
      Refuse(program, about,
             Said(QT_TRANSLATE_NOOP("forms", "Unexpected argument '%1'."), argument));
    if (argument == "--") {
      optionsEnd = true;
      continue;
    }
    // One dash or two, then the name, then the value after an equals sign, if any.
    const std::string dashed = argument.substr(0, argument.find_first_not_of('-'));
    const std::string body = argument.substr(dashed.size());
    const std::size_t equals = body.find('=');
    const std::string name = body.substr(0, equals);
    const std::string given = dashed + name;
    const bool hasValue = equals != std::string::npos;
    const std::string value = hasValue ? body.substr(equals + 1) : std::string();
    // Three or more dashes, or an empty name as in "--=x", are refused.
    if (dashed.size() > 2 || name.empty())
      Refuse(program, about, Said(QT_TRANSLATE_NOOP("forms", "Unknown option '%1'."), body));
    // A flag given with a value, as in "--inspect=1", is refused.
    auto flag = [&](bool& set) {
      if (hasValue)
        Refuse(program, about,
               Said(QT_TRANSLATE_NOOP("forms", "Unexpected value after '%1'."), given));
      set = true;
    };

    if (name == "events") {
      // Without a value, a default Selection is used. Parse signals a bad list by returning no
      // value.
      std::optional<EventLog::Selection> selection =
          hasValue ? EventLog::Selection::Parse(value) : EventLog::Selection{};
      if (!selection)
        Refuse(program, about,
               Said(QT_TRANSLATE_NOOP("forms",
                                      "Bad value '%1' for '%2': give all, event names or "
                                      "component names, separated by single commas."),
                    value, given));
      // Each --events adds its names to those before it.
      if (line.events) {
        // Repeated --events accumulate: "all" is kept once set, and names are appended, duplicates
        // included.
        line.events->all = line.events->all || selection->all;
        line.events->components.insert(line.events->components.end(), selection->components.begin(),
                                       selection->components.end());
        line.events->events.insert(line.events->events.end(), selection->events.begin(),
                                   selection->events.end());
      } else {
        line.events = std::move(selection);
      }
    } else if (name == "inspect") {
      flag(line.inspect);
    } else if (name == "h" || name == "help") {
      flag(help);
    } else if (name == "v" || name == "version") {
      flag(version);
    } else if (std::find(std::begin(OwnLook), std::end(OwnLook), name) != std::end(OwnLook)) {
      // Refused by name, even though Qt itself would read these options.
      Refuse(program, about,
             Said(QT_TRANSLATE_NOOP(
                      "forms", "The programs keep their own look and icon: '%1' is not taken."),
                  given));
    } else if (const auto* option = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                                 [&](const QtOption& o) { return name == o.name; });
               option != std::end(QtOptions)) {
      // A flag of Qt's given with "=value" is refused, just as the layer's own flags are.
      if (!option->value && hasValue)
        Refuse(program, about,
               Said(QT_TRANSLATE_NOOP("forms", "Unexpected value after '%1'."), given));
      // The value follows as its own argument, whichever way it was given. Without an equals sign,
      // the next argument is taken whatever it looks like.
      line.qtArguments.push_back(std::string("-") + option->passedAs);
      if (option->value && hasValue)
        line.qtArguments.push_back(value);
      else if (option->value && i + 1 < argc)
        line.qtArguments.push_back(argv[++i]);
      else if (option->value)
        Refuse(program, about,
               Said(QT_TRANSLATE_NOOP("forms", "Missing value after '%1'."), argument));
    } else {
      QString text = Said(QT_TRANSLATE_NOOP("forms", "Unknown option '%1'."), name);
      // An unknown option with no candidate near enough is refused without a suggestion.
      if (const std::string nearest = Nearest(name, names); !nearest.empty())
        text += " " + Said(QT_TRANSLATE_NOOP("forms", "Did you mean '%1'?"), nearest);
      Refuse(program, about, text);
    }
  }
  // Checked only after the loop, so a bad option anywhere still ends with status 2, even alongside
  // --help. --help wins over --version.
  if (help) {
    std::fputs(qPrintable(Usage(program, about)), stdout);
    std::exit(0);
  }
  if (version) {
    std::printf("%s %s\n", qPrintable(program), EVENTDEMOS_VERSION);
    std::exit(0);
  }
  return line;
}

// With no event log there are no names to check, so the check passes.
bool EventNamesFound(const TComponent& form) {
  EventLog* log = EventLog::Find();
  if (!log) return true;
  const std::vector<std::string> missing = log->NamesNotFound(form);
  if (missing.empty()) return true;
  // Reads the program name from the application's arguments, because this runs after Qt has
  // started, unlike ReadCommandLine.
  const std::string program =
      QFileInfo(QCoreApplication::arguments().value(0)).fileName().toStdString();
  const std::vector<std::string> components = EventLog::ComponentNames(form);
  // Suggestions come from the form's component names, the known event names and "all".
  std::vector<std::string> candidates = components;
  candidates.insert(candidates.end(), EventLog::EventNames().begin(), EventLog::EventNames().end());
  candidates.push_back("all");
  for (const std::string& name : missing) {
    QString text =
        Said(QT_TRANSLATE_NOOP("forms", "%1: --events: no component or event is named '%2'."),
             program, name);
    if (const std::string nearest = Nearest(name, candidates); !nearest.empty())
      text += " " + Said(QT_TRANSLATE_NOOP("forms", "Did you mean '%1'?"), nearest);
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  auto joined = [](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
      text += (text.empty() ? "" : ", ") + name;
    return text;
  };
  // After one line per unknown name, a single line lists every name that is taken.
  std::fprintf(
      stderr, "%s\n",
      qPrintable(Said(QT_TRANSLATE_NOOP("forms",
                                        "The names it takes are all; the components of %1, "
                                        "%2, and the class of those made at run time, such "
                                        "as TLabel; and the events %3."),
                      program, joined(components), joined(EventLog::EventNames()))));
  return false;
}

}  // namespace forms::qt
