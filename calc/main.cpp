#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "Calculator.h"

int main() {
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
