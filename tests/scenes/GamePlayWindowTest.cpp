// The gameplay scene drawn in a real window, written to a PNG and read back.
// Needs a display; `make test` provides one through xvfb-run.
#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/Data.h"
#include "kits/minimap/Minimap.h"
#include "kits/services/LocalConsentService.h"
#include "tests/app/WindowTest.h"
#include "tests/support/TestLog.h"

namespace {

using test::Picture;

class GamePlayWindowTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    Vesk::Data::SaveData("TutorailOnce", 5);  // no first-run task panel over the view
    // Nor the consent dialog or a banner: a player who declined the ads.
    eng::AtomicFile::Write(eng::DataFolder::Path() / kit::LocalConsentService::kFileName, R"({"answer": "declined"})");
    test::TestLog::ExpectError("Cannot initialize Google Mobile Ads SDK. Consent not obtained.");
  }
  eng::Vec2 OnScreen(eng::Vec3 world) const { return eng::Vec2(eng::Camera::main()->WorldToScreenPoint(world)); }
  eng::Vec2 WidgetCentre(const char* name) {
    return eng::UiRect::ScreenRectOf(*app.World().FindObject(name)).center();
  }

};

TEST_F(GamePlayWindowTest, StartViewShowsTheShopAcrossTheStreetTheHudAndTheTouchControls) {
  ASSERT_TRUE(Open(Vesk::Data::SceneGamePlay.c_str()));
  const Picture pic = Render(20);
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  const eng::Vec3 sky = pic.At({640, 712});
  EXPECT_GT(sky.z, sky.x + 0.15f) << "blue sky above the shop";
  const eng::Vec3 hydrant = pic.At(OnScreen({-8.5f, 0.5f, -14.3f}));
  EXPECT_GT(hydrant.x, 0.5f);
  EXPECT_LT(hydrant.y, 0.25f) << "the red hydrant on the sidewalk";
  const eng::Vec3 door = pic.At(OnScreen({5.3f, 1.6f, -12.05f}));
  EXPECT_GT(door.x, door.y);
  EXPECT_GT(door.y, door.z) << "the brown street door";

  const eng::Vec3 coin = pic.At(WidgetCentre("CoinIcon"));
  EXPECT_GT(coin.x, 0.7f);
  EXPECT_GT(coin.x, coin.z + 0.4f);
  EXPECT_LT(coin.z, 0.4f) << "the coin icon";
  const eng::Vec3 knob = pic.At(WidgetCentre("Knob"));
  EXPECT_GT(knob.x, 0.6f) << "the joystick's knob over the street";

  // The shop's block on the minimap, in its own colour.
  const auto* map = app.World().FindObject("Map")->GetComponent<kit::Minimap>();
  const eng::ScreenRect rect = eng::UiRect::ScreenRectOf(*map->gameObject());
  const eng::Vec2 texel = map->WorldToMap({-0.5f, 0, -7}) / float(map->resolution);
  const eng::Vec3 shop = pic.At(rect.min + texel * rect.size());
  EXPECT_GT(shop.x, 0.7f);
  EXPECT_LT(shop.z, 0.45f) << "the shop on the minimap";
}

}  // namespace
