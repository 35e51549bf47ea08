#include "uLabda.h"

#include <cstdlib>

#include <forms/application.h>
#include <forms/random.h>

TfLabda* fLabda = nullptr;

namespace {

TRect Bounds(TShape* s) {
  return Rect(s->Left, s->Top, s->Left + s->Width, s->Top + s->Height);
}

bool Inside(int x, int y, const TRect& r) {
  return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
}

}  // namespace

TfLabda::TfLabda() {
  SetBounds(53, 76, 696, 480);
  Name = "fLabda";
  Caption = "Fallabda";
  OnCreate = Handler(this, &TfLabda::FormCreate);
  OnKeyDown = Handler(this, &TfLabda::FormKeyDown);

  Labda = new TShape(this);
  Labda->Name = "Labda";
  Labda->Parent = this;
  Labda->SetBounds(208, 104, 97, 49);

  Uto = new TShape(this);
  Uto->Name = "Uto";
  Uto->Parent = this;
  Uto->SetBounds(472, 344, 65, 65);

  Idozito = new TTimer(this);
  Idozito->Name = "Idozito";
  Idozito->Interval = 50;
  Idozito->OnTimer = Handler(this, &TfLabda::IdozitoTimer);
}

void TfLabda::FormCreate(TObject*) {
  Randomize();
  const int u = ClientWidth / Oszlopok;
  const int h = u / 3;

  Labda->Pen->Color = clRed;
  Labda->Brush->Color = clRed;
  Labda->Shape = stCircle;
  Labda->Width = h;
  Labda->Height = h;
  Labda->Left = 0;
  Labda->Top = 3 * h;

  Uto->Pen->Color = clBlue;
  Uto->Brush->Color = clBlue;
  Uto->Shape = stRectangle;
  Uto->Width = u;
  Uto->Height = h;
  Uto->Left = 0;
  Uto->Top = ClientHeight - h;

  for (int i = 0; i < Sorok; ++i) {
    for (int j = 0; j < Oszlopok; ++j) {
      TShape* Tegla = new TShape(this);
      Teglak[i][j] = Tegla;
      Tegla->Pen->Color = clBlack;
      Tegla->Brush->Color = clYellow;
      Tegla->Shape = stRectangle;
      Tegla->Width = u;
      Tegla->Height = h;
      Tegla->Left = u * j;
      Tegla->Top = h * i;
      Tegla->Parent = this;
      Tegla->Visible = true;
    }
  }

  dx = Random(6) + 5;
  dy = Random(6) + 5;
}

void TfLabda::IdozitoTimer(TObject*) {
  if (Labda->Left + dx < 0 || Labda->Left + Labda->Width + dx > ClientWidth) dx = -dx;
  // The top is tested on the ball's lower edge: a ball through a gap rises out of sight first.
  if (Labda->Top + Labda->Height + dy < 0) dy = -dy;
  if (Labda->Top + Labda->Height + dy > ClientHeight) {
    Vege("Sajnos vesztettél!");
    return;
  }
  if (Osszeer(Labda, Uto)) dy = -dy;

  // At most one brick a row goes in a tick, and each one turns the ball.
  for (auto& Sor : Teglak) {
    for (TShape* Tegla : Sor) {
      if (Tegla->Visible && Osszeer(Labda, Tegla)) {
        Tegla->Visible = false;
        dy = -dy;
        break;
      }
    }
  }

  for (auto& Sor : Teglak) {
    for (TShape* Tegla : Sor) {
      if (Tegla->Visible) {
        Labda->Left += dx;
        Labda->Top += dy;
        return;
      }
    }
  }
  Vege("Gratulálok, nyertél!");
}

void TfLabda::FormKeyDown(TObject*, Word& Key, TShiftState) {
  const int s = 2 * std::abs(dx);
  // Only the left edge of the paddle is tested, so it may end partly beyond the window.
  if (Key == VK_LEFT && Uto->Left > 0) Uto->Left -= s;
  // More than s pixels must remain on the right, so the paddle never reaches that edge.
  if (Key == VK_RIGHT && Uto->Left + Uto->Width + s < ClientWidth) Uto->Left += s;
}

bool TfLabda::Osszeer(TShape* A, TShape* B) {
  return Osszeer(Bounds(A), Bounds(B));
}

bool TfLabda::Osszeer(const TRect& A, const TRect& B) {
  return Inside(A.Left, A.Top, B) || Inside(A.Left, A.Bottom, B) || Inside(A.Right, A.Top, B) ||
         Inside(A.Right, A.Bottom, B);
}

// The timer goes off first: the message box's own event loop would still deliver ticks.
void TfLabda::Vege(const std::string& Uzenet) {
  Idozito->Enabled = false;
  ShowMessage(Uzenet);
  Close();
}
