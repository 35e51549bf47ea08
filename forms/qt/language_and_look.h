#pragma once

#include <QString>

namespace forms::qt {

// One of the layer's own texts in the user's language, from the layer's catalogue of context
// "forms" compiled into every program (English, the source, where it has none); also before
// Qt's application exists, as the command line is read before it. Once it exists the same
// catalogue answers QCoreApplication::translate("forms", ...). Each text is marked for lupdate
// where it is written: QT_TRANSLATE_NOOP("forms", "...") for this function, or the call of
// QCoreApplication::translate itself.
QString LayerText(const char* source);
// The language of the layer's texts: "hu" under a Hungarian locale, "en" otherwise.
QString LayerLanguage();

// What the programs take from the user's desktop, and what they keep their own, once the
// application is made: Qt's own texts (the edit fields' context menu, ...) speak the user's
// language where Qt's translation for it is installed, while what the programs show stays as
// designed: their boxes' "OK" and the left-to-right order of their windows. The look is the
// same on every desktop and platform theme, light or dark: Fusion with a palette of our own.
// The layer's own texts speak the user's language from then on (LayerText).
void SetLanguageAndLook();

}  // namespace forms::qt
