#pragma once

#include <array>

#include <forms/button.h>
#include <forms/form.h>
#include <forms/panel.h>

using namespace forms;

// Whether a tile with the given bounds lies next to the gap whose top-left is given: in the
// same column one tile height away, or in the same row one tile width away.
bool Szomszedos(const TRect& Tile, const TPoint& Gap);

// A 3 × 3 sliding puzzle whose tiles are push buttons made at run time; the gap is the tile
// numbered 0, which is hidden.
class TfTilitoli final : public TForm {
 public:
  TfTilitoli();

  TPanel* pPanel;
  TButton* bKever;
  TButton* bKilep;

  void FormCreate(TObject* Sender);
  void bKeverClick(TObject* Sender);
  void bKilepClick(TObject* Sender);
  void GombClick(TObject* Sender);
  void Keveres();

 private:
  // The tiles as they were made, row by row; moves change their places, never this array.
  std::array<std::array<TButton*, 3>, 3> Gombok{};
  // Where the hidden tile is in Gombok, not on the board.
  int UresSor = 0;
  int UresOszlop = 0;
};

extern TfTilitoli* fTilitoli;
