#include "forms/application.h"

#include <QApplication>
#include <QFileInfo>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "forms/qt/command_line.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/event_log.h"
#include "forms/qt/faults.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/inspector.h"
#include "forms/qt/language_and_look.h"
#include "forms/qt/platform.h"
#include "forms/qt/runtime_folder.h"
#include "forms/qt/session_bus.h"
#include "forms/qt/standard_streams.h"
#include "forms/qt/window_icon.h"

namespace forms {

template <>
struct detail::Impl<Application> {
  // The arguments Qt was given, which must outlive it.
  qt::CommandLine commandLine;
  std::unique_ptr<QApplication> app;
  // The inspector's window, with --inspect.
  std::unique_ptr<qt::Inspector> inspector;
};

std::string ApplicationTitle(const std::string& executablePath) {
  const QString name = QFileInfo(qt::ToQString(executablePath)).completeBaseName();
  return qt::ToStd(name.left(1) + name.mid(1).toLower());
}

std::string ApplicationTitle() {
  if (!QCoreApplication::instance()) return {};
  return ApplicationTitle(qt::ToStd(QCoreApplication::applicationFilePath()));
}

Application::Application(int& argc, char** argv, const TProgramInfo& about)
    : d_(std::make_unique<detail::Impl<Application>>()) {
  qt::OpenStandardStreams();
  d_->commandLine = qt::ReadCommandLine(about, argc, argv);
  const auto& events = d_->commandLine.events;
  int& qtArgc = d_->commandLine.QtArgc();
  char** qtArgv = d_->commandLine.QtArgv();
  // The platform is chosen, and a window that cannot open is told in one line, while it starts.
  {
    const qt::StartUpWatch watch(qtArgc, qtArgv);
    qt::KeepFromLaunchingASessionBus();
    const qt::RuntimeFolder runtimeFolder;
    d_->app = std::make_unique<QApplication>(qtArgc, qtArgv);
  }
  // A fault in a handler is an error like an exception.
  qt::CatchFaults();
  // A child of the application, which every delivery from now on finds; the inspector reads it
  // too, and alone it writes nowhere.
  if (events || d_->commandLine.inspect) {
    auto* log = new qt::EventLog(events.value_or(qt::EventLog::Selection{}),
                                 events ? 2 : qt::EventLog::NoOutput);
    if (d_->commandLine.inspect) d_->inspector = std::make_unique<qt::Inspector>(*log);
  }

  qt::SetProgramIcon();

  // The same look on every desktop, Qt's own texts in the user's language, and the platform's
  // font, through a metric-alike where the original is not installed.
  qt::SetLanguageAndLook();
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QApplication::setFont(qt::DefaultFont());
  // The main form's closing ends the program, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  d_->inspector.reset();
  // The forms that no handler freed, newest first.
  while (!forms_.empty()) {
    delete forms_.back().get();
    forms_.pop_back();
  }
  // The windows of the freed forms go with the event loop's next turn, which is now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::Add(std::unique_ptr<TForm> form) {
  TForm* created = form.release();
  if (!mainMade_) {
    mainMade_ = true;
    mainForm_ = created;
    qt::Widget<qt::FormWidget>(*created).endsProgram = true;
  }
  forms_.emplace_back(created);
  created->DoCreate();
}

void Application::MakeForm(const std::type_info& type,
                           const std::function<std::unique_ptr<TForm>()>& make) {
  if (notMade_) return;
  try {
    const qt::FaultsThrow faults;
    Add(make());
  } catch (...) {
    notMade_ = true;
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const QString constructor = QCoreApplication::translate("forms", "%1's constructor")
                                    .arg(QString::fromUtf8(status == 0 ? name.get() : type.name()));
    // A standard exception's text does not say where it came from.
    std::string text = qt::ErrorText(constructor.toStdString());
    if (!QString::fromStdString(text).startsWith(constructor))
      text = constructor.toStdString() + ": " + text;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
  }
}

int Application::Run() {
  if (notMade_) return 3;
  TForm* main = mainForm_.get();
  if (!main) return mainMade_ ? 0 : 1;
  if (!qt::EventNamesFound(*main)) return 2;
  // A main form closed by its creation handler ends the program before its window opens.
  if (qt::Widget<qt::FormWidget>(*main).closed) return 0;
  if (d_->inspector) d_->inspector->Open(*main);
  main->Show();
  return QApplication::exec();
}

void Application::HandleException(const std::exception* error) {
  qt::ShowException(error);
}

}  // namespace forms
