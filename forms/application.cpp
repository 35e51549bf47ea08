#include "forms/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

#include "forms/qt/command_line.h"
#include "forms/qt/convert.h"
#include "forms/qt/event_log.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/platform.h"

namespace forms {

namespace {

// Qt's message handler is one plain function for the process: what it needs is here.
std::string programName;
QtMessageHandler previousHandler = nullptr;

// While the toolkit starts, a display that cannot be reached is reported in one line instead
// of the platform plugin's page of warnings and an abort.
void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr,
                 "%s: cannot open a window: no display could be reached (is DISPLAY set?)\n",
                 programName.c_str());
    std::_Exit(1);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
  if (previousHandler) previousHandler(type, context, message);
}

// The form a box belongs to: the program's active form, else its main form, so that the box is
// transient for and centred on a window of its own program.
QWidget* BoxOwner() {
  if (auto* active = dynamic_cast<qt::FormWidget*>(QApplication::activeWindow());
      active && active->control)
    return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<qt::FormWidget*>(w); form && form->control && form->endsProgram)
      return form;
  return nullptr;
}

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  const QString title = qt::ToQString(ApplicationTitle());
  QMessageBox box(icon, title, qt::ToQString(text), QMessageBox::Ok, BoxOwner());
  // Wide enough for a window manager to show the whole title beside its caption buttons.
  const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(title) * 3 / 2 + 120;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  qt::EventLog* log = qt::EventLog::Find();
  const std::string kind = icon == QMessageBox::Critical ? "error box" : "message box";
  if (log) log->BoxOpens(kind, text);
  box.exec();
  if (log) log->BoxCloses(kind);
}

}  // namespace

namespace qt {

const char* PlatformToPrefer(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return nullptr;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg = argv[i];
    if (arg == "-platform" || arg == "--platform" || arg.startsWith("-platform=")) return nullptr;
  }
  const bool wayland =
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
  return wayland && !qEnvironmentVariableIsEmpty("DISPLAY") ? "xcb" : nullptr;
}

struct ApplicationData {
  std::unique_ptr<QApplication> app;
};

void ShowException(const std::exception* error) {
  std::string text = error ? error->what() : "Unknown error";
  if (text.empty() || text.back() != '.') text += '.';
  ShowBox(QMessageBox::Critical, text);
}

}  // namespace qt

std::string ApplicationTitle(const std::string& executablePath) {
  const QString name = QFileInfo(qt::ToQString(executablePath)).completeBaseName();
  return qt::ToStd(name.left(1) + name.mid(1).toLower());
}

std::string ApplicationTitle() {
  if (!QCoreApplication::instance()) return {};
  return ApplicationTitle(qt::ToStd(QCoreApplication::applicationFilePath()));
}

void ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, text);
}

Application::Application(int& argc, char** argv, const TProgramInfo& about)
    : data_(std::make_unique<qt::ApplicationData>()) {
  const auto events = qt::ReadCommandLine(about, argc, argv);
  const std::string path = argc > 0 ? argv[0] : "";
  programName = QFileInfo(qt::ToQString(path)).fileName().toStdString();

  previousHandler = qInstallMessageHandler(StartUpMessages);
  // On Wayland a program cannot place its windows: where XWayland is there too, the windows
  // open through it, at their designed places.
  if (const char* platform = qt::PlatformToPrefer(argc, argv)) qputenv("QT_QPA_PLATFORM", platform);
  data_->app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  // A child of the application, which the components made from now on find.
  if (events) new qt::EventLog(*events);

  // The same look on every desktop: Fusion with its own palette, and the platform's font,
  // through a metric-alike where the original is not installed.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QApplication::setFont(qt::DefaultFont());
  // The main form's closing ends the program, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  while (!forms_.empty())
    forms_.pop_back();
  // The windows of the freed forms go with the event loop's next turn, which is now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::Add(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  if (!mainForm_) {
    mainForm_ = created;
    qt::FormWidget::Of(*created).endsProgram = true;
  }
  forms_.push_back(std::move(form));
  created->DoCreate();
}

int Application::Run() {
  if (!mainForm_) return 1;
  mainForm_->Show();
  return QApplication::exec();
}

void Application::HandleException(const std::exception* error) {
  qt::ShowException(error);
}

}  // namespace forms
