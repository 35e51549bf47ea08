// The baseline a window program's start-up is measured against: one bare Qt widget of the
// same client size (given as WIDTH HEIGHT; 688 x 453 without them), no layer.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("bare window");
  window.setGeometry(196, 130, argc > 2 ? std::atoi(argv[1]) : 688,
                     argc > 2 ? std::atoi(argv[2]) : 453);
  window.show();
  return app.exec();
}
