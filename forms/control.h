#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/colors.h"
#include "forms/component.h"
#include "forms/event.h"
#include "forms/font.h"
#include "forms/impl.h"
#include "forms/ordered_list.h"
#include "forms/property.h"

namespace forms {

class TWinControl;

enum TAlign { alNone, alClient };

// A visible component with a place in its parent's client area. Lightweight controls (shapes,
// labels, images, speed buttons) have no window of their own: their parent paints them in
// creation order, beneath its windowed controls, and hands them the mouse events over them.
// Each kind of control starts at its designed default size, so that Qt never measures its
// contents (and loads fonts) to size it.
//
// Lifetimes: any handler may free any component; from then on it gets no events (Weak, in
// component.h). Freeing a parent leaves its children alive, without a parent and unshown until
// they get one.
class TControl : public TComponent {
 public:
  ~TControl() override;

  Property<"Left", int, TControl> Left{this, &TControl::GetLeft, &TControl::SetLeft};
  Property<"Top", int, TControl> Top{this, &TControl::GetTop, &TControl::SetTop};
  Property<"Width", int, TControl> Width{this, &TControl::GetWidth, &TControl::SetWidth};
  Property<"Height", int, TControl> Height{this, &TControl::GetHeight, &TControl::SetHeight};
  Property<"Visible", bool, TControl> Visible{this, &TControl::GetVisible, &TControl::SetVisible};
  Property<"Enabled", bool, TControl> Enabled{this, &TControl::GetEnabled, &TControl::SetEnabled};
  Property<"Parent", TWinControl*, TControl> Parent{this, &TControl::GetParent,
                                                    &TControl::SetParent};
  Property<"Align", TAlign, TControl> Align{this, &TControl::GetAlign, &TControl::SetAlign};
  Property<"Color", TColor, TControl> Color{this, &TControl::GetColor, &TControl::SetColor};
  // While set, every mouse event of this control's window reaches this control, wherever the
  // pointer is; the pointer itself is never grabbed from other programs.
  Property<"MouseCapture", bool, TControl> MouseCapture{this, &TControl::GetMouseCapture,
                                                        &TControl::SetMouseCapture};
  // What the control does, in words. It is not shown; a screen reader names a control that shows
  // no words of its own by it, and reads it after the name of one that does.
  Property<"Hint", std::string, TControl> Hint{this, &TControl::GetHint, &TControl::SetHint};
  const std::unique_ptr<TFont> Font;

  EventProperty<"OnClick", TNotifyEvent> OnClick;
  EventProperty<"OnMouseDown", TMouseEvent> OnMouseDown;
  EventProperty<"OnMouseMove", TMouseMoveEvent> OnMouseMove;
  EventProperty<"OnMouseUp", TMouseEvent> OnMouseUp;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Repaints the whole control.
  void Invalidate();

  // The parent's font changed; a control whose own font is untouched shows the parent's.
  virtual void ParentFontChanged();

  // Raise the events as the user's actions do; the layer calls them, and a program may too.
  virtual void Click();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

  // The control's other half on the platform, its peer, whatever its kind.
  detail::Impl<TControl>& Impl() const { return *d_; }

 protected:
  explicit TControl(TComponent* Owner);
  // A derived class gives the control the peer it made for it, first thing in its constructor.
  void Adopt(std::unique_ptr<detail::Impl<TControl>> part);

  virtual int GetLeft() const;
  virtual void SetLeft(int value);
  virtual int GetTop() const;
  virtual void SetTop(int value);
  virtual int GetWidth() const;
  virtual void SetWidth(int value);
  virtual int GetHeight() const;
  virtual void SetHeight(int value);
  virtual bool GetVisible() const;
  virtual void SetVisible(bool value);
  bool GetEnabled() const;
  void SetEnabled(bool value);
  TWinControl* GetParent() const { return parent_; }
  void SetParent(TWinControl* value);
  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign value);
  TColor GetColor() const { return color_; }
  virtual void SetColor(TColor value);
  bool GetMouseCapture() const;
  void SetMouseCapture(bool value);
  std::string GetHint() const { return hint_; }
  void SetHint(std::string value);

  virtual void FontChanged();
  // The control has just moved from the parent `before` to Parent.
  virtual void ParentChanged(TWinControl* before);

 private:
  std::unique_ptr<detail::Impl<TControl>> d_;
  TWinControl* parent_ = nullptr;
  TAlign align_ = alNone;
  TColor color_ = clBtnFace;
  bool visible_ = true;
  std::string hint_;
};

// A control with a window of its own: it can take the keyboard focus and hold other controls.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  Property<"TabOrder", int, TWinControl> TabOrder{this, &TWinControl::GetTabOrder,
                                                  &TWinControl::SetTabOrder};
  Property<"TabStop", bool, TWinControl> TabStop{this, &TWinControl::GetTabStop,
                                                 &TWinControl::SetTabStop};

  EventProperty<"OnEnter", TNotifyEvent> OnEnter;
  EventProperty<"OnExit", TNotifyEvent> OnExit;
  EventProperty<"OnKeyDown", TKeyEvent> OnKeyDown;

  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  bool Focused() const;
  // Gives the control the keyboard, and its window the keyboard too.
  void SetFocus();

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(Word& Key, TShiftState Shift);

  // Lays out the children that follow the client area (Align) after it changed.
  void AlignControls();

 protected:
  using TControl::TControl;

  void FontChanged() override;
  void ParentFontChanged() override;
  int GetTabOrder() const;
  void SetTabOrder(int value);
  bool GetTabStop() const;
  void SetTabStop(bool value);

  void ParentChanged(TWinControl* before) override;
  // Links the windowed children into the focus chain in tab order.
  void UpdateTabOrder();
  // The first control in tab order that can take the focus, looking into containers as the Tab
  // key does.
  TWinControl* FirstInTabOrder() const;

 private:
  friend class TControl;

  void Insert(TControl* control);
  void Remove(TControl* control);

  OrderedList<TControl> controls_;
  std::vector<TWinControl*> tabList_;
};

}  // namespace forms
