#pragma once

#include <string>

#include <forms/form.h>
#include <forms/shape.h>
#include <forms/timer.h>

using namespace forms;

// A ball-and-paddle game: the red ball knocks the yellow bricks out of the wall; the arrow keys
// move the blue paddle that keeps it in play.
class TfLabda final : public TForm {
 public:
  TfLabda();

  TShape* Labda;
  TShape* Uto;
  TTimer* Idozito;

  void FormCreate(TObject* Sender);
  void IdozitoTimer(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // Whether any corner point of A lies inside B, B's right and bottom edges excluded. A's right
  // and bottom corners are one pixel beyond its last column and row.
  bool Osszeer(TShape* A, TShape* B);
  static bool Osszeer(const TRect& A, const TRect& B);

 private:
  void Vege(const std::string& Uzenet);

  static constexpr int Sorok = 3, Oszlopok = 8;
  TShape* Teglak[Sorok][Oszlopok] = {};
  int dx = 0;
  int dy = 0;
};

extern TfLabda* fLabda;
