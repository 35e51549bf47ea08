#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "forms/form.h"
#include "forms/impl.h"

namespace forms {

// What a program's --help says of it: what its window shows, and where its handlers are.
struct TProgramInfo {
  const char* Shows = nullptr;
  // The same in Hungarian, the programs' own language, said under a Hungarian locale.
  const char* ShowsHungarian = nullptr;
  const char* FormClass = nullptr;
  const char* Unit = nullptr;
};

// A program's own TProgramInfo, which the build writes from the list of programs and the unit.
extern const TProgramInfo ThisProgram;

// The program's application object: it starts the toolkit, creates the forms and runs the
// event loop until the main form, the first one created, is closed. It takes Qt's options from
// the command line, and its own: --events[=NAMES] to log the events, --help and --version. Every
// window shows the program's icon where the build compiled one in (the resources
// :/forms/icon/SIZE, bare premultiplied RGBA pixels of SIZE x SIZE).
class Application {
 public:
  Application(int& argc, char** argv, const TProgramInfo& about = {});
  Application(const Application&) = delete;
  ~Application();

  // Makes a form and runs its creation handler. An error that escapes the form's constructor,
  // or a fault in it, ends the program before its event loop runs: Run says on standard error
  // what and where, and returns 3. No form is made after it.
  template <class T>
  void CreateForm(T*& reference) {
    MakeForm(typeid(T), [&reference]() -> std::unique_ptr<TForm> {
      auto form = std::make_unique<T>();
      reference = form.get();
      return form;
    });
  }

  // Shows the main form and runs the event loop; the result is the program's exit status, 1
  // when no main form could be made, 2 when --events names a component that it does not have, 3
  // when a form's constructor failed. A
  // main form closed or freed before it shows ends the program with 0, as closing its window
  // later does.
  int Run();

  // Shows the error box for an error that no handler caught.
  void HandleException(const std::exception* error);

 private:
  void Add(std::unique_ptr<TForm> form);
  // Makes a form of the class with the function and adds it; what escapes the function is said
  // on standard error.
  void MakeForm(const std::type_info& type, const std::function<std::unique_ptr<TForm>()>& make);

  std::unique_ptr<detail::Impl<Application>> d_;
  // The forms the application made; a handler may free any of them, the main form included.
  std::vector<Weak<TForm>> forms_;
  Weak<TForm> mainForm_;
  bool mainMade_ = false;
  bool notMade_ = false;
};

// The executable's file name without folder and extension, the first letter as it stands and
// the rest in lower case.
std::string ApplicationTitle(const std::string& executablePath);

// The application's title, which titles the message boxes.
std::string ApplicationTitle();

// A modal box with the text and an "OK" button; the event loop runs on while it shows. Asked
// for while a window paints (from OnDrawItem), it opens once the painting is over.
void ShowMessage(const std::string& text);

}  // namespace forms
