/*
 * Starts the built programs as child processes and checks what their command lines do: help,
 * version, refused options with status 2, checks of --events names, Qt options written with an
 * equals sign, and texts in the user's language. Start runs one program from BIN_DIR with standard
 * input from /dev/null and both outputs sent to files in a new temporary folder. It strips the
 * display, Qt platform and locale variables, adds the chosen locale, waits for the program to end
 * and returns its exit code and both texts. WindowPrograms splits the comma-separated
 * WINDOW_PROGRAMS, so each window-program test runs once for every program; calc and a few named
 * programs are tested on their own.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef BIN_DIR
#error "BIN_DIR must name the folder of the built programs"
#endif
#ifndef WINDOW_PROGRAMS
#error "WINDOW_PROGRAMS must list the window programs"
#endif
#ifndef VERSION
#error "VERSION must give the project's version"
#endif

// The test process's environment; Start copies it for each child, minus the variables it drops.
extern char** environ;

namespace {

// status stays -1 when the program could not be started or did not exit normally, for example when
// a signal ended it; out and err then stay empty if it never started.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Reads the whole file into a string; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with the arguments, its output and errors into files of their own, in an
// environment that names no display and no Qt platform: none of its options needs one. The
// language is English unless a locale is given ({"LANG=hu_HU.UTF-8"}).
Outcome Start(const std::string& program, std::vector<std::string> arguments,
              std::vector<std::string> locale = {"LANG=C.UTF-8"}) {
  // mkdtemp overwrites the XXXXXX in place, so this must be a writable array; afterwards it holds
  // the real folder path, used for the two files and removed by rmdir at the end.
  char folder[] = "/tmp/command_line_testXXXXXX";
  if (!mkdtemp(folder)) {
    ADD_FAILURE() << "no temporary folder";
    // A default Outcome has status -1, so the caller's checks fail as well as this one.
    return {};
  }
  const std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
  const std::string path = std::string(BIN_DIR) + "/" + program;
  // argv[0] is the full path. The arguments were taken by value, so data() yields writable char
  // pointers that stay valid until the spawn; both arrays end in nullptr as posix_spawn requires.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // With these dropped the child can reach no display and takes its language only from the
    // locale entries; the LC_ prefix also removes LC_ALL, which would otherwise override LANG.
    if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
        entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("LANG=") ||
        entry.starts_with("LANGUAGE=") || entry.starts_with("LC_"))
      continue;
    env.push_back(*e);
  }
  // Added after the filtered environment; the default LANG=C.UTF-8 gives the English texts.
  for (std::string& entry : locale)
    env.push_back(entry.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Any read from standard input gets end of file at once, so a child never waits on the test's
  // terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The files are opened without O_TRUNC; the folder is new, so they start empty.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, 0600);
  Outcome outcome;
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno, and any nonzero value means the
  // child never started; the file actions are no longer needed once it returns.
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << path;
  } else {
    int status = 0;
    // Blocks until the child ends, so a program that never exits stalls the test.
    waitpid(pid, &status, 0);
    // Only a normal exit yields an exit code; an end by signal is reported as -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = Slurp(out);
    outcome.err = Slurp(err);
  }
  // Runs on both paths; when the spawn failed the files may not exist, and the return values are
  // ignored.
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(folder);
  return outcome;
}

std::vector<std::string> WindowPrograms() {
  std::vector<std::string> names;
  std::stringstream list(WINDOW_PROGRAMS);
  // Splits on commas: "a,b" gives {"a","b"}, and an empty list gives no names, so no parameterised
  // tests are made.
  for (std::string name; std::getline(list, name, ',');)
    names.push_back(name);
  return names;
}

std::string FirstLine(const std::string& text) {
  // With no newline, find gives npos and substr returns the whole text.
  return text.substr(0, text.find('\n'));
}

class WindowProgram : public testing::TestWithParam<std::string> {};

// One instance per program, each named by the program name, so every name must be a valid
// googletest test name (letters, digits and underscores).
INSTANTIATE_TEST_SUITE_P(Every, WindowProgram, testing::ValuesIn(WindowPrograms()),
                         [](const auto& info) { return info.param; });

}  // namespace

TEST_P(WindowProgram, HelpGivesTheUsageTheOptionsAndWhereTheHandlersAre) {
  const std::string name = GetParam();
  // The long and short forms must meet the same checks.
  for (const char* help : {"--help", "-h"}) {
    const Outcome run = Start(name, {help});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_EQ(run.err, "") << help;
    EXPECT_EQ(FirstLine(run.out), "Usage: " + name + " [options]") << help;
    // Some line after the first must begin with the program's name and a colon.
    EXPECT_NE(run.out.find("\n" + name + ": "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Its handlers are the methods of T"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" in " + name + "/"), std::string::npos) << run.out;
    // Each text must appear somewhere in the help, covering the options, the dropped-lines note
    // and every exit status.
    for (const char* option :
         {"--events", "--events=NAMES", "--events=all", "--inspect", "--help", "--version",
          "-platform", "-geometry", "-style", "lines dropped", "Exit status: 0",
          "1 when no window can open", "2 for a bad option", "3 when an error in the"})
      EXPECT_NE(run.out.find(option), std::string::npos) << option << " missing in " << run.out;
  }
}

TEST_P(WindowProgram, VersionGivesTheNameAndTheVersion) {
  const std::string name = GetParam();
  // The third case puts a Qt option before --version; the version must still be the only output,
  // with status 0 and nothing on standard error.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--version"}, {"-v"}, {"-platform", "offscreen", "--version"}}) {
    const Outcome run = Start(name, arguments);
    EXPECT_EQ(run.status, 0) << arguments.front();
    EXPECT_EQ(run.out, name + " " + VERSION + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_P(WindowProgram, AnUnknownOptionGivesOneLineAndTheUsageOnStandardErrorAndStatus2) {
  const std::string name = GetParam();
  // Each case gives the arguments and the exact error line after "name: ". The cases include
  // misspellings that get a suggestion, one-dash forms such as -events=, values given to options
  // that take none, a missing value at the end, refused Qt look options, and arguments after "--",
  // which are never read as options.
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--events", "-x"}, "Unknown option 'x'."},
      {{"--events="},
       "Bad value '' for '--events': give all, event names or component names, "
       "separated by single commas."},
      {{"-events=all,,OnClick"},
       "Bad value 'all,,OnClick' for '-events': give all, event names "
       "or component names, separated by single commas."},
      {{"--help=yes"}, "Unexpected value after '--help'."},
      {{"--inspect=all"}, "Unexpected value after '--inspect'."},
      {{"--inspcet"}, "Unknown option 'inspcet'. Did you mean '--inspect'?"},
      {{"-reverse=1"}, "Unexpected value after '-reverse'."},
      {{"--evnts"}, "Unknown option 'evnts'. Did you mean '--events'?"},
      {{"-platfrom", "offscreen"}, "Unknown option 'platfrom'. Did you mean '-platform'?"},
      {{"--verison"}, "Unknown option 'verison'. Did you mean '--version'?"},
      {{"-style", "fusion"}, "The programs keep their own look and icon: '-style' is not taken."},
      {{"-style=windows"}, "The programs keep their own look and icon: '-style' is not taken."},
      {{"-icon", "x.png"}, "The programs keep their own look and icon: '-icon' is not taken."},
      {{"--", "--events=all"}, "Unexpected argument '--events=all'."},
      {{"--events", "--", "-platform", "offscreen"}, "Unexpected argument '-platform'."},
      {{"-geometry"}, "Missing value after '-geometry'."},
      {{"-platform", "offscreen", "--bogus"}, "Unknown option 'bogus'."},
      {{"-platform"}, "Missing value after '-platform'."},
      {{"picture.bmp"}, "Unexpected argument 'picture.bmp'."},
  };
  for (const auto& c : cases) {
    const Outcome run = Start(name, c.arguments);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.out, "");
    // The first error line is exactly the program name, a colon and the message; after it come a
    // blank line and the usage.
    EXPECT_EQ(FirstLine(run.err), name + ": " + c.line);
    EXPECT_NE(run.err.find("\n\nUsage: " + name + " [options]\n"), std::string::npos) << run.err;
  }
}

TEST(Calc, TakesHelpAndVersionAndRefusesAnyOtherArgument) {
  const Outcome help = Start("calc", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(FirstLine(help.out), "Usage: calc [options]");
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Outcome version = Start("calc", {"-v"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("calc ") + VERSION + "\n");

  for (const auto& [argument, line] :
       {std::pair{"--events",
                  "calc: The event log (--events) belongs to the window programs: "
                  "calc has no events to show."},
        std::pair{"--events=all",
                  "calc: The event log (--events) belongs to the window "
                  "programs: calc has no events to show."},
        std::pair{"--inspect",
                  "calc: The inspector (--inspect) belongs to the window programs: calc has "
                  "no window to inspect."},
        std::pair{"--bogus", "calc: Unknown option 'bogus'."},
        std::pair{"5", "calc: Unexpected argument '5'."}}) {
    // --help comes first, yet any bad argument after it still gives status 2 and no help, so every
    // argument is checked before help is printed.
    const Outcome run = Start("calc", {"--help", argument});
    EXPECT_EQ(run.status, 2) << argument;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FirstLine(run.err), line);
    EXPECT_NE(run.err.find("\n\nUsage: calc [options]\n"), std::string::npos) << run.err;
  }
}

// The component names of --events=NAMES are the program's own, which only its window knows:
// a name of none is refused once the window is made, before it shows, with the names there are.
TEST(EventNames, ThatNameNoComponentAreRefusedWithTheNamesThereAre) {
  const struct {
    std::string program, names, line;
  } cases[] = {
      {"runaway", "bogus", "runaway: --events: no component or event is named 'bogus'."},
      {"runaway", "OnClick,bgomb",
       "runaway: --events: no component or event is named 'bgomb'. Did you mean 'bGomb'?"},
      {"echoes", "all,OnClik",
       "echoes: --events: no component or event is named 'OnClik'. Did you mean 'OnClick'?"},
  };
  for (const auto& c : cases) {
    // -platform offscreen lets the window be made although Start removed DISPLAY; the names are
    // checked only once it exists.
    const Outcome run = Start(c.program, {"-platform", "offscreen", "--events=" + c.names});
    EXPECT_EQ(run.status, 2) << c.names;
    EXPECT_EQ(FirstLine(run.err), c.line);
    // The error must also list the names that can be given, among them all and OnTimer.
    EXPECT_NE(run.err.find("all"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("OnTimer"), std::string::npos) << run.err;
  }
  // The equals form of -platform; the list of names must include runaway's components in this
  // order.
  const Outcome runaway = Start("runaway", {"-platform=offscreen", "--events=Kep"});
  EXPECT_NE(runaway.err.find("the components of runaway, fGomb, bGomb, tIdozito,"),
            std::string::npos)
      << runaway.err;
}

// Qt's options with their value after an equals sign reach Qt as Qt reads them: a platform that
// does not exist is named as the one that could not be loaded.
TEST(QtOptions, TakeTheirValueAfterAnEqualsSignToo) {
  // Both the one- and two-dash forms with an equals sign must reach Qt; status 1 is the help's
  // status for no window being able to open.
  for (const char* platform : {"-platform=bogus", "--platform=bogus"}) {
    const Outcome run = Start("blankform", {platform});
    EXPECT_EQ(run.status, 1) << platform;
    EXPECT_NE(run.err.find("cannot open a window: the platform \"bogus\""), std::string::npos)
        << platform << ": " << run.err;
  }
}

// The layer's own words follow the user's locale; the program's own, such as its class and
// unit, do not change.
TEST(Language, TheLayersOwnTextsAreHungarianUnderAHungarianLocale) {
  // Each case pairs the text expected under the default locale with the one expected under
  // LANG=hu_HU.UTF-8 for the same arguments; TfRajzolo stays the same in both.
  const struct {
    std::vector<std::string> arguments;
    std::string english, hungarian;
  } cases[] = {
      {{"--help"}, "Usage: sketcher [options]\n", "Használat: sketcher [kapcsolók]\n"},
      {{"--help"},
       "sketcher: Draw with the mouse, freehand or in rubber-band straight lines.\n",
       "sketcher: Rajzolás egérrel, szabadkézzel vagy gumiszalagként húzott egyenesekkel.\n"},
      {{"--help"},
       "Its handlers are the methods of TfRajzolo,",
       "A kezelői a(z) TfRajzolo metódusai,"},
      {{"--help"}, "Exit status: 0 when the window closes", "Kilépési kód: 0, ha az ablak bezárul"},
      {{"--evnts"},
       "sketcher: Unknown option 'evnts'. Did you mean '--events'?",
       "sketcher: Ismeretlen kapcsoló: 'evnts'. Erre gondoltál: '--events'?"},
      {{"-style", "fusion"},
       "The programs keep their own look and icon: '-style' is not taken.",
       "A programok megtartják saját kinézetüket és ikonjukat: a(z) '-style' kapcsolót nem "
       "fogadják el."},
      {{},
       "sketcher: cannot open a window: no display could be reached (DISPLAY is not set)",
       "sketcher: nem nyílhat ablak: nem érhető el kijelző (a DISPLAY nincs beállítva)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    const Outcome english = Start("sketcher", c.arguments);
    const Outcome hungarian = Start("sketcher", c.arguments, {"LANG=hu_HU.UTF-8"});
    EXPECT_NE((english.out + english.err).find(c.english), std::string::npos)
        << english.out << english.err;
    EXPECT_NE((hungarian.out + hungarian.err).find(c.hungarian), std::string::npos)
        << hungarian.out << hungarian.err;
    // The exit status must not depend on the language.
    EXPECT_EQ(english.status, hungarian.status);
  }
}
