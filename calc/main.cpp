#include <iostream>

#include "Calculator.h"

int main() {
  Dialogue(std::cin, std::cout);
  return 0;
}
