#pragma once

#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/panel.h>

#include <climits>

using namespace forms;

// A value of a type of the program's own.
struct TPont {
  int x, y;
};

// A learner's window with a mistake behind each button, made the way a program's unit is: the
// faults that the layer must turn into the error box, each at a line marked "<- ", and a
// counter that must still count afterwards.
class TfHibak final : public TForm {
 public:
  TfHibak();

  // Where the start-up makes the mistake outside the buttons: "constructor", "throw", "layer"
  // (in FormCreate, in the layer's code), "library" (in FormCreate, in the C++ library's),
  // "destructor", "noexcept" (in FormCreate, in a function that may not throw); empty for none.
  static const char* Mistake;

  TButton* bNullOlvas;
  TButton* bNullIras;
  TButton* bVadOlvas;
  TButton* bVadIras;
  TButton* bNulla;
  TButton* bTulcsordul;
  TButton* bMely;
  TButton* bThrowInt;
  TButton* bThrowText;
  TButton* bThrowString;
  TButton* bThrowType;
  TButton* bException;
  TButton* bFelig;
  TButton* bSzamlal;
  TButton* bNullFokusz;
  TButton* bNullHatar;
  TButton* bNullRajzol;
  TButton* bNullEsemeny;
  TButton* bTorolve;
  TButton* bTorolveKattint;
  TButton* bTorolveFokusz;
  TButton* bTulajjal;
  TButton* bFelszabadit;
  TButton* bHasznal;
  TLabel* lKimenet;
  TEdit* eVisszaszamol;
  TEdit* eHosszabbodik;
  TEdit* eVegtelen;
  TImage* Kep;

  int Szamlalo = 0;
  int Hatra = 0;
  int Rendrakok = 0;

 private:
  void FormCreate(TObject* Sender);
  void bNullOlvasClick(TObject* Sender);
  void bNullIrasClick(TObject* Sender);
  void bVadOlvasClick(TObject* Sender);
  void bVadIrasClick(TObject* Sender);
  void bNullaClick(TObject* Sender);
  void bTulcsordulClick(TObject* Sender);
  void bMelyClick(TObject* Sender);
  void bThrowIntClick(TObject* Sender);
  void bThrowTextClick(TObject* Sender);
  void bThrowStringClick(TObject* Sender);
  void bThrowTypeClick(TObject* Sender);
  void bExceptionClick(TObject* Sender);
  void bFeligClick(TObject* Sender);
  void bSzamlalClick(TObject* Sender);
  void bNullFokuszClick(TObject* Sender);
  void bNullHatarClick(TObject* Sender);
  void bNullRajzolClick(TObject* Sender);
  void bNullEsemenyClick(TObject* Sender);
  void bTorolveClick(TObject* Sender);
  void bTorolveKattintClick(TObject* Sender);
  void bTorolveFokuszClick(TObject* Sender);
  void bTulajjalClick(TObject* Sender);
  void bFelszabaditClick(TObject* Sender);
  void bHasznalClick(TObject* Sender);
  void eVisszaszamolChange(TObject* Sender);
  void eHosszabbodikChange(TObject* Sender);
  void eVegtelenChange(TObject* Sender);

  int Mely(int n);

  TLabel* Nincs = nullptr;
  TEdit* eNincs = nullptr;
  TPanel* pNincs = nullptr;
  TButton* Aldozat = nullptr;
  TPont* NincsPont = nullptr;
  TLabel* Vad = reinterpret_cast<TLabel*>(0xdead0000);
  int Nulla = 0;
  int Legkisebb = INT_MIN;
  int MinuszEgy = -1;

 public:
  ~TfHibak() override;
};

extern TfHibak* fHibak;
