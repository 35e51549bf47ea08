#pragma once

#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/label.h>

using namespace forms;

// A source field copied into three others: at every change, when the focus leaves it for
// another control of the window, and when "Gomb" is pressed.
class TFoablak final : public TForm {
 public:
  TFoablak();

  TLabel* Forras;
  TLabel* Rogton;
  TLabel* Kilepes;
  TLabel* Gombra;
  TEdit* eForras;
  TEdit* eRogton;
  TEdit* eKilep;
  TEdit* eGombra;
  TButton* bKilep;
  TButton* bGomb;

  void eForrasChange(TObject* Sender);
  void eForrasExit(TObject* Sender);
  void bKilepClick(TObject* Sender);
  void bGombClick(TObject* Sender);
};

extern TFoablak* Foablak;
