#pragma once

#include <optional>

#include <forms/form.h>
#include <forms/shape.h>

using namespace forms;

// Two eyes whose pupils look at the mouse pointer.
class TfSzempar final : public TForm {
 public:
  TfSzempar();

  TShape* Balszem;
  TShape* Bal;
  TShape* Jobbszem;
  TShape* Jobb;

  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

 private:
  void Kovet(TShape* Szem, TShape* Pupilla, int X, int Y);
};

// Where a pupil of the given size puts its top-left corner in the eye at Szem for the pointer
// at (X, Y): its centre on the way from the eye's centre to the pointer, (eye width − pupil
// width) / 2 from that centre. None with the pointer at the centre, where no way is defined.
std::optional<TPoint> PupillaHelye(const TRect& Szem, int PupillaWidth, int PupillaHeight, int X,
                                   int Y);

extern TfSzempar* fSzempar;
