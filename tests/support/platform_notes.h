#pragma once

namespace ui {

// Qt's offscreen platform has no window manager and notes it each time a window is raised,
// lowered or given size hints ("This plugin does not support raise()"). Said once a process with
// what it means, they no longer stand between a failing test's own lines; every other message
// of Qt goes on as before.
void SayPlatformNotesOnce();

}  // namespace ui
