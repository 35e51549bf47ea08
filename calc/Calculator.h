#pragma once

#include <iosfwd>

// Two operands, an operator and the last result of applying the operator to the operands.
class Calculator {
 public:
  Calculator() = default;
  Calculator(double a, double b, char op);

  // Stores the three values and recomputes the result.
  void set(double a, double b, char op);

  // The single-field setters leave the stored result as it was.
  void setA(double value) { a = value; }
  void setB(double value) { b = value; }
  void setOp(char value) { op = value; }

  double getA() const { return a; }
  double getB() const { return b; }
  char getOp() const { return op; }
  double getResult() const { return result; }

  // Applies op ('*', '+', '-' or '/') to a and b, stores and returns the result. Any other
  // operator leaves the stored result unchanged.
  double compute();

 private:
  double a = 0;
  double b = 0;
  char op = ' ';
  double result = 0;
};

// Prints the built-in example 3*4, reads an operator and two operands and prints their result,
// then reads a new first operand and prints the recomputed result: always three lines.
void Dialogue(std::istream& in, std::ostream& out);
