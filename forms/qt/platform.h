#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

namespace forms::qt {

// The platforms the application starts Qt on when the user chose none, in the order Qt tries
// them: on a Wayland desktop with an X display too, X11 first, where windows open at their
// designed places, then Wayland should the X display be out of reach; none to leave Qt's own
// choice.
const char* PlatformToPrefer(int argc, char** argv);

// While the toolkit starts: sets the platform to prefer, and keeps what the platform plugins
// say to itself, so that a window that cannot open is one line on standard error and exit
// status 1 instead of the plugins' page of warnings and an abort. A platform that failed
// before another one opened is not mentioned at all. One lives while QApplication is made.
class StartUpWatch {
 public:
  StartUpWatch(int argc, char** argv);
  ~StartUpWatch();
  StartUpWatch(const StartUpWatch&) = delete;
  StartUpWatch& operator=(const StartUpWatch&) = delete;

 private:
  // What one message of the toolkit tells of the platforms; true when it was the plugins' own,
  // which the watch keeps from the user.
  bool Take(const QByteArray& category, const QString& message);
  // Why no window can open, from what the plugins said and from Qt's last words, which list
  // the platforms there are.
  QString NoWindowReason(const QString& fatal) const;

  std::string program_;
  QtMessageHandler previous_ = nullptr;
  // The platforms Qt tried, in order, and those of them that were not installed.
  QStringList tried_;
  QStringList missing_;
  // The X display that could not be reached, as X11 named it (empty for none named).
  bool displayUnreachable_ = false;
  QString display_;
  bool compositorUnreachable_ = false;

  static void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

}  // namespace forms::qt
