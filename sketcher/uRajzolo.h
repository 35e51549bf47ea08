/*
 * Declares the drawing form: the image and tool buttons its constructor creates, the mouse
 * handlers that draw, and the private stroke state those handlers share. RajzMod holds the chosen
 * tool, and Rajzolas is true between a left press and its release. Kezdo and Veg hold a line's
 * press point and the end of the line last drawn.
 */
#pragma once

#include <cstdint>

#include <forms/bitmap.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>

using namespace forms;

// A drawing program: freehand strokes or rubber-band straight lines with the left button.
class TfRajzolo final : public TForm {
 public:
  TfRajzolo();

  TImage* Kep;
  TPanel* Panel1;
  TSpeedButton* sbVonal;
  TSpeedButton* sbSzabadkezi;

  void FormCreate(TObject* Sender);
  void sbVonalClick(TObject* Sender);
  void sbSzabadkeziClick(TObject* Sender);
  void KepMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void KepMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void KepMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  enum TRajzMod : std::uint8_t { rmVonal = 0, rmSzabadkezi = 1 };

 private:
  TRajzMod RajzMod = rmSzabadkezi;
  bool Rajzolas = false;
  TPoint Kezdo;
  TPoint Veg;
};

extern TfRajzolo* fRajzolo;
