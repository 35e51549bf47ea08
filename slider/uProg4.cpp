/*
 * Builds the sliding-puzzle form. The constructor makes the panel and two buttons, and FormCreate
 * fills the panel with nine equal tiles, records them in Gombok and gives all of them GombClick.
 * Keveres numbers the tiles at random and hides tile 0 as the gap, remembering its slot in Gombok.
 * A click on a tile beside the gap swaps the two buttons' positions.
 */
#include "uProg4.h"

#include <cstdlib>
#include <string>

#include <forms/random.h>

TfTilitoli* fTilitoli = nullptr;

bool Szomszedos(const TRect& Tile, const TPoint& Gap) {
  // Example with 88 by 69 tiles: a tile at (88, 69) is beside a gap at (88, 138), because its Left
  // matches the gap's x and |69 − 138| = 69.
  return (Tile.Left == Gap.x && std::abs(Tile.Top - Gap.y) == Tile.Height()) ||
         (Tile.Top == Gap.y && std::abs(Tile.Left - Gap.x) == Tile.Width());
}

TfTilitoli::TfTilitoli() {
  SetBounds(229, 135, 457, 330);
  Name = "fTilitoli";
  Caption = "Tili-toli";
  OnCreate = Handler(this, &TfTilitoli::FormCreate);

  pPanel = new TPanel(this);
  pPanel->Name = "pPanel";
  pPanel->Parent = this;
  pPanel->SetBounds(24, 48, 265, 209);
  pPanel->Caption = "";

  bKever = new TButton(this);
  bKever->Name = "bKever";
  bKever->Parent = this;
  bKever->SetBounds(320, 96, 105, 57);
  bKever->Caption = "Keverés";
  bKever->TabOrder = 1;
  bKever->OnClick = Handler(this, &TfTilitoli::bKeverClick);

  bKilep = new TButton(this);
  bKilep->Name = "bKilep";
  bKilep->Parent = this;
  bKilep->SetBounds(320, 184, 105, 57);
  bKilep->Caption = "Kilépés";
  bKilep->TabOrder = 2;
  bKilep->OnClick = Handler(this, &TfTilitoli::bKilepClick);
}

void TfTilitoli::FormCreate(TObject*) {
  // Integer division: the 265 by 209 panel gives 88 by 69 tiles, leaving 1 pixel spare at the
  // right and 2 at the bottom.
  const int tw = pPanel->Width / 3;
  const int th = pPanel->Height / 3;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      TButton* Gomb = new TButton(this);
      Gombok[i][j] = Gomb;
      Gomb->Parent = pPanel;
      Gomb->SetBounds(tw * j, th * i, tw, th);
      Gomb->OnClick = Handler(this, &TfTilitoli::GombClick);
    }
  }
  Keveres();
}

void TfTilitoli::bKeverClick(TObject*) {
  Keveres();
}

void TfTilitoli::bKilepClick(TObject*) {
  Close();
}

void TfTilitoli::GombClick(TObject* Sender) {
  auto* T = static_cast<TButton*>(Sender);
  // The gap's button is found by its slot in Gombok, which stays valid because moves swap
  // positions, not array entries.
  TButton* E = Gombok[UresSor][UresOszlop];
  if (!Szomszedos(Rect(T->Left, T->Top, T->Left + T->Width, T->Top + T->Height),
                  Point(E->Left, E->Top)))
    return;
  // Swapping both coordinates puts the tile where the gap was and the hidden gap where the tile
  // was.
  const int Left = T->Left;
  T->Left = E->Left;
  E->Left = Left;
  const int Top = T->Top;
  T->Top = E->Top;
  E->Top = Top;
}

// Deals 0 to 8 in array order onto wherever the tiles stand now; 0 is the gap.
void TfTilitoli::Keveres() {
  std::array<bool, 9> Hasznalt{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      int n;
      // Draws again until an unused number comes up. The last cell expects 9 draws on average,
      // because only one value in nine is free.
      do {
        n = Random(9);
      } while (Hasznalt[n]);
      Hasznalt[n] = true;
      Gombok[i][j]->Caption = std::to_string(n);
      if (n == 0) {
        Gombok[i][j]->Hide();
        UresOszlop = j;
        UresSor = i;
      } else {
        Gombok[i][j]->Show();
      }
    }
  }
}
