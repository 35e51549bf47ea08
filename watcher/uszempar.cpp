#include "uszempar.h"

#include <cmath>

TfSzempar* fSzempar = nullptr;

namespace {

TShape* Kor(TComponent* Owner, int Left, int Top, int Width, int Height, TColor Szin) {
  auto* Kor = new TShape(Owner);
  Kor->SetBounds(Left, Top, Width, Height);
  Kor->Shape = stCircle;
  Kor->Brush->Color = Szin;
  return Kor;
}

}  // namespace

TfSzempar::TfSzempar() {
  SetBounds(285, 217, 282, 207);
  Name = "fSzempar";
  Caption = "Figyellek!";
  OnMouseMove = Handler(this, &TfSzempar::FormMouseMove);

  Balszem = Kor(this, 56, 56, 50, 50, clYellow);
  Balszem->Name = "Balszem";
  Balszem->Parent = this;
  Bal = Kor(this, 80, 80, 20, 20, clBlack);
  Bal->Name = "Bal";
  Bal->Parent = this;
  Jobbszem = Kor(this, 160, 56, 50, 50, clYellow);
  Jobbszem->Name = "Jobbszem";
  Jobbszem->Parent = this;
  Jobb = Kor(this, 168, 80, 20, 20, clBlack);
  Jobb->Name = "Jobb";
  Jobb->Parent = this;
}

void TfSzempar::FormMouseMove(TObject*, TShiftState, int X, int Y) {
  // With the capture, moves over the eyes and pupils come here too instead of to those shapes.
  MouseCapture = true;
  Kovet(Balszem, Bal, X, Y);
  Kovet(Jobbszem, Jobb, X, Y);
}

void TfSzempar::Kovet(TShape* Szem, TShape* Pupilla, int X, int Y) {
  const TRect Hely =
      Rect(Szem->Left, Szem->Top, Szem->Left + Szem->Width, Szem->Top + Szem->Height);
  if (const auto Uj = PupillaHelye(Hely, Pupilla->Width, Pupilla->Height, X, Y)) {
    Pupilla->Left = Uj->x;
    Pupilla->Top = Uj->y;
  }
}

// In extended precision throughout, but for k, which is kept as a double: this decides the
// positions whose exact value is a whole number, such as 85 for the pointer at (200, 81).
std::optional<TPoint> PupillaHelye(const TRect& Szem, int PupillaWidth, int PupillaHeight, int X,
                                   int Y) {
  // The integer differences, exact in extended precision, where an int could overflow.
  const long double ex = ((long double)X - Szem.Left) - Szem.Width() / 2.0L;
  const long double ey = ((long double)Y - Szem.Top) - Szem.Height() / 2.0L;
  if (ex == 0 && ey == 0) return std::nullopt;
  const long double cx = Szem.Left + Szem.Width() / 2.0L;
  const long double cy = Szem.Top + Szem.Height() / 2.0L;
  const double k = ((Szem.Width() - PupillaWidth) / 2.0L) / std::sqrt(ex * ex + ey * ey);
  return TPoint{int(std::trunc(cx + ex * k - PupillaWidth / 2.0L)),
                int(std::trunc(cy + ey * k - PupillaHeight / 2.0L))};
}
