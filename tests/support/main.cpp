#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <forms/application.h>

// Every test runs on Qt's offscreen platform, with the real application object.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  testing::InitGoogleTest(&argc, argv);
  forms::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
