#pragma once

// Faults of the program's own code as errors: its units, and the layer, are compiled so that an
// instruction that traps may throw (-fnon-call-exceptions), and a signal handler on a stack of
// its own turns a null or wild pointer, an integer division that has no result or a stack run
// out into a Fault thrown where it happened, which the delivery point catches like any
// exception. A layer function that the program called through a null pointer, or on a component
// it had freed, is the program's fault too, at the line of the call. Any other fault in the
// layer, Qt or the C library, or in the program where no handler runs, ends the program with one
// line on standard error.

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
    Bus,
    // A function of the layer that the program called with a null pointer faulted on it.
    NullUse,
    // A component was used after it had been freed.
    Freed
  };
  Kind kind;
  std::uintptr_t address;
  // Where in the program's own code: the faulting instruction, or the call of the layer's
  // function that faulted.
  std::uintptr_t pc;
  // The symbol of the layer's function that faulted on a null pointer, as the line tables keep it.
  const char* function = nullptr;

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

 private:
  // The one further out, as they nest.
  const FaultsThrow* outer_;
};

// Whether the thread's stack has too little room left for another delivery and the error box
// that may follow it.
bool StackRunningOut();

// The error being handled (called in a catch) in words, with the handler or the constructor that
// it escaped as its subject. A standard exception keeps its own text, a full stop added.
std::string ErrorText(const std::string& handler);

}  // namespace forms::qt
