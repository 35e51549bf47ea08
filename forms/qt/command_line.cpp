#include "forms/qt/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#ifndef EVENTDEMOS_VERSION
#error "EVENTDEMOS_VERSION must give the project's version"
#endif

namespace forms::qt {

namespace {

// The options that Qt 6 takes out of the command line itself (QGuiApplication, QApplication,
// the X11 platform), with one dash or two: those that take a value, and those that do not.
const char* const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "geometry",
                                          "title",
                                          "icon",
                                          "style",
                                          "stylesheet",
                                          "display",
                                          "name",
                                          "visual",
                                          "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "testability", "widgetcount", "dograb", "nograb"};

// Usage: the program, what it shows and where its handlers are, then the options.
QString Usage(const QString& program, const TProgramInfo& about, const QCommandLineParser& parser) {
  QString text = "Usage: " + program + " [options]\n";
  if (about.Shows) text += program + ": " + QString::fromUtf8(about.Shows) + ".\n";
  if (about.FormClass && about.Unit)
    text += QString("Its handlers are the methods of %1, in %2; --events shows them run.\n")
                .arg(QString::fromUtf8(about.FormClass), QString::fromUtf8(about.Unit));
  // The parser's text, less its usage line, which names no program before Qt starts.
  const QString options = parser.helpText();
  text += options.mid(options.indexOf('\n') + 1);
  text +=
      "\nQt's own options are taken as Qt takes them: -platform NAME, -display DISPLAY, -style "
      "NAME,\n-stylesheet FILE, -qwindowgeometry WxH+X+Y, -reverse and the others that Qt's "
      "manual lists.\n";
  return text;
}

}  // namespace

std::optional<EventLog::Which> ReadCommandLine(const TProgramInfo& about, int argc, char** argv) {
  QStringList arguments;
  bool all = false;
  // The parser knows options with a value and options without; --events takes an optional one.
  for (int i = 0; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (i > 0 && argument == "--events=all")
      all = true;
    else
      arguments << argument;
  }
  QCommandLineParser parser;
  // Qt's options are words after one dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption events(
      "events",
      "Write one line to standard error for every event that reaches a handler: the "
      "milliseconds since start, the component and event, the event's arguments and the "
      "handler. --events=all also shows the events that have no handler.");
  const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
  const QCommandLineOption version({"v", "version"}, "Displays version information.");
  parser.addOptions({events, help, version});
  for (const char* name : QtOptionsWithValue) {
    QCommandLineOption option(name, {}, "value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtFlags) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const QString program =
      QFileInfo(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()).fileName();
  const bool parsed = parser.parse(arguments);
  if (!parsed || !parser.positionalArguments().isEmpty()) {
    const QString error =
        parsed ? QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
               : parser.errorText();
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), qPrintable(error),
                 qPrintable(Usage(program, about, parser)));
    std::exit(2);
  }
  if (parser.isSet(help)) {
    std::fputs(qPrintable(Usage(program, about, parser)), stdout);
    std::exit(0);
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(program), EVENTDEMOS_VERSION);
    std::exit(0);
  }
  if (all) return EventLog::Which::All;
  if (parser.isSet(events)) return EventLog::Which::Handled;
  return std::nullopt;
}

}  // namespace forms::qt
