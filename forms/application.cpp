#include "forms/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QResource>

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
#include "forms/qt/standard_streams.h"

namespace forms {

namespace {

// Without a session bus, libdbus would launch one for Qt's accessibility bridge at the first
// window: a dbus-daemon that outlives the program, and a file under ~/.dbus. A bus that is
// there (named in the environment, or the user's bus in the runtime folder) is used as ever.
void KeepFromLaunchingASessionBus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus")) return;
  // An address of no known kind: the connection fails at once, and nothing is started.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

namespace qt {

struct ApplicationData {
  // The arguments Qt was given, which must outlive it.
  CommandLine commandLine;
  std::unique_ptr<QApplication> app;
  // The inspector's window, with --inspect.
  std::unique_ptr<Inspector> inspector;
};

}  // namespace qt

std::string ApplicationTitle(const std::string& executablePath) {
  const QString name = QFileInfo(qt::ToQString(executablePath)).completeBaseName();
  return qt::ToStd(name.left(1) + name.mid(1).toLower());
}

std::string ApplicationTitle() {
  if (!QCoreApplication::instance()) return {};
  return ApplicationTitle(qt::ToStd(QCoreApplication::applicationFilePath()));
}

Application::Application(int& argc, char** argv, const TProgramInfo& about)
    : data_(std::make_unique<qt::ApplicationData>()) {
  qt::OpenStandardStreams();
  data_->commandLine = qt::ReadCommandLine(about, argc, argv);
  const auto& events = data_->commandLine.events;
  int& qtArgc = data_->commandLine.QtArgc();
  char** qtArgv = data_->commandLine.QtArgv();
  // The platform is chosen, and a window that cannot open is told in one line, while it starts.
  {
    const qt::StartUpWatch watch(qtArgc, qtArgv);
    KeepFromLaunchingASessionBus();
    const qt::RuntimeFolder runtimeFolder;
    data_->app = std::make_unique<QApplication>(qtArgc, qtArgv);
  }
  // A fault in a handler is an error like an exception.
  qt::CatchFaults();
  // A child of the application, which the components made from now on find; the inspector
  // reads it too, and alone it writes nowhere.
  if (events || data_->commandLine.inspect) {
    auto* log = new qt::EventLog(events.value_or(qt::EventLog::Selection{}),
                                 events ? 2 : qt::EventLog::NoOutput);
    if (data_->commandLine.inspect) data_->inspector = std::make_unique<qt::Inspector>(*log);
  }

  // The program's own icon, which its build compiles in as bare pixels at a few sizes, for every
  // window it opens; without one the window manager shows its default.
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/forms/icon/%1").arg(size)).uncompressedData();
    if (pixels.size() != size * size * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                       QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  // The same look on every desktop, Qt's own texts in the user's language, and the platform's
  // font, through a metric-alike where the original is not installed.
  qt::SetLanguageAndLook();
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QApplication::setFont(qt::DefaultFont());
  // The main form's closing ends the program, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  data_->inspector.reset();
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
    qt::FormWidget::Of(*created).endsProgram = true;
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
  if (qt::FormWidget::Of(*main).closed) return 0;
  if (data_->inspector) data_->inspector->Open(*main);
  main->Show();
  return QApplication::exec();
}

void Application::HandleException(const std::exception* error) {
  qt::ShowException(error);
}

}  // namespace forms
