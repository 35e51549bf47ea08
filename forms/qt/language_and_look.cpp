#include "forms/qt/language_and_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

#include <cstring>

namespace forms::qt {

namespace {

// Qt's catalogue for the user's language, less the texts that would change what the programs
// show: the one button of their boxes, in every theme's wording, and the layout direction that
// a right-to-left language would turn their designed windows round with.
class QtTexts final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    if (!std::strcmp(source, "OK") || !std::strcmp(source, "&OK") ||
        !std::strcmp(source, "QT_LAYOUT_DIRECTION"))
      return {};
    return QTranslator::translate(context, source, disambiguation, n);
  }
};

// Light grey faces, white fields and black text, whatever the desktop's colours: the system
// colours of the programs' windows (clBtnFace, clWindow, clHighlight, ...) are these.
QPalette OwnPalette() {
  struct Role {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
  };
  static constexpr Role roles[] = {
      {QPalette::WindowText, 0xff000000, 0xffbebebe},
      {QPalette::Button, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff},
      {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
      {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xffbebebe},
      {QPalette::BrightText, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xffbebebe},
      {QPalette::Base, 0xffffffff, 0xffefefef},
      {QPalette::Window, 0xffefefef, 0xffefefef},
      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
      {QPalette::Highlight, 0xff308cc6, 0xff919191},
      {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff},
      {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
      {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000},
      {QPalette::PlaceholderText, 0x80000000, 0x80000000},
  };
  QPalette palette;
  for (const Role& r : roles) {
    palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
    palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
    palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
  }
  return palette;
}

// The layer's catalogue for the user's language, read once from the program's resources.
QTranslator& LayerTexts() {
  static QTranslator* texts = [] {
    auto* t = new QTranslator;
    if (!t->load(QLocale(), "forms", "_", ":/forms/texts")) {
      delete t;
      t = new QTranslator;
    }
    return t;
  }();
  return *texts;
}

}  // namespace

QString LayerText(const char* source) {
  const QString text = LayerTexts().translate("forms", source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString LayerLanguage() {
  const QString language = LayerTexts().language();
  return language.isEmpty() ? QStringLiteral("en") : language.section('_', 0, 0);
}

void SetLanguageAndLook() {
  QCoreApplication::installTranslator(&LayerTexts());
  auto* texts = new QtTexts(QCoreApplication::instance());
  if (texts->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(texts);
  else
    delete texts;

  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(OwnPalette());
}

}  // namespace forms::qt
