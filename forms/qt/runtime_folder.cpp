#include "forms/qt/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace forms::qt {

namespace {

// A folder as Qt wants its runtime folder: the user's own, for the user alone.
bool Private(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

}  // namespace

RuntimeFolder::RuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const std::string session = "/run/user/" + std::to_string(geteuid());
  if (Private(session)) {
    qputenv("XDG_RUNTIME_DIR", QByteArray(session.c_str()));
    return;
  }
  // QTemporaryDir makes it for the user alone, as Qt wants it, and removes it with what it holds.
  made_.emplace(QDir::tempPath() + "/eventdemos-XXXXXX");
  if (made_->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(made_->path()));
}

}  // namespace forms::qt
