#include "forms/form.h"

#include "forms/qt/accessible.h"
#include "forms/qt/delivery.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/limits.h"

namespace forms {

namespace {

// The form's window, which its peer holds.
qt::FormWidget& Window(const TForm& form) {
  return qt::Widget<qt::FormWidget>(form);
}

// The form's peer with its window, and the accessible interfaces of the controls it paints;
// before the form.
std::unique_ptr<qt::ControlPeer> MakeWindow(TForm& form) {
  qt::InstallAccessibility();
  return qt::MakeWidget<qt::FormWidget>(form);
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  Adopt(MakeWindow(*this));
}

TForm::~TForm() {
  // The handlers' object, derived from this one, is already gone: no event may reach it.
  BeginFree();
  DestroyComponents();
  // The program has no main window any more.
  Window(*this).FormFreed();
}

void TForm::DoCreate() {
  qt::Deliver(*this, OnCreate, this);
}

void TForm::Close() {
  Window(*this).close();
}

std::string TForm::GetCaption() const {
  return Window(*this).Caption();
}
void TForm::SetCaption(std::string value) {
  Window(*this).SetCaption(value);
}

bool TForm::GetVisible() const {
  return Window(*this).isVisible();
}
void TForm::SetVisible(bool value) {
  qt::FormWidget& window = Window(*this);
  // A window that opens past the edge of a small screen is moved onto it, keeping its size.
  if (value && !window.isVisible()) {
    window.PlaceOnScreen(Left, Top, Width, Height);
    if (qt::EventLog* log = qt::EventLog::Find()) log->NotShown(*this);
  }
  window.setVisible(value);
  // Qt would pick the first focusable widget in creation order; the tab order decides here.
  if (value && !window.focusWidget())
    if (TWinControl* first = FirstInTabOrder()) first->SetFocus();
}

int TForm::GetLeft() const {
  return Window(*this).x();
}
void TForm::SetLeft(int value) {
  Window(*this).move(qt::Coordinate(value), Top);
}
int TForm::GetTop() const {
  return Window(*this).y();
}
void TForm::SetTop(int value) {
  Window(*this).move(Left, qt::Coordinate(value));
}
int TForm::GetWidth() const {
  return ClientWidth + FrameLeft + FrameRight;
}
void TForm::SetWidth(int value) {
  Window(*this).SetOuterSize(value, Height);
}
int TForm::GetHeight() const {
  return ClientHeight + FrameTop + FrameBottom;
}
void TForm::SetHeight(int value) {
  Window(*this).SetOuterSize(Width, value);
}

int TForm::GetClientWidth() const {
  return Window(*this).width();
}
void TForm::SetClientWidth(int value) {
  Window(*this).SetOuterSize(value + (long long)FrameLeft + FrameRight, Height);
}
int TForm::GetClientHeight() const {
  return Window(*this).height();
}
void TForm::SetClientHeight(int value) {
  Window(*this).SetOuterSize(Width, value + (long long)FrameTop + FrameBottom);
}

}  // namespace forms
