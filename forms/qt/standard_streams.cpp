#include "forms/qt/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace forms::qt {

void OpenStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: the closed stream's own, as the lower ones are open by now.
    const int null = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null != -1 && null != stream) {
      dup2(null, stream);
      close(null);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace forms::qt
