#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Calculator.h"

#ifndef CALC_EXE
#error "CALC_EXE must name the calc executable"
#endif

extern char** environ;

namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

struct Outcome {
  std::string out;
  int status = -1;
};

// Feeds `input` to calc's stdin while draining its stdout, so neither side can block the other
// whatever the sizes; calc may exit before reading everything.
void RunCalc(const std::string& input, Outcome* run) {
  signal(SIGPIPE, SIG_IGN);  // a write after calc has exited must fail with EPIPE, not kill us
  int to_child[2];
  int from_child[2];
  ASSERT_EQ(pipe2(to_child, O_CLOEXEC), 0);
  Fd child_in(to_child[0]), feed(to_child[1]);
  ASSERT_EQ(pipe2(from_child, O_CLOEXEC), 0);
  Fd drain(from_child[0]), child_out(from_child[1]);
  ASSERT_EQ(fcntl(feed.get(), F_SETFL, O_NONBLOCK), 0);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, child_in.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, child_out.get(), STDOUT_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  char* argv[] = {const_cast<char*>(CALC_EXE), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, CALC_EXE, &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(spawned, 0) << "cannot start " << CALC_EXE;
  child_in.Close();
  child_out.Close();

  size_t written = 0;
  if (input.empty()) feed.Close();
  char buffer[4096];
  while (drain.get() >= 0) {
    pollfd fds[2] = {{drain.get(), POLLIN, 0}, {feed.get(), POLLOUT, 0}};
    const int ready = poll(fds, feed.get() >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    ASSERT_GT(ready, 0);
    if (feed.get() >= 0 && fds[1].revents != 0) {
      const ssize_t n = write(feed.get(), input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) feed.Close();
    }
    if (fds[0].revents != 0) {
      const ssize_t n = read(drain.get(), buffer, sizeof buffer);
      if (n > 0) {
        run->out.append(buffer, static_cast<size_t>(n));
      } else if (n == 0) {
        drain.Close();
      } else {
        ASSERT_EQ(errno, EINTR);
      }
    }
  }
  feed.Close();
  while (waitpid(pid, &run->status, 0) < 0)
    ASSERT_EQ(errno, EINTR);
}

struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

// Keeps test names readable: the inputs can be a megabyte long.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::string Repeat(char c, const std::string& tail) {
  return std::string(1 << 20, c) + tail;
}

const std::vector<Case> kCases = {
    {"Add", "+ 2 5\n10\n", "3*4 = 12\n2+5 = 7\n10+5 = 15\n"},
    {"Divide", "/ 1 3\n2\n", "3*4 = 12\n1/3 = 0.333333\n2/3 = 0.666667\n"},
    {"Subtract", "- 2.5 0.25\n-1\n", "3*4 = 12\n2.5-0.25 = 2.25\n-1-0.25 = -1.25\n"},
    {"UnknownPercent", "% 5 6\n1\n", "3*4 = 12\n5%6 = 12\n1%6 = 12\n"},
    {"UnknownLetter", "x 1 2\n3\n", "3*4 = 12\n1x2 = 12\n3x2 = 12\n"},
    {"ExponentNotation", "* 1000000 10\n2\n", "3*4 = 12\n1e+06*10 = 1e+07\n2*10 = 20\n"},
    // 1e-4 is the smallest power of ten still written in fixed notation.
    {"SmallBoundary", "/ 1 10000\n0.1\n", "3*4 = 12\n1/10000 = 0.0001\n0.1/10000 = 1e-05\n"},
    // 999999.5 rounds up to seven digits, so it switches to exponent notation.
    {"LargeBoundary", "* 999999 1\n999999.5\n", "3*4 = 12\n999999*1 = 999999\n1e+06*1 = 1e+06\n"},
    {"DivideByZero", "/ 1 0\n-1\n", "3*4 = 12\n1/0 = inf\n-1/0 = -inf\n"},
    {"ZeroByZero", "/ 0 0\n5\n", "3*4 = 12\n0/0 = nan\n5/0 = inf\n"},
    {"ResultOverflows", "* 1e308 10\n-1e308\n", "3*4 = 12\n1e+308*10 = inf\n-1e+308*10 = -inf\n"},
    {"OperatorTouchesOperand", "*2 3\n4 9 9\n", "3*4 = 12\n2*3 = 6\n4*3 = 12\n"},
    {"EmptyInput", "", "3*4 = 12\n0 0 = 12\n0 0 = 12\n"},
    {"OnlyWhiteSpace", " \n\t \n", "3*4 = 12\n0 0 = 12\n0 0 = 12\n"},
    {"OnlyOperator", "+", "3*4 = 12\n0+0 = 0\n0+0 = 0\n"},
    {"OperatorAndX", "+ 3", "3*4 = 12\n3+0 = 3\n0+0 = 0\n"},
    {"NoNewFirstOperand", "- 7 2", "3*4 = 12\n7-2 = 5\n0-2 = -2\n"},
    // A failed read stops all later reads, so 5 and 10 are never taken.
    {"TextForX", "+ abc 5\n10\n", "3*4 = 12\n0+0 = 0\n0+0 = 0\n"},
    {"TextForZ", "+ 2 5\nten\n", "3*4 = 12\n2+5 = 7\n0+5 = 5\n"},
    // A decimal comma ends the number before it, and the rest cannot be read.
    {"DecimalComma", "+ 2,5 3\n4\n", "3*4 = 12\n2+0 = 2\n0+0 = 0\n"},
    {"MegabyteOfSpaces", "+" + Repeat(' ', "2 5\n10\n"), "3*4 = 12\n2+5 = 7\n10+5 = 15\n"},
    {"MegabyteOfLeadingZeros", "+ " + Repeat('0', "2 5\n10\n"), "3*4 = 12\n2+5 = 7\n10+5 = 15\n"},
    {"MegabyteOfNines", "+ " + Repeat('9', " 5\n10\n"), "3*4 = 12\n0+0 = 0\n0+0 = 0\n"},
    // A number beyond the double range is a failed read like text: it reads as 0 and stops
    // later reads, rather than becoming the largest double.
    {"XOutOfRange", "* 1e999 2\n3\n", "3*4 = 12\n0*0 = 0\n0*0 = 0\n"},
    {"YOutOfRange", "+ 2 -1e999\n3\n", "3*4 = 12\n2+0 = 2\n0+0 = 0\n"},
    {"ZOutOfRange", "+ 2 5\n1e999\n", "3*4 = 12\n2+5 = 7\n0+5 = 5\n"},
    // Too small a number rounds to 0 and reading goes on.
    {"Underflow", "* 1e-999 5\n2\n", "3*4 = 12\n0*5 = 0\n2*5 = 10\n"},
};

// The dialogue itself, on string streams.
class CalcDialogue : public testing::TestWithParam<Case> {};

TEST_P(CalcDialogue, PrintsThreeLines) {
  std::istringstream in(GetParam().input);
  std::ostringstream out;
  Dialogue(in, out);
  EXPECT_EQ(out.str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogues, CalcDialogue, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The program reads standard input to its end and exits 0, with the dialogue on its output.
TEST(CalcProgram, RunsTheDialogueOnItsStandardStreams) {
  Outcome run;
  ASSERT_NO_FATAL_FAILURE(RunCalc(Repeat(' ', "+ 2 5\n10\n"), &run));
  EXPECT_EQ(run.out, "3*4 = 12\n2+5 = 7\n10+5 = 15\n");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

// Numbers take a decimal point under a locale whose numbers have a comma too, as its help says.
TEST(CalcProgram, ReadsADecimalPointWhateverTheLocale) {
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  ASSERT_EQ(setenv("LC_ALL", "hu_HU.UTF-8", 1), 0);
  Outcome run;
  RunCalc("- 2.5 0.25\n-1\n", &run);
  if (before)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_EQ(run.out, "3*4 = 12\n2.5-0.25 = 2.25\n-1-0.25 = -1.25\n");
}

// The dialogue cannot show these, as it always recomputes before printing.
TEST(CalculatorTest, SettersKeepStoredResult) {
  Calculator calc(6, 3, '/');
  calc.setA(9);
  calc.setB(1);
  calc.setOp('+');
  EXPECT_EQ(calc.getResult(), 2);
  EXPECT_EQ(calc.compute(), 10);
  calc.setOp('?');
  calc.setA(100);
  EXPECT_EQ(calc.compute(), 10);
  EXPECT_EQ(calc.getA(), 100);
  EXPECT_EQ(calc.getB(), 1);
  EXPECT_EQ(calc.getOp(), '?');
}

TEST(CalculatorTest, DefaultIsSpaceOperatorOverZeros) {
  Calculator calc;
  EXPECT_EQ(calc.getA(), 0);
  EXPECT_EQ(calc.getB(), 0);
  EXPECT_EQ(calc.getOp(), ' ');
  EXPECT_EQ(calc.compute(), 0);
}

}  // namespace

namespace {

// A whole run of the real executable on files: standard input from `input`, standard output
// as `setOutput` arranges it (to `outPath` or elsewhere), standard error to a file of its own.
struct FileRun {
  std::string out, err;
  int status = -1;
};

std::string ReadAll(const std::string& path) {
  std::string text;
  const Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  char buffer[4096];
  ssize_t n;
  while (fd.get() >= 0 && (n = read(fd.get(), buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<size_t>(n));
  return text;
}

void WriteAll(const std::string& path, const std::string& text) {
  const Fd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  ASSERT_GE(fd.get(), 0);
  ASSERT_EQ(write(fd.get(), text.data(), text.size()), ssize_t(text.size()));
}

enum class Output { File, Closed, Full };

void RunOnFiles(const std::string& input, Output output, FileRun* run) {
  char folder[] = "/tmp/calc_test.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out",
                    err = std::string(folder) + "/err";
  ASSERT_NO_FATAL_FAILURE(WriteAll(in, input));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  switch (output) {
    case Output::File:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case Output::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case Output::Full:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char* argv[] = {const_cast<char*>(CALC_EXE), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, CALC_EXE, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(spawned, 0) << "cannot start " << CALC_EXE;
  while (waitpid(pid, &run->status, 0) < 0)
    ASSERT_EQ(errno, EINTR);
  run->out = ReadAll(out);
  run->err = ReadAll(err);
  for (const std::string& path : {in, out, err})
    unlink(path.c_str());
  rmdir(folder);
}

}  // namespace

// Lost output is a failure, as for the standard tools; written output is not.
TEST(CalcOutput, LostOutputIsReportedOnStandardErrorWithAFailingStatus) {
  const struct {
    const char* what;
    Output output;
    const char* reason;
  } cases[] = {
      {"standard output closed", Output::Closed, "Bad file descriptor"},
      {"standard output on a full disk", Output::Full, "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileRun run;
    ASSERT_NO_FATAL_FAILURE(RunOnFiles("+ 2 5\n10\n", c.output, &run));
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.err, std::string("calc: write error: ") + c.reason + "\n");
  }

  FileRun written;
  ASSERT_NO_FATAL_FAILURE(RunOnFiles("+ 2 5\n10\n", Output::File, &written));
  EXPECT_EQ(written.out, "3*4 = 12\n2+5 = 7\n10+5 = 15\n");
  EXPECT_EQ(written.err, "");
  ASSERT_TRUE(WIFEXITED(written.status));
  EXPECT_EQ(WEXITSTATUS(written.status), 0);
}
