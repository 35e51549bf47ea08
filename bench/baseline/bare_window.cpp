// The baseline a window program's start-up is measured against: one bare Qt widget of the
// same client size, no layer.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("bare window");
  window.setGeometry(196, 130, 688, 453);
  window.show();
  return app.exec();
}
