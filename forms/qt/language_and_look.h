#pragma once

namespace forms::qt {

// What the programs take from the user's desktop, and what they keep their own, once the
// application is made: Qt's own texts (the edit fields' context menu, ...) speak the user's
// language where Qt's translation for it is installed, while what the programs show stays as
// designed: their boxes' "OK" and the left-to-right order of their windows. The look is the
// same on every desktop and platform theme, light or dark: Fusion with a palette of our own.
void SetLanguageAndLook();

}  // namespace forms::qt
