/*
 * Declares the list-moving form: the controls its constructor creates and the form owns, the
 * handlers wired to them, and the helpers that move items and reset the buttons. fProg5 is the
 * global form pointer that main passes to CreateForm.
 */
#pragma once

#include <forms/button.h>
#include <forms/form.h>
#include <forms/label.h>
#include <forms/listbox.h>

using namespace forms;

// Two sorted lists with arrow buttons between them that move the selected or all items across.
class TfProg5 final : public TForm {
 public:
  TfProg5();

  TLabel* Label1;
  TLabel* Label2;
  TListBox* lbBal;
  TListBox* lbJobb;
  TButton* bJobbra;
  TButton* bJobbraMind;
  TButton* bBalra;
  TButton* bBalraMind;
  TButton* bBezar;

  void FormCreate(TObject* Sender);
  void lbBalClick(TObject* Sender);
  void lbJobbClick(TObject* Sender);
  void bJobbraClick(TObject* Sender);
  void bJobbraMindClick(TObject* Sender);
  void bBalraClick(TObject* Sender);
  void bBalraMindClick(TObject* Sender);
  void bBezarClick(TObject* Sender);

  // The first list gives up its selected items and the second receives them; both move helpers end
  // by calling GombAllitas.
  void KijeloltetViszi(TListBox* Forras, TListBox* Cel);
  void MindetViszi(TListBox* Forras, TListBox* Cel);
  void GombAllitas();
};

extern TfProg5* fProg5;
