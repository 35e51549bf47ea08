/*
 * Prepares Qt's start-up and explains its failure. PlatformToPrefer picks a platform list from the
 * environment unless the user named one. StartUpWatch installs a process-wide message handler that
 * records which platform plugins were tried, which were missing, and whether the X display or the
 * Wayland compositor was out of reach, and hides those plugin messages. On Qt's fatal message, it
 * prints one reason line built from these records and exits with status 1. The static pointer must
 * be set before the handler is installed, and it is cleared only after the previous handler is
 * restored.
 */
#include "forms/qt/platform.h"

#include "forms/qt/language_and_look.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace forms::qt {

namespace {

// Qt's message handler is one plain function for the process, so it reaches its watch through
// the one pointer that this hook forces; set only while the toolkit starts.
StartUpWatch* startUpWatch = nullptr;

// The Debian package that brings a platform plugin the base packages leave out.
QString PackageOf(const QString& platform) {
  // Only Wayland platforms get a package hint; the empty result adds none.
  return platform.startsWith("wayland") ? "qt6-wayland" : QString();
}

}  // namespace

const char* PlatformToPrefer(int argc, char** argv) {
  // A platform the user chose, by environment or by argument, is left to Qt.
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return nullptr;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg = argv[i];
    if (arg == "-platform" || arg == "--platform" || arg.startsWith("-platform=")) return nullptr;
  }
  const bool wayland =
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
  // Both displays must be present, e.g. WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives
  // "xcb;wayland"; a Wayland session without DISPLAY gets Qt's own choice.
  return wayland && !qEnvironmentVariableIsEmpty("DISPLAY") ? "xcb;wayland" : nullptr;
}

StartUpWatch::StartUpWatch(int argc, char** argv)
    : program_(QFileInfo(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())
                   .fileName()
                   .toStdString()) {
  // Set before QApplication is made, since Qt reads the variable as it starts.
  if (const char* platforms = PlatformToPrefer(argc, argv)) qputenv("QT_QPA_PLATFORM", platforms);
  startUpWatch = this;
  // The pointer is set first because Messages dereferences it on the very first message.
  previous_ = qInstallMessageHandler(Messages);
}

StartUpWatch::~StartUpWatch() {
  qInstallMessageHandler(previous_);
  startUpWatch = nullptr;
}

bool StartUpWatch::Take(const QByteArray& category, const QString& message) {
  if (category == "qt.qpa.plugin") {
    static const QRegularExpression named(
        "^Could not (find|load) the Qt platform plugin \"([^\"]*)\"");
    if (const auto match = named.match(message); match.hasMatch()) {
      const QString platform = match.captured(2);
      // Group 1 is "find" or "load" and group 2 the platform; tried_ keeps first-seen order
      // without repeats, and only "find" marks a platform missing.
      if (!tried_.contains(platform)) tried_.append(platform);
      if (match.captured(1) == "find" && !missing_.contains(platform)) missing_.append(platform);
    }
  }
  const QString xcbFailed = "could not connect to display";
  if (category == "qt.qpa.xcb" && message.startsWith(xcbFailed)) {
    displayUnreachable_ = true;
    // The display is whatever follows the phrase, trimmed; it is empty when X11 named none.
    display_ = message.mid(xcbFailed.size()).trimmed();
  }
  // The Wayland plugin says so in no category of its own.
  if (message.startsWith("Failed to create wl_display")) {
    compositorUnreachable_ = true;
    return true;
  }
  // Every other qt.qpa message is withheld too; the rest go to the previous handler.
  return category.startsWith("qt.qpa");
}

QString StartUpWatch::NoWindowReason(const QString& fatal) const {
  QStringList reasons;
  // The available list is shown when nothing was tried, or when a platform was missing or failed
  // to start, but not when only a display or compositor was unreachable.
  bool listAvailable = tried_.isEmpty();
  bool compositorSaid = false;
  for (const QString& platform : tried_) {
    if (missing_.contains(platform)) {
      QString reason = LayerText(QT_TRANSLATE_NOOP("forms", "the platform \"%1\" is not installed"))
                           .arg(platform);
      if (const QString package = PackageOf(platform); !package.isEmpty())
        reason +=
            " " + LayerText(QT_TRANSLATE_NOOP("forms", "(the package %1 brings it)")).arg(package);
      reasons.append(reason);
      listAvailable = true;
    } else if (platform == "xcb" && displayUnreachable_) {
      reasons.append(
          display_.isEmpty()
              ? LayerText(
                    QT_TRANSLATE_NOOP("forms", "no display could be reached (DISPLAY is not set)"))
              : LayerText(QT_TRANSLATE_NOOP("forms", "the display \"%1\" could not be reached"))
                    .arg(display_));
    } else if (platform.startsWith("wayland") && compositorUnreachable_) {
      // Several Wayland variants give a single compositor reason.
      if (compositorSaid) continue;
      compositorSaid = true;
      // With WAYLAND_DISPLAY unset, "wayland-0" is reported as the display reached for.
      const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                  ? QString("wayland-0")
                                  : qEnvironmentVariable("WAYLAND_DISPLAY");
      reasons.append(
          LayerText(QT_TRANSLATE_NOOP("forms", "the Wayland display \"%1\" could not be reached"))
              .arg(display));
    } else {
      reasons.append(
          LayerText(QT_TRANSLATE_NOOP("forms", "the platform \"%1\" could not be started"))
              .arg(platform));
      listAvailable = true;
    }
  }
  if (reasons.isEmpty())
    reasons.append(LayerText(QT_TRANSLATE_NOOP("forms", "no platform could be loaded")));
  QString reason = reasons.join("; ");
  const QString listed = "Available platform plugins are: ";
  if (const qsizetype at = fatal.indexOf(listed); listAvailable && at >= 0) {
    QStringList available =
        fatal.mid(at + listed.size()).section('.', 0, 0).split(", ", Qt::SkipEmptyParts);
    available.sort();
    available.removeDuplicates();
    reason += "; " + LayerText(QT_TRANSLATE_NOOP("forms", "the available ones are %1"))
                         .arg(available.join(", "));
  }
  return reason;
}

void StartUpWatch::Messages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  StartUpWatch& watch = *startUpWatch;
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", watch.program_.c_str(),
                 qPrintable(LayerText(QT_TRANSLATE_NOOP("forms", "cannot open a window: %1"))
                                .arg(watch.NoWindowReason(message))));
    // _Exit ends the process at once with status 1, so Qt's abort never follows.
    std::_Exit(1);
  }
  if (watch.Take(context.category, message)) return;
  // Messages the watch does not keep reach the earlier handler, if there was one.
  if (watch.previous_) watch.previous_(type, context, message);
}

}  // namespace forms::qt
