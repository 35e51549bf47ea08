#include "Calculator.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

Calculator::Calculator(double a, double b, char op) {
  set(a, b, op);
}

void Calculator::set(double a, double b, char op) {
  this->a = a;
  this->b = b;
  this->op = op;
  compute();
}

double Calculator::compute() {
  switch (op) {
    case '*':
      result = a * b;
      break;
    case '+':
      result = a + b;
      break;
    case '-':
      result = a - b;
      break;
    case '/':
      result = a / b;
      break;
    default:
      break;
  }
  return result;
}

namespace {

// A missing operator reads as a space, which no operation matches.
char ReadOperator(std::istream& in) {
  char op = ' ';
  return in >> op ? op : ' ';
}

// Any failed read gives 0. That includes a number out of range, for which the stream stores the
// largest finite double and sets failbit: a value the user never typed.
double ReadNumber(std::istream& in) {
  double value = 0;
  return in >> value ? value : 0.0;
}

// Six significant digits in general notation, regardless of the stream's flags and locale. Every
// not-a-number is written as "nan": its sign bit means nothing and varies with how it arose.
void WriteNumber(std::ostream& out, double value) {
  if (std::isnan(value)) {
    out << "nan";
    return;
  }
  char text[32];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  out.write(text, end.ptr - text);
}

void WriteLine(std::ostream& out, double a, char op, double b, double result) {
  WriteNumber(out, a);
  out.put(op);
  WriteNumber(out, b);
  out << " = ";
  WriteNumber(out, result);
  out.put('\n');
}

}  // namespace

void Dialogue(std::istream& in, std::ostream& out) {
  Calculator calc(3, 4, '*');
  WriteLine(out, calc.getA(), calc.getOp(), calc.getB(), calc.getResult());

  const char op = ReadOperator(in);
  const double x = ReadNumber(in);
  const double y = ReadNumber(in);
  calc.set(x, y, op);
  WriteLine(out, calc.getA(), calc.getOp(), calc.getB(), calc.getResult());

  calc.setA(ReadNumber(in));
  const double result = calc.compute();
  WriteLine(out, calc.getA(), calc.getOp(), calc.getB(), result);
}
