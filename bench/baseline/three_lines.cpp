// The baseline of the console calculator: a C++ program that only writes three lines.
#include <iostream>

int main() {
  std::cout << "3*4 = 12\n"
            << "0 0 = 12\n"
            << "0 0 = 12\n";
  return 0;
}
