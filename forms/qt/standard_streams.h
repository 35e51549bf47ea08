#pragma once

namespace forms::qt {

// Makes the standard streams of a window program safe to use before anything else opens a
// file or a connection: each one that was closed is opened on the null device, so that neither
// the event log nor Qt's messages can ever reach the descriptor of a window-system socket or a
// file that takes its number; and a reader of them that goes away no longer ends the program
// (the write fails instead, and the event log stops).
void OpenStandardStreams();

}  // namespace forms::qt
