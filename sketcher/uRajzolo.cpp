/*
 * Builds the drawing form: an image that fills the client area, a panel with two grouped tool
 * buttons whose glyphs are drawn at run time, and mouse handlers that draw on the image's canvas.
 * A left press starts a stroke, each move extends it and the release ends it. The tool the buttons
 * chose decides whether moves draw freehand segments or a rubber-band line. FormCreate gives the
 * image a bitmap the size of the client area to draw on.
 */
#include "uRajzolo.h"

TfRajzolo* fRajzolo = nullptr;

namespace {

// The tools' glyphs, drawn on a background of olive, the colour their bottom-left pixel gives
// as transparent.
TBitmap* Glyph(TComponent* owner, int width, int height) {
  auto* glyph = new TBitmap(owner);
  glyph->Width = width;
  glyph->Height = height;
  glyph->Canvas->Brush->Color = clOlive;
  glyph->Canvas->FillRect(Rect(0, 0, width, height));
  return glyph;
}

void Line(TCanvas* canvas, int x0, int y0, int x1, int y1) {
  canvas->MoveTo(x0, y0);
  canvas->LineTo(x1, y1);
}

// A black diagonal two pixels thick, from the top-left corner to the bottom-right one.
TBitmap* LineGlyph(TComponent* owner) {
  TBitmap* glyph = Glyph(owner, 20, 20);
  Line(glyph->Canvas.get(), 0, 0, 20, 20);
  // The same diagonal shifted one pixel to the right thickens the line.
  Line(glyph->Canvas.get(), 1, 0, 20, 19);
  return glyph;
}

// A pencil along the same diagonal: a black outline with a white stripe down its middle, its
// point at the bottom right.
TBitmap* PencilGlyph(TComponent* owner) {
  TBitmap* glyph = Glyph(owner, 21, 20);
  TCanvas* canvas = glyph->Canvas.get();
  canvas->Pen->Color = clWhite;
  // Three white lines, side by side, form the stripe that the black outline below encloses.
  Line(canvas, 2, 1, 16, 15);
  Line(canvas, 1, 2, 15, 16);
  Line(canvas, 2, 2, 16, 16);
  canvas->Pen->Color = clBlack;
  Line(canvas, 3, 0, 18, 15);
  Line(canvas, 0, 3, 15, 18);
  // Caps the pencil's upper end across the two outline lines; the cap runs off the top edge to y =
  // −1.
  Line(canvas, 0, 3, 4, -1);
  // These two short lines meet at (20, 20) or near it and form the point.
  Line(canvas, 18, 15, 20, 20);
  Line(canvas, 15, 18, 21, 20);
  return glyph;
}

}  // namespace

TfRajzolo::TfRajzolo() {
  SetBounds(249, 273, 696, 480);
  Name = "fRajzolo";
  Caption = "Rajzolóprogram";
  OnCreate = Handler(this, &TfRajzolo::FormCreate);

  Kep = new TImage(this);
  Kep->Name = "Kep";
  Kep->Parent = this;
  Kep->SetBounds(0, 0, 689, 437);
  Kep->Align = alClient;
  Kep->Hint = "Rajzlap";
  Kep->OnMouseDown = Handler(this, &TfRajzolo::KepMouseDown);
  Kep->OnMouseMove = Handler(this, &TfRajzolo::KepMouseMove);
  Kep->OnMouseUp = Handler(this, &TfRajzolo::KepMouseUp);

  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  Panel1->SetBounds(0, 0, 689, 33);

  sbVonal = new TSpeedButton(this);
  sbVonal->Name = "sbVonal";
  sbVonal->Parent = Panel1;
  sbVonal->SetBounds(8, 0, 30, 30);
  sbVonal->GroupIndex = 1;
  // The button itself is the glyph's owner.
  sbVonal->Glyph = LineGlyph(sbVonal);
  sbVonal->Hint = "Egyenes vonal";
  sbVonal->OnClick = Handler(this, &TfRajzolo::sbVonalClick);

  sbSzabadkezi = new TSpeedButton(this);
  sbSzabadkezi->Name = "sbSzabadkezi";
  sbSzabadkezi->Parent = Panel1;
  sbSzabadkezi->SetBounds(40, 0, 30, 30);
  sbSzabadkezi->GroupIndex = 1;
  // Freehand starts as the chosen tool, which matches RajzMod's initial value. GroupIndex must be
  // set first, because SetDown ignores an ungrouped button.
  sbSzabadkezi->Down = true;
  sbSzabadkezi->Glyph = PencilGlyph(sbSzabadkezi);
  sbSzabadkezi->Hint = "Szabadkézi rajz";
  sbSzabadkezi->OnClick = Handler(this, &TfRajzolo::sbSzabadkeziClick);
}

void TfRajzolo::FormCreate(TObject*) {
  // Owned by the image and sized to the client area as it is when FormCreate runs.
  auto* Kepe = new TBitmap(Kep);
  Kepe->Width = ClientWidth;
  Kepe->Height = ClientHeight;
  Kep->Picture = Kepe;
  RajzMod = rmSzabadkezi;
  Rajzolas = false;
}

void TfRajzolo::sbVonalClick(TObject*) {
  RajzMod = rmVonal;
}

void TfRajzolo::sbSzabadkeziClick(TObject*) {
  RajzMod = rmSzabadkezi;
}

void TfRajzolo::KepMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  // Only the left button starts a stroke; KepMouseUp ignores any release while Rajzolas is false.
  if (Button != mbLeft) return;
  Rajzolas = true;
  if (RajzMod == rmVonal) {
    Kezdo = Point(X, Y);
    Veg = Point(X, Y);
    // With pmNotXor, drawing the same line a second time erases it, so the rubber band can be
    // redrawn without harming the picture under it.
    Kep->Canvas->Pen->Mode = pmNotXor;
  } else {
    // A freehand stroke starts at the press point; each move then draws on from the pen's last
    // position.
    Kep->Canvas->MoveTo(X, Y);
  }
}

void TfRajzolo::KepMouseMove(TObject*, TShiftState, int X, int Y) {
  if (!Rajzolas) return;
  if (RajzMod == rmVonal) {
    // Draws the previous line again to erase it, then draws the new line to the pointer and
    // remembers its end. On the first move, Veg is still the press point set in KepMouseDown.
    Kep->Canvas->MoveTo(Kezdo.x, Kezdo.y);
    Kep->Canvas->LineTo(Veg.x, Veg.y);
    Kep->Canvas->MoveTo(Kezdo.x, Kezdo.y);
    Kep->Canvas->LineTo(X, Y);
    Veg = Point(X, Y);
  } else {
    Kep->Canvas->LineTo(X, Y);
  }
}

void TfRajzolo::KepMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
  if (!Rajzolas) return;
  Rajzolas = false;
  if (RajzMod == rmVonal) {
    // Back in copy mode, the final line from the press point to the release point is drawn to
    // stay.
    Kep->Canvas->Pen->Mode = pmCopy;
    Kep->Canvas->MoveTo(Kezdo.x, Kezdo.y);
    Kep->Canvas->LineTo(X, Y);
  } else {
    Kep->Canvas->LineTo(X, Y);
  }
}
