#pragma once

// Every kind of component a program makes, in the order of the alphabet: the event log chooses
// by these names the components made at run time, which have no name of their own. A kind is
// added here and declared in its own header.
#define FORMS_COMPONENTS(X) \
  X(TButton)                \
  X(TEdit)                  \
  X(TForm)                  \
  X(TImage)                 \
  X(TLabel)                 \
  X(TListBox)               \
  X(TPanel)                 \
  X(TShape)                 \
  X(TSpeedButton)           \
  X(TTimer)

namespace forms {

#define FORMS_COMPONENT_DECLARED(name) class name;
FORMS_COMPONENTS(FORMS_COMPONENT_DECLARED)
#undef FORMS_COMPONENT_DECLARED

}  // namespace forms
