#include "forms/qt/faults.h"

#include <QCoreApplication>
#include <QString>

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#if defined(FORMS_LINE_TABLES) && __has_include(<backtrace.h>)
#include <backtrace.h>
#define FORMS_READS_LINES 1
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "forms/qt/freed_components.h"
#include "forms/qt/language_and_look.h"
#include "forms/qt/sanitizer.h"

namespace forms::qt {

namespace {

// Below this address a fault is taken for a member of a null object.
constexpr std::uintptr_t NullLimit = 64 * 1024;
// A fault this near the stack pointer is the stack running out.
constexpr std::uintptr_t StackSlack = 64 * 1024;
// What a delivery leaves on the stack for the layer and Qt beneath a handler and for the error
// box's own event loop: the stack is taken as running out with less than this left.
constexpr std::uintptr_t StackReserve = 256 * 1024;
constexpr std::size_t AlternateStackSize = 256 * 1024;
// The main thread's stack may grow to this at least: a handler that raises its own OnChange
// again takes about 1.2 KB of it a call, through Qt's text field and signal, so that 8 MB would
// stop a recursion of 10 000 at 6 700.
constexpr rlim_t StackWanted = 16 * 1024 * 1024;

// The layer's own source folder, as the line tables name its files.
constexpr std::string_view ThisFile = __FILE__;
constexpr std::string_view LayerFolder =
    ThisFile.substr(0, ThisFile.size() - sizeof "qt/faults.cpp" + 1);

QString Tr(const char* text) {
  return QCoreApplication::translate("forms", text);
}

// What each kind of fault did, in the order of Fault::Kind: the box's sentence, whose subject is
// the handler, and the words of the line that ends the program.
struct KindText {
  const char* box;
  const char* line;
};
constexpr KindText KindTexts[] = {
    {QT_TRANSLATE_NOOP("forms", "%1 read through a null pointer"),
     QT_TRANSLATE_NOOP("forms", "read through a null pointer")},
    {QT_TRANSLATE_NOOP("forms", "%1 wrote through a null pointer"),
     QT_TRANSLATE_NOOP("forms", "wrote through a null pointer")},
    {QT_TRANSLATE_NOOP("forms", "%1 read through a wild pointer (address %2)"),
     QT_TRANSLATE_NOOP("forms", "read through a wild pointer")},
    {QT_TRANSLATE_NOOP("forms", "%1 wrote through a wild pointer (address %2)"),
     QT_TRANSLATE_NOOP("forms", "wrote through a wild pointer")},
    {QT_TRANSLATE_NOOP("forms", "%1 divided an integer by zero"),
     QT_TRANSLATE_NOOP("forms", "divided an integer by zero")},
    {QT_TRANSLATE_NOOP("forms", "%1 divided the smallest integer by -1, whose result does not fit"),
     QT_TRANSLATE_NOOP("forms", "divided the smallest integer by -1")},
    {QT_TRANSLATE_NOOP("forms", "%1 divided an integer by zero, or the smallest one by -1"),
     QT_TRANSLATE_NOOP("forms", "divided an integer by zero, or the smallest one by -1")},
    {QT_TRANSLATE_NOOP("forms", "%1 ran out of stack: a function calls itself without end"),
     QT_TRANSLATE_NOOP("forms", "ran out of stack")},
    {QT_TRANSLATE_NOOP("forms", "%1 used memory that is not there (address %2)"),
     QT_TRANSLATE_NOOP("forms", "used memory that is not there (a bus error)")},
    {QT_TRANSLATE_NOOP("forms", "%1 used %2 through a null pointer"),
     QT_TRANSLATE_NOOP("forms", "used a function of the layer through a null pointer")},
    {QT_TRANSLATE_NOOP("forms", "%1 used a component after it was freed"),
     QT_TRANSLATE_NOOP("forms", "used a component after it was freed")},
};

// What the signal handler reads. A handler of signals is one plain function for the process, so
// what it needs is too: one object, here, set up once by CatchFaults and changed only by
// FaultsThrow, on the thread of the event loop.
struct Catching {
  // The executable's code, where the program's own units are linked.
  std::uintptr_t textLow = 0;
  std::uintptr_t textHigh = 0;
#ifdef FORMS_READS_LINES
  backtrace_state* lines = nullptr;
#endif
  // The innermost FaultsThrow that lives, in the frame of the delivery or start-up that catches.
  const FaultsThrow* innermost = nullptr;
  // What std::terminate did before, for what is not a Fault.
  std::terminate_handler terminating = nullptr;
  volatile sig_atomic_t handling = 0;
  // The words of the line that ends the program, in the user's language from when the handlers
  // are installed, in place: the signal handler only copies them, also while the program ends.
  struct {
    char kinds[std::size(KindTexts)][128] = {};
    char address[128] = QT_TRANSLATE_NOOP("forms", " (address ");
    char in[128] = QT_TRANSLATE_NOOP("forms", " in ");
    char at[128] = QT_TRANSLATE_NOOP("forms", " at ");
    char layersCode[128] = QT_TRANSLATE_NOOP("forms", ", in the layer's code");
    char inHandler[128] = QT_TRANSLATE_NOOP("forms", ", while a handler ran");
    char noHandler[128] = QT_TRANSLATE_NOOP("forms", ", where no handler runs");
    char noexceptFunction[128] =
        QT_TRANSLATE_NOOP("forms", ", in a function that may not throw (noexcept)");
    char ends[128] = QT_TRANSLATE_NOOP("forms", ": the program ends");
  } words;
} catching;

void TranslateFatalWords() {
  auto& w = catching.words;
  const auto translate = [](char(&text)[128], const char* english) {
    std::snprintf(text, sizeof text, "%s", LayerText(english).toUtf8().constData());
  };
  for (std::size_t i = 0; i < std::size(KindTexts); ++i)
    translate(w.kinds[i], KindTexts[i].line);
  for (char(*text)[128] : {&w.address, &w.in, &w.at, &w.layersCode, &w.inHandler, &w.noHandler,
                           &w.noexceptFunction, &w.ends}) {
    const std::string english = *text;
    translate(*text, english.c_str());
  }
}

bool IsProgramFile(const char* file) {
  return file && std::strncmp(file, "/usr/", 5) != 0 &&
         std::string_view(file).substr(0, LayerFolder.size()) != LayerFolder;
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// The frames of source at an address of the executable, innermost first.
struct SourceFrames {
  // The innermost of the program's own, which the box names.
  const char* ownFile = nullptr;
  int ownLine = 0;
  // The innermost of all, and the function the address is in: the outermost.
  const char* file = nullptr;
  int line = 0;
  const char* outerFile = nullptr;
};

bool InText(std::uintptr_t pc) {
  return pc >= catching.textLow && pc < catching.textHigh;
}

SourceFrames SourceAt(std::uintptr_t pc) {
  SourceFrames frames;
#ifdef FORMS_READS_LINES
  if (!catching.lines || !InText(pc)) return frames;
  backtrace_pcinfo(
      catching.lines, pc,
      [](void* data, std::uintptr_t, const char* file, int line, const char*) {
        auto& f = *static_cast<SourceFrames*>(data);
        if (!file) return 0;
        if (!f.file) {
          f.file = file;
          f.line = line;
        }
        if (!f.ownFile && IsProgramFile(file)) {
          f.ownFile = file;
          f.ownLine = line;
        }
        f.outerFile = file;
        return 0;
      },
      [](void*, const char*, int) {}, &frames);
#else
  (void)pc;
#endif
  return frames;
}

// Whether the code at the address is the program's own: compiled into the executable from one of
// its units, with line tables, and not inlined there from the layer or a system header.
bool ProgramsOwn(std::uintptr_t pc) {
  return IsProgramFile(SourceAt(pc).outerFile);
}

#if defined(__x86_64__)

std::uintptr_t Register(const mcontext_t& m, int number) {
  static constexpr int order[] = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP,
                                  REG_RSI, REG_RDI, REG_R8,  REG_R9,  REG_R10, REG_R11,
                                  REG_R12, REG_R13, REG_R14, REG_R15};
  return std::uintptr_t(m.gregs[order[number & 15]]);
}

// Which of the two division faults a trapping idiv is: its divisor read from the instruction's
// register or memory operand. The CPU reports both the same way.
Fault::Kind DivisionKind(const mcontext_t& m) {
  const auto* code = reinterpret_cast<const unsigned char*>(m.gregs[REG_RIP]);
  int rex = 0;
  bool wide16 = false;
  std::size_t i = 0;
  for (;; ++i) {
    if (code[i] == 0x66)
      wide16 = true;
    else if (code[i] != 0x67 && (code[i] < 0x40 || code[i] > 0x4F))
      break;
    if (code[i] >= 0x40 && code[i] <= 0x4F) rex = code[i];
  }
  const unsigned char opcode = code[i++];
  const unsigned char modrm = code[i++];
  if (opcode != 0xF7 || ((modrm >> 3) & 7) != 7) return Fault::ZeroDivision;  // no signed divide
  const int mod = modrm >> 6;
  const int rm = (modrm & 7) | ((rex & 1) << 3);
  long long divisor = 0;
  if (mod == 3) {
    divisor = (long long)Register(m, rm);
  } else {
    std::uintptr_t address = 0;
    if ((modrm & 7) == 4) {
      const unsigned char sib = code[i++];
      const int index = ((sib >> 3) & 7) | ((rex & 2) << 2);
      const int base = (sib & 7) | ((rex & 1) << 3);
      if (index != 4) address += Register(m, index) << (sib >> 6);
      if ((sib & 7) == 5 && mod == 0) {
        std::int32_t disp;
        std::memcpy(&disp, code + i, 4);
        i += 4;
        address += std::uintptr_t(std::intptr_t(disp));
      } else {
        address += Register(m, base);
      }
    } else if (mod == 0 && (modrm & 7) == 5) {
      std::int32_t disp;
      std::memcpy(&disp, code + i, 4);
      i += 4;
      address = std::uintptr_t(m.gregs[REG_RIP]) + i + std::uintptr_t(std::intptr_t(disp));
    } else {
      address = Register(m, rm);
    }
    if (mod == 1) {
      address += std::uintptr_t(std::intptr_t(static_cast<signed char>(code[i])));
    } else if (mod == 2) {
      std::int32_t disp;
      std::memcpy(&disp, code + i, 4);
      address += std::uintptr_t(std::intptr_t(disp));
    }
    std::int64_t value;
    std::memcpy(&value, reinterpret_cast<const void*>(address), 8);
    divisor = value;
  }
  if (rex & 8) return divisor == -1 ? Fault::DivisionOverflow : Fault::ZeroDivision;
  if (wide16) return std::int16_t(divisor) == -1 ? Fault::DivisionOverflow : Fault::ZeroDivision;
  return std::int32_t(divisor) == -1 ? Fault::DivisionOverflow : Fault::ZeroDivision;
}

Fault::Kind KindOf(int signal, const siginfo_t& info, const mcontext_t& m) {
  if (signal == SIGFPE) return info.si_code == FPE_INTDIV ? DivisionKind(m) : Fault::Division;
  const std::uintptr_t address = std::uintptr_t(info.si_addr);
  if (signal == SIGBUS) return Fault::Bus;
  if (IsFreedAddress(address)) return Fault::Freed;
  const std::uintptr_t sp = std::uintptr_t(m.gregs[REG_RSP]);
  if (address >= NullLimit && address + StackSlack >= sp && address < sp + StackSlack)
    return Fault::StackOut;
  // The page fault's error code tells a write from a read.
  const bool write = (m.gregs[REG_ERR] & 2) != 0;
  if (address < NullLimit) return write ? Fault::NullWrite : Fault::NullRead;
  return write ? Fault::WildWrite : Fault::WildRead;
}

std::uintptr_t Pc(const mcontext_t& m) {
  return std::uintptr_t(m.gregs[REG_RIP]);
}

// A call through a pointer to no code (a freed component's, or a null one) faults at the address
// it jumped to, with the return address on top of the stack: the context is made that of the
// call instruction faulting, one byte into it, so that the fault is the caller's and unwinds.
void MakeTheCallFault(mcontext_t& m, const siginfo_t& info) {
  const std::uintptr_t pc = Pc(m);
  if (pc != std::uintptr_t(info.si_addr) || InText(pc)) return;
  std::uintptr_t returnTo;
  std::memcpy(&returnTo, reinterpret_cast<const void*>(m.gregs[REG_RSP]), sizeof returnTo);
  if (!InText(returnTo)) return;
  m.gregs[REG_RIP] = greg_t(returnTo - 1);
  m.gregs[REG_RSP] += greg_t(sizeof returnTo);
}

// The frame of the program's own code from which the layer's faulting function was called, found
// by unwinding from the fault, below the delivery that runs the handler: each frame between is
// the layer's, and none is Qt's or a library's, which would mean that the layer got there through
// an event, not the program's call.
struct ProgramsCall {
  bool found = false;
  // The call in the program's code.
  std::uintptr_t pc = 0;
  // Whether the fault unwinds where it happened, through the clean-up of the function that
  // faulted: its instruction is one that the compiler let throw.
  bool unwinds = false;
  // The layer's function that the program called.
  const char* function = nullptr;
  // The frame that called the one that faulted, as it was at the call: its stack pointer, the
  // call's return address and the registers that a call keeps, in DWARF's numbering.
  std::uintptr_t callerSp = 0;
  std::uintptr_t returnTo = 0;
  std::uintptr_t kept[6] = {};
};

constexpr int KeptRegisters[] = {3, 6, 12, 13, 14, 15};  // rbx, rbp, r12 to r15
constexpr int KeptInContext[] = {REG_RBX, REG_RBP, REG_R12, REG_R13, REG_R14, REG_R15};

// Whether the personality routine finds the frame's instruction in the call-site table of its
// language-specific data, as GCC writes it (uleb128 entries), so that a throw there unwinds the
// frame; a frame without such data unwinds anywhere.
bool Unwinds(_Unwind_Context* context, std::uintptr_t ip) {
  const auto* data = static_cast<const unsigned char*>(_Unwind_GetLanguageSpecificData(context));
  if (!data) return true;
  const auto uleb = [&data] {
    std::uintptr_t value = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char byte = *data++;
      value |= std::uintptr_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return value;
    }
  };
  constexpr unsigned char Omitted = 0xFF, Uleb128 = 0x01;
  if (*data++ != Omitted) return false;
  if (*data++ != Omitted) uleb();
  if (*data++ != Uleb128) return false;
  const std::uintptr_t length = uleb();
  const unsigned char* const end = data + length;
  const std::uintptr_t offset = ip - _Unwind_GetRegionStart(context);
  while (data < end) {
    const std::uintptr_t start = uleb(), size = uleb();
    uleb();
    uleb();
    if (offset >= start && offset < start + size) return true;
  }
  return false;
}

// The fault is made its caller's, at the call, where it does not unwind where it happened (a
// load through `this`, which GCC never lets throw): the layer's function that faulted is left
// without its own clean-up, which it has none of yet where its first use of `this` faults.
void ReturnToCaller(mcontext_t& m, const ProgramsCall& call) {
  m.gregs[REG_RIP] = greg_t(call.returnTo - 1);
  m.gregs[REG_RSP] = greg_t(call.callerSp);
  for (std::size_t i = 0; i < std::size(KeptRegisters); ++i)
    m.gregs[KeptInContext[i]] = greg_t(call.kept[i]);
}

const char* FunctionAt(std::uintptr_t pc) {
  const char* function = nullptr;
#ifdef FORMS_READS_LINES
  backtrace_syminfo(
      catching.lines, pc,
      [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
        *static_cast<const char**>(data) = name;
      },
      [](void*, const char*, int) {}, &function);
#else
  (void)pc;
#endif
  return function;
}

ProgramsCall FindProgramsCall(std::uintptr_t faultPc) {
  struct Walk {
    std::uintptr_t faultPc;
    std::uintptr_t delivery;
    bool started = false;
    std::uintptr_t callee = 0;
    ProgramsCall call;
  } walk{faultPc, reinterpret_cast<std::uintptr_t>(catching.innermost), false, 0, {}};
  // The program's frame is looked for from the caller of the one that faulted.
  _Unwind_Backtrace(
      [](_Unwind_Context* context, void* data) {
        auto& w = *static_cast<Walk*>(data);
        int beforeInstruction = 0;
        const std::uintptr_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
        // The signal handler's own frames, up to the frame that faulted.
        if (!w.started) {
          if (!beforeInstruction || ip != w.faultPc) return _URC_NO_REASON;
          w.started = true;
          w.callee = ip;
          w.call.unwinds = Unwinds(context, ip);
          return _URC_NO_REASON;
        }
        // Here the CFA is that of the frame below, which is this frame's stack pointer.
        const std::uintptr_t sp = _Unwind_GetCFA(context);
        if (!w.call.returnTo) {
          w.call.returnTo = ip;
          w.call.callerSp = sp;
          for (std::size_t i = 0; i < std::size(KeptRegisters); ++i)
            w.call.kept[i] = _Unwind_GetGR(context, KeptRegisters[i]);
        }
        const std::uintptr_t at = beforeInstruction ? ip : ip - 1;
        // Past the delivery's own frame, or in Qt's or a library's.
        if (sp > w.delivery || !InText(at)) return _URC_END_OF_STACK;
        if (ProgramsOwn(at)) {
          w.call.found = true;
          w.call.pc = at;
          w.call.function = FunctionAt(w.callee);
          return _URC_END_OF_STACK;
        }
        w.callee = at;
        return _URC_NO_REASON;
      },
      &walk);
  return walk.call.returnTo && InText(walk.call.returnTo) ? walk.call : ProgramsCall{};
}

#endif

// The line that ends the program, put together without the heap where the fault may have left
// it unusable.
class Line {
 public:
  Line& operator<<(const char* text) {
    while (*text && used_ < sizeof text_ - 1)
      text_[used_++] = *text++;
    return *this;
  }
  Line& Hex(std::uintptr_t value) {
    char digits[2 + 16 + 1];
    std::snprintf(digits, sizeof digits, "0x%lx", static_cast<unsigned long>(value));
    return *this << digits;
  }
  Line& Number(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return *this << digits;
  }
  void Write() {
    text_[used_++] = '\n';
    for (std::size_t from = 0; from < used_;) {
      const ssize_t written = write(STDERR_FILENO, text_ + from, used_ - from);
      if (written <= 0 && errno != EINTR) return;
      if (written > 0) from += std::size_t(written);
    }
  }

 private:
  char text_[1024];
  std::size_t used_ = 0;
};

// A function's name as C++ spells it; the mangled name where it cannot be read.
void AppendFunction(Line& line, const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  line << (status == 0 && demangled ? demangled : mangled);
  std::free(demangled);
}

[[noreturn]] void EndProgram(int signal, const siginfo_t& info, Fault::Kind kind, std::uintptr_t pc,
                             bool inHandler) {
  Line line;
  const auto& words = catching.words;
  line << program_invocation_short_name << ": " << words.kinds[kind];
  if (kind == Fault::WildRead || kind == Fault::WildWrite || kind == Fault::Bus)
    line << words.address, line.Hex(std::uintptr_t(info.si_addr)), line << ")";
  Dl_info symbol{};
  if (InText(pc)) {
    const char* function = FunctionAt(pc);
    if (function) line << words.in, AppendFunction(line, function);
    const SourceFrames source = SourceAt(pc);
    // The program's own line, where the fault is in code inlined there.
    if (source.ownFile)
      line << words.at << BaseName(source.ownFile) << ":", line.Number(source.ownLine);
    else if (source.file)
      line << words.at << BaseName(source.file) << ":", line.Number(source.line);
    if (!ProgramsOwn(pc)) line << words.layersCode;
  } else if (dladdr(reinterpret_cast<void*>(pc), &symbol) && symbol.dli_fname) {
    line << words.in;
    if (symbol.dli_sname)
      AppendFunction(line, symbol.dli_sname), line << " (" << BaseName(symbol.dli_fname) << ")";
    else
      line << BaseName(symbol.dli_fname);
  } else {
    line << words.at, line.Hex(pc);
  }
  line << (inHandler ? words.inHandler : words.noHandler) << words.ends;
  line.Write();
  // The fault's own end: the default action, the status of the signal.
  ::signal(signal, SIG_DFL);
  raise(signal);
  std::_Exit(128 + signal);
}

void OnFault(int signal, siginfo_t* info, void* context) {
#if defined(__x86_64__)
  mcontext_t& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
  // A fault while this handler reads the line tables, or one sent by another process.
  if (catching.handling || info->si_code <= 0) {
    ::signal(signal, SIG_DFL);
    raise(signal);
    return;
  }
  catching.handling = 1;
  const Fault::Kind kind = KindOf(signal, *info, machine);
  const std::uintptr_t address = std::uintptr_t(info->si_addr);
  if (signal == SIGSEGV) MakeTheCallFault(machine, *info);
  const std::uintptr_t pc = Pc(machine);
  const bool inHandler = catching.innermost != nullptr;
  if (inHandler && ProgramsOwn(pc)) {
    catching.handling = 0;
    throw Fault{kind, address, pc};
  }
  // In the layer's code, a null object or argument that the program passed, or a freed
  // component: the fault was entered with it, before the layer changed anything through it.
  if (inHandler && (kind == Fault::NullRead || kind == Fault::NullWrite || kind == Fault::Freed)) {
    if (const ProgramsCall call = FindProgramsCall(pc); call.found) {
      if (!call.unwinds) ReturnToCaller(machine, call);
      catching.handling = 0;
      const bool named = kind == Fault::Freed || call.function;
      throw Fault{kind == Fault::Freed ? kind
                  : named              ? Fault::NullUse
                                       : kind,
                  address, call.pc, call.function};
    }
  }
  EndProgram(signal, *info, kind, pc, inHandler);
#else
  (void)info;
  (void)context;
  ::signal(signal, SIG_DFL);
  raise(signal);
#endif
}

// A Fault thrown into a function that may not throw (noexcept, or a destructor) ends the program
// in std::terminate: with one line that says what and where, as for a fault that is not turned.
[[noreturn]] void OnTerminate() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const Fault& fault) {
      Line line;
      const auto& words = catching.words;
      line << program_invocation_short_name << ": " << words.kinds[fault.kind];
      if (const std::string where = fault.Where(); !where.empty())
        line << words.at << where.c_str();
      line << words.noexceptFunction << words.ends;
      line.Write();
      std::abort();
    } catch (...) {
    }
  }
  if (catching.terminating) catching.terminating();
  std::abort();
}

std::uintptr_t MainStackLow() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* low = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attributes, &low, &size);
  pthread_attr_destroy(&attributes);
  return std::uintptr_t(low);
}

}  // namespace

// A function of the layer as the program's code names it: a property or an event by its name,
// which its type spells as character codes, else the function's own name, without its class,
// template arguments and parameters.
std::string CalledName(const char* symbol) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : symbol;
  if (const std::size_t literal = name.find("Literal<"); literal != std::string::npos) {
    std::string text;
    constexpr std::string_view code = "(char)";
    for (std::size_t at = name.find(code, literal);
         at != std::string::npos && at < name.find('}', literal); at = name.find(code, at)) {
      at += code.size();
      text += char(std::atoi(name.c_str() + at));
    }
    if (!text.empty()) return text;
  }
  const std::string_view anonymous = "(anonymous namespace)::";
  for (std::size_t at; (at = name.find(anonymous)) != std::string::npos;)
    name.erase(at, anonymous.size());
  // What precedes the parameters: the return type, the scopes, the name and its arguments.
  int depth = 0;
  std::size_t end = name.size();
  for (std::size_t i = 0; i < name.size() && end == name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (name[i] == '(' && depth == 0) end = i;
  }
  name.resize(end);
  // Its own template arguments.
  if (!name.empty() && name.back() == '>') {
    depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
      if (name[i] == '>') ++depth;
      if (name[i] == '<' && --depth == 0) {
        name.resize(i);
        break;
      }
    }
  }
  // Its scopes and the return type.
  depth = 0;
  for (std::size_t i = name.size(); i-- > 0;) {
    if (name[i] == '>') ++depth;
    if (name[i] == '<') --depth;
    if (depth == 0 && (name[i] == ':' || name[i] == ' ')) return name.substr(i + 1);
  }
  return name;
}

std::string Fault::Where() const {
  const SourceFrames source = SourceAt(pc);
  if (!source.ownFile) return {};
  return std::string(BaseName(source.ownFile)) + ":" + std::to_string(source.ownLine);
}

std::string Fault::Text(const std::string& handler) const {
  QString text = Tr(KindTexts[kind].box).arg(QString::fromStdString(handler));
  if (kind == NullUse && function)
    text = text.arg(QString::fromStdString(CalledName(function)));
  else if (text.contains("%2"))
    text = text.arg("0x" + QString::number(qulonglong(address), 16));
  if (const std::string where = Where(); !where.empty())
    text =
        QCoreApplication::translate("forms", "%1, at %2").arg(text, QString::fromStdString(where));
  return text.toStdString();
}

void CatchFaults() {
  // The main thread's stack grows on demand up to its soft limit as it is when it grows.
  if (rlimit stack{}; getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur < StackWanted &&
                      stack.rlim_cur != RLIM_INFINITY) {
    stack.rlim_cur =
        stack.rlim_max == RLIM_INFINITY ? StackWanted : std::min(StackWanted, stack.rlim_max);
    setrlimit(RLIMIT_STACK, &stack);
  }
  if (Sanitized || catching.textHigh) return;
#if defined(__x86_64__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          if (header.p_type != PT_LOAD || !(header.p_flags & PF_X)) continue;
          const std::uintptr_t low = info->dlpi_addr + header.p_vaddr;
          if (!catching.textHigh || low < catching.textLow) catching.textLow = low;
          catching.textHigh = std::max(catching.textHigh, low + header.p_memsz);
        }
        // The executable comes first, and alone matters.
        return 1;
      },
      nullptr);
#ifdef FORMS_READS_LINES
  // Not threaded: faults are turned into errors on the thread of the event loop only.
  catching.lines = backtrace_create_state(
      nullptr, 0, [](void*, const char*, int) {}, nullptr);
#endif
  // The handler runs on a stack of its own, as the stack that ran out has no room for it.
  void* stack = mmap(nullptr, AlternateStackSize, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return;
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = AlternateStackSize;
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  // Not deferred: the handler is left by an exception, which restores no signal mask.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE})
    sigaction(signal, &action, nullptr);
  catching.terminating = std::set_terminate(OnTerminate);
  TranslateFatalWords();
#endif
}

FaultsThrow::FaultsThrow() : outer_(catching.innermost) {
  catching.innermost = this;
}

FaultsThrow::~FaultsThrow() {
  catching.innermost = outer_;
}

bool StackRunningOut() {
  // Deliveries run on the thread of the event loop, the main thread.
  static const std::uintptr_t low = MainStackLow();
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  return low && here < low + StackReserve;
}

std::string ErrorText(const std::string& handler) {
  const QString who = QString::fromStdString(handler);
  QString text;
  try {
    throw;
  } catch (const Fault& fault) {
    text = QString::fromStdString(fault.Text(handler));
  } catch (const std::exception& error) {
    text = QString::fromUtf8(error.what());
  } catch (int value) {
    text = QCoreApplication::translate("forms", "%1 threw an int: %2").arg(who).arg(value);
  } catch (double value) {
    text = QCoreApplication::translate("forms", "%1 threw a double: %2").arg(who).arg(value);
  } catch (const char* value) {
    text = QCoreApplication::translate("forms", "%1 threw a text: \"%2\"")
               .arg(who, QString::fromUtf8(value ? value : ""));
  } catch (const std::string& value) {
    text = QCoreApplication::translate("forms", "%1 threw a string: \"%2\"")
               .arg(who, QString::fromStdString(value));
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr, std::free);
    text = QCoreApplication::translate("forms", "%1 threw a value of the type %2")
               .arg(who, QString::fromUtf8(name   ? name.get()
                                           : type ? type->name()
                                                  : "?"));
  }
  if (text.isEmpty() || !text.endsWith('.')) text += '.';
  return text.toStdString();
}

}  // namespace forms::qt
