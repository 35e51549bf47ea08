#include "forms/qt/runtime_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "eventdemos-XXXXXX");
  if (error || !mkdtemp(pattern.data())) return;
  made_ = pattern;
  qputenv("XDG_RUNTIME_DIR", QByteArray(made_.c_str()));
}

RuntimeFolder::~RuntimeFolder() {
  if (made_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(made_, error);
}

}  // namespace forms::qt
