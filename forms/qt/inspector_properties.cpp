/*
 * Turns any component into the inspector's rows. The Names tables give the unit names of each kind
 * and colour. ToVariant and FromVariant carry values between a property's type and QVariant.
 * Inspect and Refers wrap one property in get and set closures that hold the property by
 * reference, so a row can be used only while its component lives. PropertiesOf chooses rows by
 * dynamic_cast: the component's own class first, then the rows of TControl and TWinControl.
 * EventsOf does the same for events.
 */
#include "forms/qt/inspector_properties.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <type_traits>
#include <utility>

#include "forms/bitmap.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/panel.h"
#include "forms/qt/event_log.h"
#include "forms/shape.h"
#include "forms/speedbutton.h"
#include "forms/timer.h"

namespace forms::qt {

namespace {

// The names of a kind's values, as a unit writes them.
template <class T>
struct Names;
// The kinds name only the values listed: ToVariant shows any other value as a $ number, and
// FromVariant refuses any text but these names.
template <>
struct Names<TAlign> {
  static constexpr std::pair<TAlign, const char*> all[] = {{alNone, "alNone"},
                                                           {alClient, "alClient"}};
};
template <>
struct Names<TListBoxStyle> {
  static constexpr std::pair<TListBoxStyle, const char*> all[] = {
      {lbStandard, "lbStandard"}, {lbOwnerDrawFixed, "lbOwnerDrawFixed"}};
};
template <>
struct Names<TShapeType> {
  static constexpr std::pair<TShapeType, const char*> all[] = {{stRectangle, "stRectangle"},
                                                               {stCircle, "stCircle"}};
};
template <>
struct Names<TPenMode> {
  static constexpr std::pair<TPenMode, const char*> all[] = {{pmCopy, "pmCopy"},
                                                             {pmNotXor, "pmNotXor"}};
};
// Colours are numbers with names: those of colors.h, any other as $00BBGGRR.
template <>
struct Names<TColor> {
  static constexpr std::pair<TColor, const char*> all[] = {{clBlack, "clBlack"},
                                                           {clMaroon, "clMaroon"},
                                                           {clGreen, "clGreen"},
                                                           {clOlive, "clOlive"},
                                                           {clNavy, "clNavy"},
                                                           {clPurple, "clPurple"},
                                                           {clTeal, "clTeal"},
                                                           {clGray, "clGray"},
                                                           {clSilver, "clSilver"},
                                                           {clRed, "clRed"},
                                                           {clLime, "clLime"},
                                                           {clYellow, "clYellow"},
                                                           {clBlue, "clBlue"},
                                                           {clFuchsia, "clFuchsia"},
                                                           {clAqua, "clAqua"},
                                                           {clWhite, "clWhite"},
                                                           {clBtnFace, "clBtnFace"},
                                                           {clWindow, "clWindow"},
                                                           {clWindowText, "clWindowText"},
                                                           {clHighlight, "clHighlight"},
                                                           {clHighlightText, "clHighlightText"},
                                                           {clBtnText, "clBtnText"}};
};

// Joins a kind's names for a refusal message, e.g. "alNone, alClient" for TAlign; the empty check
// keeps the comma off the first name.
template <class T>
std::string NameList() {
  std::string list;
  for (const auto& [value, name] : Names<T>::all)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

QVariant ToVariant(int value) {
  return value;
}
QVariant ToVariant(bool value) {
  return value;
}
QVariant ToVariant(const std::string& value) {
  return QString::fromStdString(value);
}
// Only types with a Names table take this overload, so int, bool and std::string keep the plain
// ones above.
template <class T>
requires requires {
  Names<T>::all;
}
QVariant ToVariant(T value) {
  for (const auto& [known, name] : Names<T>::all)
    if (known == value) return QString(name);
  // A value with no name comes out as $ and eight upper-case hex digits, e.g. 0x00abcdef gives
  // "$00ABCDEF".
  return QString("$%1").arg(qulonglong(value), 8, 16, QChar('0')).toUpper();
}

// Parses text the way get shows it. Kind and colour names must match exactly after trimming, so
// case counts. A failure throws Exception, which the caller reports as a refusal, rather than
// setting a value.
template <class T>
T FromVariant(const QVariant& value) {
  if constexpr (std::is_same_v<T, int>) {
    bool ok = false;
    // "12x" or an empty text fails here and throws "'12x' is not a whole number"; bool never
    // fails, since any text converts.
    const int number = value.toInt(&ok);
    if (!ok)
      throw Exception(QCoreApplication::translate("forms", "'%1' is not a whole number")
                          .arg(value.toString())
                          .toStdString());
    return number;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.toBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.toString().toStdString();
  } else {
    const std::string text = value.toString().trimmed().toStdString();
    for (const auto& [known, name] : Names<T>::all)
      if (text == name) return known;
    if constexpr (std::is_same_v<T, TColor>) {
      // A colour by its number, as $00BBGGRR or in decimal.
      bool ok = false;
      const QString digits = QString::fromStdString(text);
      const qulonglong number =
          digits.startsWith('$') ? digits.mid(1).toULongLong(&ok, 16) : digits.toULongLong(&ok);
      // The bound keeps the number within 32 bits: "$100000000" parses but is refused below.
      if (ok && number <= 0xFFFFFFFFu) return TColor(number);
    }
    throw Exception(QCoreApplication::translate("forms", "'%1' is none of %2")
                        .arg(QString::fromStdString(text), QString::fromStdString(NameList<T>()))
                        .toStdString());
  }
}

// A property read and set as the unit does, under its name with the prefix of the object it
// belongs to (Font.Height).
template <Literal N, class T, class O>
InspectedProperty Inspect(Property<N, T, O>& property, const std::string& prefix = {}) {
  // The name is the prefix plus the unit's name, e.g. "Font." and "Height" give "Font.Height".
  // Assigning through the property runs its setter, so whatever that setter throws reaches the
  // caller of set.
  return {prefix + N.text, [&property] { return ToVariant(property()); },
          [&property](const QVariant& value) { property = FromVariant<T>(value); }};
}

template <Literal N, class T, class O>
InspectedProperty Inspect(ReadOnlyProperty<N, T, O>& property, const std::string& prefix = {}) {
  // No setter, so the row is read-only.
  return {prefix + N.text, [&property] { return ToVariant(property()); }, nullptr};
}

// A reference to another component, shown by the name the log gives it; set in the unit only.
template <Literal N, class T, class O>
requires std::is_pointer_v<T> InspectedProperty Refers(Property<N, T, O>& property, EventLog& log) {
  // Shows the target under its log name, or an empty text when the pointer is null; it cannot be
  // set from the inspector.
  return {N.text,
          [&property, &log] {
            const T target = property();
            return target ? QString::fromStdString(log.NameOf(*target)) : QString();
          },
          nullptr};
}

template <Literal N, class E>
InspectedEvent Inspect(EventProperty<N, E>& event) {
  return {N.text, [&event]() -> std::string {
            // An unbound event shows nothing. A bound one with no HandlerName shows "(unnamed)".
            if (!event) return {};
            return event.HandlerName() ? event.HandlerName() : "(unnamed)";
          }};
}

}  // namespace

std::vector<InspectedProperty> PropertiesOf(TComponent& component, EventLog& log) {
  // Every component starts with its Name row, which is read-only.
  std::vector<InspectedProperty> rows{
      {"Name", [&component] { return QString::fromStdString(component.Name); }, nullptr}};
  auto add = [&rows](InspectedProperty row) { rows.push_back(std::move(row)); };

  // The class's own first: what a learner looks for (Caption, Text, Interval) comes at the top.
  if (auto* c = dynamic_cast<TForm*>(&component)) {
    // The class checks form an else-if chain, so only the first class that matches adds its own
    // rows: a class derived from one earlier in the chain gets that earlier class's rows.
    add(Inspect(c->Caption));
    add(Inspect(c->ClientWidth));
    add(Inspect(c->ClientHeight));
  } else if (auto* c = dynamic_cast<TButton*>(&component)) {
    add(Inspect(c->Caption));
  } else if (auto* c = dynamic_cast<TPanel*>(&component)) {
    add(Inspect(c->Caption));
  } else if (auto* c = dynamic_cast<TEdit*>(&component)) {
    add(Inspect(c->Text));
  } else if (auto* c = dynamic_cast<TLabel*>(&component)) {
    add(Inspect(c->Caption));
    add(Inspect(c->AutoSize));
    add(Refers(c->FocusControl, log));
  } else if (auto* c = dynamic_cast<TListBox*>(&component)) {
    add(Inspect(c->ItemIndex));
    // Items.Count belongs to the list's Items object, so it takes that object's prefix.
    add(Inspect(c->Items->Count, "Items."));
    add(Inspect(c->SelCount));
    add(Inspect(c->ItemHeight));
    add(Inspect(c->Sorted));
    add(Inspect(c->MultiSelect));
    add(Inspect(c->Style));
  } else if (auto* c = dynamic_cast<TSpeedButton*>(&component)) {
    add(Inspect(c->Down));
    add(Inspect(c->GroupIndex));
    add(Inspect(c->Hint));
    add(Refers(c->Glyph, log));
  } else if (auto* c = dynamic_cast<TShape*>(&component)) {
    add(Inspect(c->Shape));
    add(Inspect(c->Brush->Color, "Brush."));
    add(Inspect(c->Pen->Color, "Pen."));
    add(Inspect(c->Pen->Width, "Pen."));
    add(Inspect(c->Pen->Mode, "Pen."));
  } else if (auto* c = dynamic_cast<TImage*>(&component)) {
    add(Refers(c->Picture, log));
  } else if (auto* c = dynamic_cast<TTimer*>(&component)) {
    add(Inspect(c->Interval));
    add(Inspect(c->Enabled));
  } else if (auto* c = dynamic_cast<TBitmap*>(&component)) {
    add(Inspect(c->Width));
    add(Inspect(c->Height));
  }

  // These are independent checks, so a control gets both its own rows above and these shared ones
  // after them.
  if (auto* c = dynamic_cast<TControl*>(&component)) {
    add(Inspect(c->Left));
    add(Inspect(c->Top));
    add(Inspect(c->Width));
    add(Inspect(c->Height));
    add(Inspect(c->Visible));
    add(Inspect(c->Enabled));
    add(Inspect(c->Color));
    add(Inspect(c->Font->Name, "Font."));
    add(Inspect(c->Font->Height, "Font."));
    add(Inspect(c->Font->Color, "Font."));
    add(Inspect(c->Align));
    add(Inspect(c->MouseCapture));
    add(Refers(c->Parent, log));
  }
  // Windowed controls add their tab rows after the TControl rows.
  if (auto* c = dynamic_cast<TWinControl*>(&component)) {
    add(Inspect(c->TabOrder));
    add(Inspect(c->TabStop));
  }
  return rows;
}

std::vector<InspectedEvent> EventsOf(TComponent& component) {
  std::vector<InspectedEvent> rows;
  // Each check stands alone, so a component collects the events of every class it matches, e.g.
  // OnTimer for a timer and, if it is also a TControl, the click and mouse events too.
  if (auto* c = dynamic_cast<TForm*>(&component)) rows.push_back(Inspect(c->OnCreate));
  if (auto* c = dynamic_cast<TTimer*>(&component)) rows.push_back(Inspect(c->OnTimer));
  if (auto* c = dynamic_cast<TEdit*>(&component)) rows.push_back(Inspect(c->OnChange));
  if (auto* c = dynamic_cast<TListBox*>(&component)) rows.push_back(Inspect(c->OnDrawItem));
  if (auto* c = dynamic_cast<TControl*>(&component)) {
    rows.push_back(Inspect(c->OnClick));
    rows.push_back(Inspect(c->OnMouseDown));
    rows.push_back(Inspect(c->OnMouseMove));
    rows.push_back(Inspect(c->OnMouseUp));
  }
  if (auto* c = dynamic_cast<TWinControl*>(&component)) {
    rows.push_back(Inspect(c->OnEnter));
    rows.push_back(Inspect(c->OnExit));
    rows.push_back(Inspect(c->OnKeyDown));
  }
  return rows;
}

}  // namespace forms::qt
