#pragma once

namespace forms::qt {

// The platform the application starts Qt on when the user chose none: X11 on a Wayland
// desktop that has an X display too; none to leave Qt's own choice.
const char* PlatformToPrefer(int argc, char** argv);

}  // namespace forms::qt
