#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>

#include <forms/application.h>

#include "tests/support/platform_notes.h"
#include "tests/support/ui.h"

namespace {
forms::Application* application = nullptr;
}

forms::Application& ui::TheApplication() {
  return *application;
}

// Every test runs on Qt's offscreen platform, on a 1920 × 1080 screen, with the real
// application object; the platform's notes that it has no window manager are said once.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray(TEST_PLATFORM));
  testing::InitGoogleTest(&argc, argv);
  forms::Application app(argc, argv);
  application = &app;
  ui::SayPlatformNotesOnce();
  // With FORMS_TEST_INSPECT set, every form opens with the inspector beside it.
  std::optional<ui::InspectEveryForm> inspecting;
  if (!qEnvironmentVariableIsEmpty("FORMS_TEST_INSPECT")) inspecting.emplace();
  return RUN_ALL_TESTS();
}
