#pragma once

namespace forms::qt {

// The program's own icon, which its build compiles in as bare pixels at a few sizes, for every
// window it opens; without one the window manager shows its default.
void SetProgramIcon();

}  // namespace forms::qt
