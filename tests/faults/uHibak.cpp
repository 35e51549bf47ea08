/*
 * Builds a window in code: 24 buttons in a grid, each bound to its own click handler, an output
 * label, three edits whose change handlers rewrite their own text, and an image. The static
 * Mistake picks a start-up scenario that the constructor, FormCreate and the destructor each test
 * with Is. Szamlalo, Hatra and Rendrakok are public so that a test can set and read them around
 * the clicks.
 */
#include "uHibak.h"

#include <forms/bitmap.h>

#include <cstring>
#include <string>

// Passed to Application.CreateForm in main. Nothing in this file assigns it.
TfHibak* fHibak = nullptr;
// main sets this from HIBAK before CreateForm, since the constructor already reads it.
const char* TfHibak::Mistake = "";

namespace {

// Counts its own end: a fault leaves the handler as an exception does, its locals cleaned up.
struct TRendrako {
  // Held by reference, so the counted int must outlive the object. bFeligClick counts into the
  // form's Rendrakok.
  int& count;
  ~TRendrako() { ++count; }
};

// A function that may not throw, which a fault cannot leave.
int Szelesseg(const TLabel* cimke) noexcept {
  return cimke->Width;  // <- noexcept
}

// Compares by content, since Mistake comes from getenv and need not share a pointer with a
// literal.
bool Is(const char* mistake) {
  return std::strcmp(TfHibak::Mistake, mistake) == 0;
}

}  // namespace

TfHibak::TfHibak() {
  SetBounds(100, 100, 520, 360);
  Name = "fHibak";
  Caption = "Hibák";
  OnCreate = Handler(this, &TfHibak::FormCreate);
  // Addresses of the member pointers, so the loop both creates each button and stores it in its
  // field. The order must match names index for index.
  TButton** buttons[] = {
      &bNullOlvas, &bNullIras,       &bVadOlvas,      &bVadIras,     &bNulla,       &bTulcsordul,
      &bMely,      &bThrowInt,       &bThrowText,     &bThrowString, &bThrowType,   &bException,
      &bFelig,     &bSzamlal,        &bNullFokusz,    &bNullHatar,   &bNullRajzol,  &bNullEsemeny,
      &bTorolve,   &bTorolveKattint, &bTorolveFokusz, &bTulajjal,    &bFelszabadit, &bHasznal};
  const char* names[] = {"bNullOlvas",     "bNullIras",    "bVadOlvas",    "bVadIras",
                         "bNulla",         "bTulcsordul",  "bMely",        "bThrowInt",
                         "bThrowText",     "bThrowString", "bThrowType",   "bException",
                         "bFelig",         "bSzamlal",     "bNullFokusz",  "bNullHatar",
                         "bNullRajzol",    "bNullEsemeny", "bTorolve",     "bTorolveKattint",
                         "bTorolveFokusz", "bTulajjal",    "bFelszabadit", "bHasznal"};
  for (int i = 0; i < 24; ++i) {
    TButton* b = *buttons[i] = new TButton(this);
    b->Parent = this;
    b->Name = names[i];
    // Four columns 124 apart and rows 24 apart. For example, i = 5 gives column 1, row 1, at (132,
    // 32). The last row, i = 20 to 23, ends at y 149, just above lKimenet at 150.
    b->SetBounds(8 + (i % 4) * 124, 8 + (i / 4) * 24, 120, 21);
    b->Caption = names[i];
  }
  // A button added to the arrays above also needs its binding here.
  bNullOlvas->OnClick = Handler(this, &TfHibak::bNullOlvasClick);
  bNullIras->OnClick = Handler(this, &TfHibak::bNullIrasClick);
  bVadOlvas->OnClick = Handler(this, &TfHibak::bVadOlvasClick);
  bVadIras->OnClick = Handler(this, &TfHibak::bVadIrasClick);
  bNulla->OnClick = Handler(this, &TfHibak::bNullaClick);
  bTulcsordul->OnClick = Handler(this, &TfHibak::bTulcsordulClick);
  bMely->OnClick = Handler(this, &TfHibak::bMelyClick);
  bThrowInt->OnClick = Handler(this, &TfHibak::bThrowIntClick);
  bThrowText->OnClick = Handler(this, &TfHibak::bThrowTextClick);
  bThrowString->OnClick = Handler(this, &TfHibak::bThrowStringClick);
  bThrowType->OnClick = Handler(this, &TfHibak::bThrowTypeClick);
  bException->OnClick = Handler(this, &TfHibak::bExceptionClick);
  bFelig->OnClick = Handler(this, &TfHibak::bFeligClick);
  bSzamlal->OnClick = Handler(this, &TfHibak::bSzamlalClick);
  bNullFokusz->OnClick = Handler(this, &TfHibak::bNullFokuszClick);
  bNullHatar->OnClick = Handler(this, &TfHibak::bNullHatarClick);
  bNullRajzol->OnClick = Handler(this, &TfHibak::bNullRajzolClick);
  bNullEsemeny->OnClick = Handler(this, &TfHibak::bNullEsemenyClick);
  bTorolve->OnClick = Handler(this, &TfHibak::bTorolveClick);
  bTorolveKattint->OnClick = Handler(this, &TfHibak::bTorolveKattintClick);
  bTorolveFokusz->OnClick = Handler(this, &TfHibak::bTorolveFokuszClick);
  bTulajjal->OnClick = Handler(this, &TfHibak::bTulajjalClick);
  bFelszabadit->OnClick = Handler(this, &TfHibak::bFelszabaditClick);
  bHasznal->OnClick = Handler(this, &TfHibak::bHasznalClick);
  lKimenet = new TLabel(this);
  lKimenet->Parent = this;
  lKimenet->SetBounds(8, 150, 200, 13);
  eVisszaszamol = new TEdit(this);
  eVisszaszamol->Parent = this;
  eVisszaszamol->Name = "eVisszaszamol";
  eVisszaszamol->SetBounds(8, 180, 121, 21);
  eVisszaszamol->OnChange = Handler(this, &TfHibak::eVisszaszamolChange);
  eHosszabbodik = new TEdit(this);
  eHosszabbodik->Parent = this;
  eHosszabbodik->Name = "eHosszabbodik";
  eHosszabbodik->SetBounds(140, 180, 121, 21);
  eHosszabbodik->OnChange = Handler(this, &TfHibak::eHosszabbodikChange);
  eVegtelen = new TEdit(this);
  eVegtelen->Parent = this;
  eVegtelen->Name = "eVegtelen";
  eVegtelen->SetBounds(272, 180, 121, 21);
  eVegtelen->OnChange = Handler(this, &TfHibak::eVegtelenChange);
  Kep = new TImage(this);
  Kep->Parent = this;
  Kep->Name = "Kep";
  Kep->SetBounds(8, 210, 64, 64);
  if (Is("constructor")) Nincs->Caption = "x";  // <- constructor
  if (Is("throw")) throw Exception("Nem sikerült");
}

TfHibak::~TfHibak() {
  if (Is("destructor")) Szamlalo = Nincs->Width;  // <- destructor
}

// Runs as the form's OnCreate, with each branch one start-up scenario. Under "destructor" it only
// calls Close, so that scenario reaches ~TfHibak's check without any click.
void TfHibak::FormCreate(TObject*) {
  if (Is("destructor")) Close();
  if (Is("create")) Szamlalo = Nincs->Width;  // <- create
  if (Is("noexcept")) Szamlalo = Szelesseg(Nincs);
  if (Is("layer"))
    Kep->Canvas->BrushCopy(Rect(0, 0, 8, 8), reinterpret_cast<TBitmap*>(Vad), Rect(0, 0, 8, 8),
                           clWhite);
  if (Is("library"))
    lKimenet->Caption = std::to_string(std::strlen(reinterpret_cast<const char*>(Vad)));
}

void TfHibak::bNullOlvasClick(TObject*) {
  int w = Nincs->Width;  // <- null read
  lKimenet->Caption = std::to_string(w);
}

void TfHibak::bNullIrasClick(TObject*) {
  NincsPont->x = 5;  // <- null write
}

void TfHibak::bVadOlvasClick(TObject*) {
  lKimenet->Caption = std::to_string(*reinterpret_cast<int*>(Vad));  // <- wild read
}

void TfHibak::bVadIrasClick(TObject*) {
  *reinterpret_cast<int*>(Vad) = 1;  // <- wild write
}

void TfHibak::bNullaClick(TObject*) {
  lKimenet->Caption = std::to_string(100 / Nulla);  // <- zero division
}

void TfHibak::bTulcsordulClick(TObject*) {
  lKimenet->Caption = std::to_string(Legkisebb / MinuszEgy);  // <- overflow
}

void TfHibak::bMelyClick(TObject*) {
  lKimenet->Caption = std::to_string(Mely(1));
}

// sor[0] is read after the recursive call returns, so each level must keep its own 64-byte frame.
int TfHibak::Mely(int n) {  // <- stack
  volatile char sor[64];
  sor[0] = char(n);
  // An end that never comes: n only grows.
  if (n == Nulla) return 0;
  return Mely(n + 1) + sor[0];
}

// This and the next three handlers throw an int, a string literal, a std::string and TPont, none
// of them an Exception like bExceptionClick's.
void TfHibak::bThrowIntClick(TObject*) {
  throw 42;
}

void TfHibak::bThrowTextClick(TObject*) {
  throw "rossz szám";
}

void TfHibak::bThrowStringClick(TObject*) {
  throw std::string("nincs ilyen elem");
}

void TfHibak::bThrowTypeClick(TObject*) {
  throw TPont{3, 4};
}

void TfHibak::bExceptionClick(TObject*) {
  throw Exception("Érvénytelen érték");
}

void TfHibak::bFeligClick(TObject*) {
  // The local is destroyed however the handler ends, so Rendrakok rises by one on every click.
  const TRendrako rendrako{Rendrakok};
  lKimenet->Caption = "félig";
  Nincs->Caption = "egészen";  // <- half done
}

void TfHibak::bSzamlalClick(TObject*) {
  ++Szamlalo;
}

void TfHibak::eVisszaszamolChange(TObject*) {
  // Setting Text inside its own change handler raises OnChange again. With Hatra at 3, one edit
  // writes "2", "1" and "0" in nested calls, then stops.
  if (Hatra > 0) eVisszaszamol->Text = std::to_string(--Hatra);
}

void TfHibak::eHosszabbodikChange(TObject*) {
  const std::string text = eHosszabbodik->Text;
  // Each nested change appends one "a" while the size is under 200. From 199 bytes it writes 200,
  // and that nested call stops, so one keystroke ends at 200 bytes.
  if (text.size() < 200) eHosszabbodik->Text = text + "a";
}

void TfHibak::eVegtelenChange(TObject*) {
  eVegtelen->Text = std::string(eVegtelen->Text) == "ping" ? "pong" : "ping";
}

void TfHibak::bNullFokuszClick(TObject*) {
  eNincs->SetFocus();  // <- null focus
  ++Szamlalo;
}

void TfHibak::bNullHatarClick(TObject*) {
  pNincs->SetBounds(1, 2, 3, 4);  // <- null bounds
  ++Szamlalo;
}

void TfHibak::bNullRajzolClick(TObject*) {
  // The call in tail position, where the compiler would jump to it, leaving no frame of its own.
  Nincs->Invalidate();  // <- null invalidate
}

void TfHibak::bNullEsemenyClick(TObject*) {
  Nincs->OnClick = Handler(this, &TfHibak::bSzamlalClick);  // <- null event
  ++Szamlalo;
}

void TfHibak::bTorolveClick(TObject*) {
  TLabel* torolt = new TLabel(this);
  torolt->Parent = this;
  delete torolt;
  torolt->Caption = "x";  // <- freed
  ++Szamlalo;
}

void TfHibak::bTorolveKattintClick(TObject*) {
  Aldozat = new TButton(this);
  Aldozat->Parent = this;
  delete Aldozat;
  Aldozat->Click();  // <- freed virtual
  ++Szamlalo;
}

void TfHibak::bTorolveFokuszClick(TObject*) {
  Aldozat = new TButton(this);
  Aldozat->Parent = this;
  delete Aldozat;
  Aldozat->SetFocus();  // <- freed method
  ++Szamlalo;
}

void TfHibak::bTulajjalClick(TObject*) {
  TPanel* tulaj = new TPanel(this);
  tulaj->Parent = this;
  TLabel* sajat = new TLabel(tulaj);
  sajat->Parent = tulaj;
  delete tulaj;
  sajat->Caption = "x";  // <- freed with its owner
  ++Szamlalo;
}

void TfHibak::bFelszabaditClick(TObject*) {
  // Aldozat keeps the address after the delete, and bHasznalClick reads it on a later click.
  Aldozat = new TButton(this);
  Aldozat->Parent = this;
  Aldozat->Caption = "áldozat";
  delete Aldozat;
}

void TfHibak::bHasznalClick(TObject*) {
  Aldozat->Caption = "újra";  // <- freed later
}
