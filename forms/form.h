#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A top-level window. Left, Top, Width and Height are its outer frame; the client area is
// what lies inside a nominal frame of 4 pixels left, right and bottom and 23 on top.
class TForm : public TWinControl {
 public:
  static constexpr int FrameLeft = 4, FrameRight = 4, FrameBottom = 4, FrameTop = 23;

  TForm();
  ~TForm() override;

  Property<"Caption", std::string, TForm> Caption{this, &TForm::GetCaption, &TForm::SetCaption};
  Property<"ClientWidth", int, TForm> ClientWidth{this, &TForm::GetClientWidth,
                                                  &TForm::SetClientWidth};
  Property<"ClientHeight", int, TForm> ClientHeight{this, &TForm::GetClientHeight,
                                                    &TForm::SetClientHeight};

  EventProperty<"OnCreate", TNotifyEvent> OnCreate;

  // Closes the window; closing the main window ends the program, and so does freeing the main
  // form.
  void Close();

  // Runs the creation handler; the application does this once, before the first show.
  void DoCreate();

 protected:
  bool GetVisible() const override;
  void SetVisible(bool value) override;
  int GetLeft() const override;
  void SetLeft(int value) override;
  int GetTop() const override;
  void SetTop(int value) override;
  int GetWidth() const override;
  void SetWidth(int value) override;
  int GetHeight() const override;
  void SetHeight(int value) override;

 private:
  std::string GetCaption() const;
  void SetCaption(std::string value);
  int GetClientWidth() const;
  void SetClientWidth(int value);
  int GetClientHeight() const;
  void SetClientHeight(int value);
};

}  // namespace forms
