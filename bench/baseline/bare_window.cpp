// The baseline a window program's start-up is measured against: one bare Qt widget of the
// same client size (WIDTH HEIGHT; 688 x 453 without them), no layer. With "text" it also shows
// a line of text, measured before the window is shown, as a text field lays out its text when
// it is made: what every Qt window that does so pays for its fonts.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class Window : public QWidget {
 public:
  explicit Window(bool text) : text_(text) {
    if (text_) width_ = QFontMetrics(font()).horizontalAdvance(Text);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (text_) QPainter(this).drawText(8, 8, width_, 20, Qt::AlignLeft, Text);
  }

 private:
  static constexpr const char* Text = "Szöveg: 0123456789";
  bool text_;
  int width_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Window window(argc > 3 && std::strcmp(argv[3], "text") == 0);
  window.setWindowTitle("bare window");
  window.setGeometry(196, 130, argc > 2 ? std::atoi(argv[1]) : 688,
                     argc > 2 ? std::atoi(argv[2]) : 453);
  window.show();
  return app.exec();
}
