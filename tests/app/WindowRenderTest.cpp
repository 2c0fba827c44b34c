// End to end: the sandbox scene drawn in a real window, written to a PNG and
// read back. Needs a display; `make test` provides one through xvfb-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/AppSettings.h"
#include "app/WindowApp.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/render/Camera.h"
#include "kits/highlight/HighlightEffect.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SandboxScene.h"
#include "scenes/frontend/ScreenParts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/TempDir.h"

namespace {

using test::Picture;

void ExpectNear(eng::Vec3 actual, eng::Color expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.b, tolerance) << what;
}

using WindowRenderTest = test::WindowTest;

/// Pixels in the rectangle with every channel at or below the level.
int DarkPixels(const Picture& pic, const eng::ScreenRect& r, float level) {
  int n = 0;
  for (float y = r.min.y + 1; y < r.max.y - 1; ++y) {
    for (float x = r.min.x + 1; x < r.max.x - 1; ++x) {
      const eng::Vec3 c = pic.At({x, y, 0});
      n += c.x <= level && c.y <= level && c.z <= level;
    }
  }
  return n;
}

class WindowRenderDialectTest : public WindowRenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowRenderDialectTest, SandboxShowsSkyLitCubeLineSpriteAndWidgets) {
  ASSERT_TRUE(Open(scenes::kSandboxScene, GetParam()));
  EXPECT_EQ(app.Window().Description().rfind(GetParam() ? "OpenGL ES " : "OpenGL ", 0), 0u);
  const Picture pic = Render(3);
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  std::set<uint32_t> colours;
  for (size_t i = 0; i < pic.rgb.size(); i += 3 * 97) {
    colours.insert(uint32_t(pic.rgb[i]) << 16 | uint32_t(pic.rgb[i + 1]) << 8 | pic.rgb[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u) << "the picture is not blank";

  const eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const eng::Vec3 sky = pic.At({640, 700, 0});
  const eng::Color horizon = eng::Environment{}.skyHorizon;
  EXPECT_GT(sky.z - sky.x, horizon.b - horizon.r + 0.05f) << "the sky above the horizon turns blue";

  // The cube's front face (facing the camera, -Z) is lit by the sun at about half strength, red over all.
  const eng::Vec3 front = pic.At(camera->WorldToScreenPoint(scenes::kSandboxCubePosition - eng::Vec3(0, 0, 0.5f)));
  EXPECT_GT(front.x, 0.45f);
  EXPECT_LT(front.y, 0.25f);
  EXPECT_LT(front.z, 0.25f);
  const eng::Vec3 top = pic.At(camera->WorldToScreenPoint(scenes::kSandboxCubePosition + eng::Vec3(0, 0.5f, -0.1f)));
  EXPECT_GT(top.x + top.y + top.z, front.x + front.y + front.z) << "the top faces the sun more than the front";

  // The line's first segment, yellow to orange.
  const eng::Vec3 line = pic.At(camera->WorldToScreenPoint({-2, 0.05f, 1.5f}));
  EXPECT_GT(line.x, 0.9f);
  EXPECT_GT(line.y, 0.6f);
  EXPECT_LT(line.z, 0.3f);

  // The checker sprite: green upper left quarter, white lower left.
  ExpectNear(pic.At(camera->WorldToScreenPoint({-2.25f, 1.75f, 3})), {0.1f, 0.8f, 0.2f}, 0.05f, "sprite green");
  ExpectNear(pic.At(camera->WorldToScreenPoint({-2.25f, 1.25f, 3})), eng::Colors::White, 0.05f, "sprite white");

  // Widgets, drawn over the scene at their canvas positions (pixels at 1280 x 720).
  const eng::Vec2 panel = scenes::kSandboxPanelPosition;
  ExpectNear(pic.At({panel.x + 4, panel.y + 4, 0}), scenes::kSandboxPanelColor, 0.02f, "panel");
  ExpectNear(pic.At({panel.x + 16, panel.y + 16, 0}), {1, 0.6f, 0.2f}, 0.02f, "button");
  ExpectNear(pic.At({panel.x + 168 + 15, panel.y + 17 + 15, 0}), {0.1f, 0.7f, 0.2f}, 0.02f, "toggle's check, on");
  ExpectNear(pic.At({panel.x + 20, panel.y + 75, 0}), {0.3f, 0.8f, 1}, 0.02f, "slider fill left of the value");
  ExpectNear(pic.At({panel.x + 145, panel.y + 75, 0}), {0.3f, 0.3f, 0.35f}, 0.02f, "slider track right of it");
  const eng::ScreenRect label{{panel.x + 12, panel.y + 100}, {panel.x + 190, panel.y + 132}};
  int white = 0;
  for (float x = label.min.x; x < label.max.x; ++x) {
    for (float y = label.min.y; y < label.max.y; ++y) white += pic.At({x, y, 0}).x > 0.9f;
  }
  EXPECT_GT(white, 150) << "the title's glyphs";
}

INSTANTIATE_TEST_SUITE_P(Dialects, WindowRenderDialectTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GlslEs300" : "Glsl330Core"; });

TEST_F(WindowRenderTest, TypingIntoTheFocusedFieldShowsTextAndCaret) {
  ASSERT_TRUE(Open(scenes::kSandboxScene));
  Render(2);
  auto* ui = app.World().GetSystem<eng::UiSystem>();
  auto* field = ui->FindWidget<eng::InputField>("NameField");
  ASSERT_NE(field, nullptr);
  const eng::ScreenRect box = eng::UiRect::ScreenRectOf(*field->gameObject());
  const Picture before = Render(1);
  EXPECT_EQ(DarkPixels(before, box, 0.3f), 0) << "only the grey placeholder";

  auto* input = app.World().GetSystem<eng::InputSystem>();
  input->SetPointerPosition(box.center());
  input->SetMouseButton(0, true);
  input->SetMouseButton(0, false);
  Render(2);
  ASSERT_TRUE(field->isFocused());
  input->AddText("Ann");
  const Picture after = Render(2);
  EXPECT_EQ(field->text(), "Ann");
  EXPECT_GT(DarkPixels(after, box, 0.3f), 40) << "dark glyphs and the caret";
}

}  // namespace

namespace {

TEST_F(WindowRenderTest, RunWindowedWritesSettingsAndTheLastFrame) {
  app::AppOptions options;
  options.frames = 3;
  options.dataDir = dir.path().string();
  options.screenshot = (dir.path() / "last.png").string();
  ASSERT_EQ(app::RunWindowed(options), 0);
  const Picture pic = Picture::Load(options.screenshot);
  EXPECT_EQ(pic.width, 1280);
  EXPECT_EQ(pic.height, 720);
  ExpectNear(pic.At({640, 700, 0}), scenes::frontend::kBackdrop, 0.02f, "the splash screen's backdrop");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / app::AppSettings::kFileName)) << "written on first run";
}

float Brightness(eng::Vec3 c) { return (c.x + c.y + c.z) / 3; }

TEST_F(WindowRenderTest, ShadowsAndTheHighlightRimFollowTheirSettings) {
  ASSERT_TRUE(Open(scenes::kSandboxScene));
  const eng::Camera* camera = eng::Camera::main();
  // Left of the cube and behind its front face: in its shadow (over 20 cm from its soft edge), and
  // seen by the camera.
  const eng::Vec3 shaded = camera->WorldToScreenPoint({-0.7f, 0, 3.4f});
  const eng::Vec3 open = camera->WorldToScreenPoint({-3, 0, 3});
  // Just outside the cube's right edge (the shadow falls to the left), where the outline goes.
  const eng::Vec3 edge =
      camera->WorldToScreenPoint(scenes::kSandboxCubePosition + eng::Vec3(0.5f, 0, -0.5f)) + eng::Vec3(2, 0, 0);
  struct Case {
    int quality;
    bool shadows;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    eng::QualitySettings::SetQualityLevel(c.quality);
    const Picture pic = Render(2);
    const float ratio = Brightness(pic.At(shaded)) / Brightness(pic.At(open));
    if (c.shadows) {
      EXPECT_LT(ratio, 0.8f) << "quality " << c.quality;
    } else {
      EXPECT_NEAR(ratio, 1, 0.05f) << "quality " << c.quality;
    }
  }
  const eng::Vec3 plain = Render(1).At(edge);
  auto* cube = app.World().FindObject("Cube");
  ASSERT_NE(cube, nullptr);
  auto* effect = cube->AddComponent<kit::HighlightEffect>();
  effect->outlineColor = {1, 1, 0, 1};
  effect->highlighted = true;
  effect->target = cube;
  const eng::Vec3 outlined = Render(1).At(edge);
  ExpectNear(plain, {0.64f, 0.67f, 0.66f}, 0.1f, "grey ground there before");
  ExpectNear(outlined, {1, 1, 0}, 0.2f, "the yellow outline around the cube");
}

/// Pixels of columns [x0, x1) where two pictures differ by more than a few levels in some channel.
int DifferingPixels(const Picture& a, const Picture& b, int x0, int x1) {
  int n = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 3;
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])) > 4) {
          ++n;
          break;
        }
      }
    }
  }
  return n;
}

// Each camera's view reaches every program its meshes draw with: two cameras from different
// spots, each on a half of the window, draw what each draws alone.
TEST_F(WindowRenderTest, SideBySideCamerasEachDrawTheirOwnView) {
  ASSERT_TRUE(Open(scenes::kSandboxScene));
  eng::QualitySettings::SetQualityLevel(2);
  eng::Camera* left = eng::Camera::main();
  ASSERT_NE(left, nullptr);
  auto* other = app.World().CreateObject("Right camera");
  other->transform()->SetPosition(left->transform()->position() + eng::Vec3(-1.5f, 0.5f, 0));
  other->transform()->SetRotation(left->transform()->rotation());
  eng::Camera* right = other->AddComponent<eng::Camera>();
  right->farClipPlane = left->farClipPlane;
  right->depth = left->depth + 1;
  left->rect = {0, 0, 0.5f, 1};
  right->rect = {0.5f, 0, 0.5f, 1};
  const Picture both = Render(2);
  right->SetEnabled(false);
  const Picture leftAlone = Render(2);
  right->SetEnabled(true);
  left->SetEnabled(false);
  const Picture rightAlone = Render(2);
  const int half = both.width / 2, pixels = half * both.height;
  EXPECT_LT(DifferingPixels(both, leftAlone, 0, half), pixels / 100);
  EXPECT_LT(DifferingPixels(both, rightAlone, half, both.width), pixels / 100);
  // And each half shows the red cube where its camera sees it.
  const eng::Vec3 front = scenes::kSandboxCubePosition - eng::Vec3(0, 0, 0.5f);
  for (const eng::Camera* camera : {left, right}) {
    const eng::Vec3 seen = both.At(camera->WorldToScreenPoint(front));
    EXPECT_GT(seen.x, 0.45f);
    EXPECT_LT(seen.y, 0.25f);
  }
}

}  // namespace
