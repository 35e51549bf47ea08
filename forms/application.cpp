#include "forms/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

#include "forms/qt/command_line.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/event_log.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/platform.h"

namespace forms {

namespace {

// What the platform plugins say while the toolkit starts: the platforms that could not be
// loaded, and whether X11's failed for want of a display. It lives while QApplication is made.
struct StartUpWatch {
  std::string program;
  QtMessageHandler previous = nullptr;
  QStringList unloadedPlatforms;
  bool noDisplay = false;

  // Why no window can open, from what the plugins said and from Qt's last words, which list
  // the platforms there are.
  QString NoWindowReason(const QString& fatal) const {
    if (noDisplay && unloadedPlatforms == QStringList{"xcb"})
      return "no display could be reached (is DISPLAY set?)";
    QString reason =
        unloadedPlatforms.isEmpty()
            ? QString("no platform could be loaded")
            : QString("the platform%1 \"%2\" could not be loaded")
                  .arg(unloadedPlatforms.size() > 1 ? "s" : "", unloadedPlatforms.join("\", \""));
    const QString listed = "Available platform plugins are: ";
    if (const qsizetype at = fatal.indexOf(listed); at >= 0) {
      QStringList available =
          fatal.mid(at + listed.size()).section('.', 0, 0).split(", ", Qt::SkipEmptyParts);
      available.sort();
      reason += "; the available ones are " + available.join(", ");
    }
    return reason;
  }
};

// Qt's message handler is one plain function for the process, so it reaches its watch through
// the one pointer that this hook forces; set only while the toolkit starts.
StartUpWatch* startUpWatch = nullptr;

// While the toolkit starts, a window that cannot open is reported in one line instead of the
// platform plugin's page of warnings and an abort.
void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  StartUpWatch& watch = *startUpWatch;
  const QByteArray category = context.category;
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", watch.program.c_str(),
                 watch.NoWindowReason(message).toLocal8Bit().constData());
    std::_Exit(1);
  }
  if (category == "qt.qpa.plugin") {
    static const QRegularExpression named("platform plugin \"([^\"]*)\"");
    if (const auto match = named.match(message); match.hasMatch())
      watch.unloadedPlatforms.append(match.captured(1));
  }
  if (category == "qt.qpa.xcb" && message.startsWith("could not connect to display"))
    watch.noDisplay = true;
  if (category.startsWith("qt.qpa")) return;
  if (watch.previous) watch.previous(type, context, message);
}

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
  const auto events = qt::ReadCommandLine(about, argc, argv);
  StartUpWatch watch;
  watch.program = QFileInfo(qt::ToQString(argc > 0 ? argv[0] : "")).fileName().toStdString();
  startUpWatch = &watch;
  watch.previous = qInstallMessageHandler(StartUpMessages);
  // On Wayland a program cannot place its windows: where XWayland is there too, the windows
  // open through it, at their designed places.
  if (const char* platform = qt::PlatformToPrefer(argc, argv)) qputenv("QT_QPA_PLATFORM", platform);
  KeepFromLaunchingASessionBus();
  data_->app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(watch.previous);
  startUpWatch = nullptr;
  // A child of the application, which the components made from now on find.
  if (events) new qt::EventLog(*events);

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

int Application::Run() {
  TForm* main = mainForm_.get();
  if (!main) return mainMade_ ? 0 : 1;
  // A main form closed by its creation handler ends the program before its window opens.
  if (qt::FormWidget::Of(*main).closed) return 0;
  main->Show();
  return QApplication::exec();
}

void Application::HandleException(const std::exception* error) {
  qt::ShowException(error);
}

}  // namespace forms
