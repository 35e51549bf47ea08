#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "Calculator.h"

// Whatever the input, the dialogue must write exactly three lines, the first being the built-in
// example; the sanitizers catch any uninitialised or undefined behaviour on the way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  Dialogue(in, out);
  const std::string text = out.str();
  constexpr std::string_view kFirstLine = "3*4 = 12\n";
  if (text.compare(0, kFirstLine.size(), kFirstLine) != 0 ||
      std::count(text.begin(), text.end(), '\n') != 3 || text.back() != '\n') {
    std::abort();
  }
  return 0;
}
