#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "Calculator.h"

#ifndef EVENTDEMOS_VERSION
#error "EVENTDEMOS_VERSION must give the project's version"
#endif

namespace {

void Usage(std::FILE* out) {
  std::fputs(
      "Usage: calc [options]\n"
      "calc: a console calculator in a fixed three-line dialogue: it prints 3*4 = 12, reads an\n"
      "operator and two numbers (+ 2 5) and prints their result, then reads a new first number\n"
      "and prints the result again. The Calculator class is in calc/Calculator.cpp.\n"
      "\n"
      "Numbers take a decimal point, whatever the locale: 2.5, not 2,5. What cannot be read as a\n"
      "number counts as 0, and so does every number after it (+ 2,5 3 gives 2+0 = 2). An operator\n"
      "other than * + - / keeps the last result.\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays help on commandline options.\n"
      "  -v, --version  Displays version information.\n",
      out);
}

}  // namespace

// Any argument is an option: the dialogue itself reads standard input only. The messages are
// those of the window programs' command line.
int main(int argc, char* argv[]) {
  bool help = false, version = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!std::strcmp(argument, "--help") || !std::strcmp(argument, "-h")) {
      help = true;
    } else if (!std::strcmp(argument, "--version") || !std::strcmp(argument, "-v")) {
      version = true;
    } else if (const char* name = argument + std::strspn(argument, "-");
               name != argument &&
               (!std::strcmp(name, "events") || !std::strncmp(name, "events=", 7))) {
      std::fputs(
          "calc: The event log (--events) belongs to the window programs: calc has no events "
          "to show.\n\n",
          stderr);
      Usage(stderr);
      return 2;
    } else if (name != argument && !std::strcmp(name, "inspect")) {
      std::fputs(
          "calc: The inspector (--inspect) belongs to the window programs: calc has no window "
          "to inspect.\n\n",
          stderr);
      Usage(stderr);
      return 2;
    } else {
      if (argument[0] == '-')
        std::fprintf(stderr, "calc: Unknown option '%s'.\n\n",
                     argument + std::strspn(argument, "-"));
      else
        std::fprintf(stderr, "calc: Unexpected argument '%s'.\n\n", argument);
      Usage(stderr);
      return 2;
    }
  }
  if (help) {
    Usage(stdout);
    return 0;
  }
  if (version) {
    std::printf("calc %s\n", EVENTDEMOS_VERSION);
    return 0;
  }
  Dialogue(std::cin, std::cout);
  // Output lost to a closed standard output or a full disk is a failure, reported as the
  // standard tools report it. The failed write is the last call that set errno.
  if (!std::cout.flush()) {
    const int error = errno;
    std::fprintf(stderr, "calc: write error: %s\n",
                 error ? std::strerror(error) : "the output was not written");
    return 1;
  }
  return 0;
}
