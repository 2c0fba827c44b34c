#pragma once
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/WindowApp.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/TempDir.h"

namespace test {

/// A PNG written by a window test, read back as RGB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  /// Pixel at screen point (origin bottom left, as the engine's screen points).
  eng::Vec3 At(eng::Vec3 screen) const {
    const int x = int(screen.x), y = height - 1 - int(screen.y);
    const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  eng::Vec3 At(eng::Vec2 screen) const { return At(eng::Vec3(screen, 0)); }

  /// Empty when the file cannot be read.
  static Picture Load(const std::filesystem::path& file) {
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 3);
    if (data) pic.rgb.assign(data, data + size_t(pic.width) * size_t(pic.height) * 3);
    stbi_image_free(data);
    return pic;
  }
};

/// A real window with its own data folder; skipped without a display (`make test` runs under xvfb-run).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      GTEST_SKIP() << "no display: run under xvfb-run (make test does)";
    }
    eng::DataFolder::SetOverride(dir.path());
    eng::Prefs::Store().Open(dir.path() / eng::Prefs::kFileName);
  }
  void TearDown() override {
    eng::QualitySettings::SetQualityLevel(2);
    eng::DataFolder::ClearOverride();
  }

  /// Opens the window on the scene.
  bool Open(const char* scene, bool openGlEs = false) {
    app::WindowConfig config;
    config.vsync = false;
    config.openGlEs = openGlEs;
    if (!app.Open(config)) return false;
    return app.World().LoadScene(scene);
  }
  /// Runs a few frames and returns the last one as written to disk.
  Picture Render(int frames) {
    const auto file = dir.path() / "frame.png";
    for (int i = 0; i < frames; ++i) {
      app.Frame(1.0f / 60);
      if (i == frames - 1) {
        EXPECT_TRUE(app.Screenshot(file.string()));
      }
      app.Present();
    }
    return Picture::Load(file);
  }

  TempDir dir;
  app::WindowApp app;
};

}  // namespace test
