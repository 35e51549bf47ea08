#include "forms/qt/input_codes.h"

#include <utility>

namespace forms::qt {

TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  unsigned flags = 0;
  if (keys & Qt::ShiftModifier) flags |= ssShift;
  if (keys & Qt::AltModifier) flags |= ssAlt;
  if (keys & Qt::ControlModifier) flags |= ssCtrl;
  if (buttons & Qt::LeftButton) flags |= ssLeft;
  if (buttons & Qt::RightButton) flags |= ssRight;
  if (buttons & Qt::MiddleButton) flags |= ssMiddle;
  return {flags};
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The virtual-key code of a key event, as Windows numbers the keys. A letter or digit is its
// capital; a symbol is the key where a US keyboard has it, and the Hungarian letters are the
// keys of the Hungarian layout, so that no key gets a code that names another (the Unicode of
// '.' is VK_DELETE's, of 'É' none at all).
Word VirtualKey(const QKeyEvent* e) {
  const int key = e->key();
  if (e->modifiers() & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return Word(VK_NUMPAD0 + (key - Qt::Key_0));
    switch (key) {
      case Qt::Key_Asterisk:
        return VK_MULTIPLY;
      case Qt::Key_Plus:
        return VK_ADD;
      case Qt::Key_Minus:
        return VK_SUBTRACT;
      case Qt::Key_Period:
      case Qt::Key_Comma:
        return VK_DECIMAL;
      case Qt::Key_Slash:
        return VK_DIVIDE;
      default:
        break;
    }
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return Word(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return Word(VK_F1 + (key - Qt::Key_F1));
  static constexpr std::pair<int, Word> keys[] = {
      {Qt::Key_Backspace, VK_BACK},
      {Qt::Key_Tab, VK_TAB},
      {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN},
      {Qt::Key_Enter, VK_RETURN},
      {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL},
      {Qt::Key_Alt, VK_MENU},
      {Qt::Key_AltGr, VK_MENU},
      {Qt::Key_Pause, VK_PAUSE},
      {Qt::Key_CapsLock, VK_CAPITAL},
      {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Space, VK_SPACE},
      {Qt::Key_PageUp, VK_PRIOR},
      {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_End, VK_END},
      {Qt::Key_Home, VK_HOME},
      {Qt::Key_Left, VK_LEFT},
      {Qt::Key_Up, VK_UP},
      {Qt::Key_Right, VK_RIGHT},
      {Qt::Key_Down, VK_DOWN},
      {Qt::Key_Print, VK_SNAPSHOT},
      {Qt::Key_Insert, VK_INSERT},
      {Qt::Key_Delete, VK_DELETE},
      {Qt::Key_Meta, VK_LWIN},
      {Qt::Key_Menu, VK_APPS},
      {Qt::Key_NumLock, VK_NUMLOCK},
      {Qt::Key_ScrollLock, VK_SCROLL},
      // The symbols, by the US key that has them.
      {Qt::Key_Exclam, '1'},
      {Qt::Key_At, '2'},
      {Qt::Key_NumberSign, '3'},
      {Qt::Key_Dollar, '4'},
      {Qt::Key_Percent, '5'},
      {Qt::Key_AsciiCircum, '6'},
      {Qt::Key_Ampersand, '7'},
      {Qt::Key_Asterisk, '8'},
      {Qt::Key_ParenLeft, '9'},
      {Qt::Key_ParenRight, '0'},
      {Qt::Key_Semicolon, VK_OEM_1},
      {Qt::Key_Colon, VK_OEM_1},
      {Qt::Key_Equal, VK_OEM_PLUS},
      {Qt::Key_Plus, VK_OEM_PLUS},
      {Qt::Key_Comma, VK_OEM_COMMA},
      {Qt::Key_Less, VK_OEM_COMMA},
      {Qt::Key_Minus, VK_OEM_MINUS},
      {Qt::Key_Underscore, VK_OEM_MINUS},
      {Qt::Key_Period, VK_OEM_PERIOD},
      {Qt::Key_Greater, VK_OEM_PERIOD},
      {Qt::Key_Slash, VK_OEM_2},
      {Qt::Key_Question, VK_OEM_2},
      {Qt::Key_QuoteLeft, VK_OEM_3},
      {Qt::Key_AsciiTilde, VK_OEM_3},
      {Qt::Key_BracketLeft, VK_OEM_4},
      {Qt::Key_BraceLeft, VK_OEM_4},
      {Qt::Key_Backslash, VK_OEM_5},
      {Qt::Key_Bar, VK_OEM_5},
      {Qt::Key_BracketRight, VK_OEM_6},
      {Qt::Key_BraceRight, VK_OEM_6},
      {Qt::Key_Apostrophe, VK_OEM_7},
      {Qt::Key_QuoteDbl, VK_OEM_7},
      // The Hungarian letters, by their keys.
      {Qt::Key_Odiaeresis, VK_OEM_3},
      {Qt::Key_Udiaeresis, VK_OEM_2},
      {Qt::Key_Oacute, VK_OEM_PLUS},
      {0x150, VK_OEM_4},
      {Qt::Key_Uacute, VK_OEM_6},
      {Qt::Key_Eacute, VK_OEM_1},
      {Qt::Key_Aacute, VK_OEM_7},
      {0x170, VK_OEM_5},
      {Qt::Key_Iacute, VK_OEM_102},
  };
  for (const auto& [qt, vk] : keys)
    if (key == qt) return vk;
  // A key of some other layout: its character's code where that names no other key.
  return key > 0xFF && key < 0x10000 ? Word(key) : Word(0xFF);
}

}  // namespace forms::qt
