#pragma once

// Faults of the program's own code as errors: its units are compiled so that an instruction
// that traps may throw (-fnon-call-exceptions), and a signal handler on a stack of its own turns
// a null or wild pointer, an integer division that has no result or a stack run out into a
// Fault thrown where it happened, which the delivery point catches like any exception. A fault
// in the layer, Qt or the C library, or in the program where no handler runs, ends the program
// with one line on standard error.

#include <cstdint>
#include <string>

namespace forms::qt {

// What the signal handler throws for a fault in the program's own code.
struct Fault {
  enum Kind {
    NullRead,
    NullWrite,
    WildRead,
    WildWrite,
    ZeroDivision,
    DivisionOverflow,
    Division,
    StackOut,
    Bus
  };
  Kind kind;
  std::uintptr_t address;
  std::uintptr_t pc;

  // What happened, in words, with the handler as its subject: "bOkClick read through a null
  // pointer, at uMain.cpp:56".
  std::string Text(const std::string& handler) const;
  // The unit and line of the program where it happened, "uMain.cpp:56"; empty where the build
  // cannot tell.
  std::string Where() const;
};

// Installs the signal handlers, once a process. Under AddressSanitizer it does nothing: the
// sanitizer's own handlers report a fault with its stack.
void CatchFaults();

// While one lives on the stack, a fault in the program's own code throws a Fault: a handler or a
// form's constructor runs, and a catch waits for it above.
class FaultsThrow {
 public:
  FaultsThrow();
  ~FaultsThrow();
  FaultsThrow(const FaultsThrow&) = delete;
  FaultsThrow& operator=(const FaultsThrow&) = delete;
};

// Whether the thread's stack has too little room left for another delivery and the error box
// that may follow it.
bool StackRunningOut();

// The error being handled (called in a catch) in words, with the handler or the constructor that
// it escaped as its subject. A standard exception keeps its own text, a full stop added.
std::string ErrorText(const std::string& handler);

}  // namespace forms::qt
