#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/colors.h"
#include "forms/component.h"
#include "forms/font.h"
#include "forms/ordered_list.h"
#include "forms/property.h"

namespace forms {

namespace qt {
class ControlPeer;
class Router;
}  // namespace qt

class TWinControl;

enum TAlign { alNone, alClient };

// A visible component with a place in its parent's client area. Lightweight controls (shapes,
// labels, images, speed buttons) have no window of their own: their parent paints them in
// creation order, beneath its windowed controls, and hands them the mouse events over them.
// Each kind of control starts at its designed default size, so that Qt never measures its
// contents (and loads fonts) to size it.
//
// Lifetimes: any handler may free any component, its own sender, the sender's parent or a
// timer in its own tick included; the event being delivered then finishes without touching
// what was freed, and a freed control's window goes with the next turn of the event loop.
// Each event calls a copy of its handler, so a handler that frees its own control, and the
// event property with it, still runs to its end with its captures intact.
// Freeing a parent leaves its windowed children alive, without a parent (hidden until they
// get one); its lightweight children stay too, unshown until they get a parent.
class TControl : public TComponent {
 public:
  ~TControl() override;

  Property<int, TControl> Left{this, &TControl::GetLeft, &TControl::SetLeft};
  Property<int, TControl> Top{this, &TControl::GetTop, &TControl::SetTop};
  Property<int, TControl> Width{this, &TControl::GetWidth, &TControl::SetWidth};
  Property<int, TControl> Height{this, &TControl::GetHeight, &TControl::SetHeight};
  Property<bool, TControl> Visible{this, &TControl::GetVisible, &TControl::SetVisible};
  Property<bool, TControl> Enabled{this, &TControl::GetEnabled, &TControl::SetEnabled};
  Property<TWinControl*, TControl> Parent{this, &TControl::GetParent, &TControl::SetParent};
  Property<TAlign, TControl> Align{this, &TControl::GetAlign, &TControl::SetAlign};
  Property<TColor, TControl> Color{this, &TControl::GetColor, &TControl::SetColor};
  // While set, every mouse event of this control's window reaches this control, wherever the
  // pointer is; the pointer itself is never grabbed from other programs.
  Property<bool, TControl> MouseCapture{this, &TControl::GetMouseCapture,
                                        &TControl::SetMouseCapture};
  const std::unique_ptr<TFont> Font;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Repaints the whole control.
  void Invalidate();

 protected:
  // The peer that a derived class makes gives itself to the control.
  explicit TControl(TComponent* Owner);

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

  virtual void FontChanged();
  // The parent's font changed; a control whose own font is untouched shows the parent's.
  virtual void ParentFontChanged();

  virtual void Click();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

 private:
  friend class TWinControl;
  // The control's other half on the Qt side, and what delivers its events.
  friend class qt::ControlPeer;
  friend class qt::Router;

  std::unique_ptr<qt::ControlPeer> peer_;
  TWinControl* parent_ = nullptr;
  TAlign align_ = alNone;
  TColor color_ = clBtnFace;
  bool visible_ = true;
};

// A control with a window of its own: it can take the keyboard focus and hold other controls.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  Property<int, TWinControl> TabOrder{this, &TWinControl::GetTabOrder, &TWinControl::SetTabOrder};
  Property<bool, TWinControl> TabStop{this, &TWinControl::GetTabStop, &TWinControl::SetTabStop};

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;

  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  bool Focused() const;
  void SetFocus();

 protected:
  using TControl::TControl;

  void FontChanged() override;
  void ParentFontChanged() override;
  int GetTabOrder() const;
  void SetTabOrder(int value);
  bool GetTabStop() const;
  void SetTabStop(bool value);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(Word& key, TShiftState shift);

  // Lays out the children that follow the client area (Align) after it changed.
  void AlignControls();
  // Links the windowed children into the focus chain in tab order.
  void UpdateTabOrder();

 private:
  friend class TControl;
  friend class qt::Router;

  void Insert(TControl* control);
  void Remove(TControl* control);

  OrderedList<TControl> controls_;
  std::vector<TWinControl*> tabList_;
};

}  // namespace forms
