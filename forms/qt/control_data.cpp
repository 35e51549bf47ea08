#include "forms/control.h"

#include <QCoreApplication>
#include <QWidget>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/limits.h"
#include "forms/qt/peer.h"
#include "forms/qt/router.h"
#include "forms/qt/telling.h"

namespace forms {

using qt::ControlPeer;

TControl::TControl(TComponent* owner)
    : TComponent(owner), Font(std::make_unique<TFont>([this] { FontChanged(); })) {}

void TControl::Adopt(std::unique_ptr<qt::ControlPeer> part) {
  d_ = std::move(part);
}

TControl::~TControl() {
  BeginFree();
  Invalidate();
  if (parent_) parent_->Remove(this);
  // The peer leaves its parent's widget while the control still names the parent.
  d_.reset();
}

namespace {

// A control as the layer's refusals name it: its Name, or its class for one made at run time.
QString NameOf(const TControl& control) {
  if (!control.Name.empty()) return qt::ToQString(control.Name);
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, &status), std::free);
  const QString type = QString::fromUtf8(status == 0 ? name.get() : typeid(control).name());
  // The class as the program names it, without the namespace.
  const qsizetype colons = type.lastIndexOf("::");
  return colons < 0 ? type : type.mid(colons + 2);
}

template <class Change>
void Place(TControl* control, Change change) {
  ControlPeer& peer = control->Impl();
  QRect bounds = peer.Placement();
  change(bounds);
  peer.SetBounds(bounds);
}

}  // namespace

int TControl::GetLeft() const {
  return d_->Bounds().x();
}
int TControl::GetTop() const {
  return d_->Bounds().y();
}
int TControl::GetWidth() const {
  return d_->Bounds().width();
}
int TControl::GetHeight() const {
  return d_->Bounds().height();
}
void TControl::SetLeft(int value) {
  Place(this, [value](QRect& r) { r.moveLeft(qt::Coordinate(value)); });
}
void TControl::SetTop(int value) {
  Place(this, [value](QRect& r) { r.moveTop(qt::Coordinate(value)); });
}
// A control is painted at its size, by a style into a picture of that size for a button: it is
// held to the picture limit.
void TControl::SetWidth(int value) {
  Place(this, [value](QRect& r) {
    qt::PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Control"), std::max(0, value),
                              r.height());
    r.setWidth(std::max(0, value));
  });
}
void TControl::SetHeight(int value) {
  Place(this, [value](QRect& r) {
    qt::PictureLimit::Require(QT_TRANSLATE_NOOP("forms", "Control"), r.width(), std::max(0, value));
    r.setHeight(std::max(0, value));
  });
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool TControl::GetVisible() const {
  return visible_;
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  d_->SetVisible(value);
}

bool TControl::GetEnabled() const {
  return d_->Enabled();
}
void TControl::SetEnabled(bool value) {
  d_->SetEnabled(value);
}

void TControl::SetParent(TWinControl* value) {
  if (value == parent_) return;
  // The parents must form a tree, which every walk up to the window relies on.
  for (const TControl* c = value; c; c = c->parent_)
    if (c == this) {
      const QString self = NameOf(*this);
      throw Exception(qt::ToStd(
          value == this
              ? QCoreApplication::translate("forms", "%1 cannot be its own parent").arg(self)
              : QCoreApplication::translate("forms",
                                            "%1 cannot be the parent of %2: %1 lies inside %2")
                    .arg(NameOf(*value), self)));
    }
  // The capture belongs to the window the control leaves.
  if (qt::Router* router = d_->WindowRouter(); router && router->Captured(*this))
    router->SetCapture(nullptr);
  Invalidate();
  TWinControl* before = parent_;
  if (before) before->Remove(this);
  parent_ = value;
  d_->ParentChanged(before);
  if (parent_) parent_->Insert(this);
  ParentChanged(before);
  Invalidate();
  if (align_ != alNone && parent_) parent_->AlignControls();
}

void TControl::ParentChanged(TWinControl*) {}

void TControl::SetAlign(TAlign value) {
  align_ = value;
  if (parent_) parent_->AlignControls();
}

void TControl::SetColor(TColor value) {
  color_ = value;
  d_->SetColor(qt::ToQColor(value));
}

void TControl::SetHint(std::string value) {
  hint_ = std::move(value);
  qt::WordsChanged(*this);
}

bool TControl::GetMouseCapture() const {
  const qt::Router* router = d_->WindowRouter();
  return router && router->Captured(*this);
}

void TControl::SetMouseCapture(bool value) {
  qt::Router* router = d_->WindowRouter();
  if (!router) return;
  if (value)
    router->SetCapture(this);
  else if (router->Captured(*this))
    router->SetCapture(nullptr);
}

void TControl::Invalidate() {
  d_->Invalidate();
}

void TControl::FontChanged() {
  d_->FontChanged();
}

void TControl::ParentFontChanged() {
  if (!Font->Changed()) d_->Invalidate();
}

void TControl::Click() {
  qt::Deliver(*this, OnClick, this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  qt::Deliver(*this, OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  qt::Deliver(*this, OnMouseMove, this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  qt::Deliver(*this, OnMouseUp, this, button, shift, x, y);
}

TWinControl::~TWinControl() {
  BeginFree();
  // The children outlive their parent, as windows of no window, until they get another one.
  while (!controls_.empty())
    controls_.back()->Parent = nullptr;
}

bool TWinControl::Focused() const {
  return Impl().Host()->hasFocus();
}

void TWinControl::SetFocus() {
  QWidget* widget = Impl().Host();
  // The keyboard goes to the control's window too, if it is another one that shows.
  if (QWidget* window = widget->window(); window->isVisible() && !window->isActiveWindow())
    window->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

int TWinControl::GetTabOrder() const {
  TWinControl* parent = GetParent();
  if (!parent) return -1;
  const auto& list = parent->tabList_;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  TWinControl* parent = GetParent();
  if (!parent) return;
  auto& list = parent->tabList_;
  std::erase(list, this);
  const int at = std::clamp(value, 0, int(list.size()));
  list.insert(list.begin() + at, this);
  parent->UpdateTabOrder();
}

bool TWinControl::GetTabStop() const {
  return Impl().Host()->focusPolicy() & Qt::TabFocus;
}

void TWinControl::SetTabStop(bool value) {
  Impl().Host()->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* child : controls_)
    child->ParentFontChanged();
}

void TWinControl::ParentFontChanged() {
  if (Font->Changed()) return;
  for (TControl* child : controls_)
    child->ParentFontChanged();
}

void TWinControl::DoEnter() {
  qt::Deliver(*this, OnEnter, this);
}

void TWinControl::DoExit() {
  qt::Deliver(*this, OnExit, this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  qt::Deliver(*this, OnKeyDown, this, key, shift);
}

void TWinControl::AlignControls() {
  const QRect client = Impl().Host()->contentsRect();
  for (TControl* child : controls_)
    if (child->Align == alClient) child->Impl().SetBounds(client);
}

void TWinControl::UpdateTabOrder() {
  for (std::size_t i = 1; i < tabList_.size(); ++i)
    QWidget::setTabOrder(tabList_[i - 1]->Impl().Host(), tabList_[i]->Impl().Host());
}

// A windowed control takes its place at the end of its new parent's tab order.
void TWinControl::ParentChanged(TWinControl* before) {
  if (before) std::erase(before->tabList_, this);
  if (TWinControl* parent = GetParent()) {
    // Last in tab order: linked after the one before it, the rest of the chain as it is.
    if (!parent->tabList_.empty())
      QWidget::setTabOrder(parent->tabList_.back()->Impl().Host(), Impl().Host());
    parent->tabList_.push_back(this);
  }
}

TWinControl* TWinControl::FirstInTabOrder() const {
  for (TWinControl* c : tabList_) {
    if (!c->Visible || !c->Enabled) continue;
    if (c->TabStop) return c;
    if (TWinControl* inner = c->FirstInTabOrder()) return inner;
  }
  return nullptr;
}

void TWinControl::Insert(TControl* control) {
  controls_.push_back(control);
}

void TWinControl::Remove(TControl* control) {
  controls_.erase(control);
  std::erase(tabList_, control);
}

}  // namespace forms
