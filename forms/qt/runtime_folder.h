#pragma once

#include <QTemporaryDir>

#include <optional>

namespace forms::qt {

// The private runtime folder that Qt looks into as it starts (XDG_RUNTIME_DIR), while this
// lives. Where the session names none, Qt would warn and make /tmp/runtime-USER, which stays
// behind: the user's own /run/user/UID is named where there is one, else a new empty folder,
// which goes with this, so that a program that is killed leaves nothing either.
class RuntimeFolder {
 public:
  RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::optional<QTemporaryDir> made_;
};

}  // namespace forms::qt
