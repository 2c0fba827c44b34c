// The interface as the game's scenes build it, at the window sizes the game supports: what a
// full-screen ad's close button may cover, markers under the HUD, and barber mode's hints.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/StoreSystem/E_Commerce.h"
#include "kits/services/HouseAdPanel.h"
#include "tests/support/SceneTest.h"

namespace {

using Vesk::Data;

// Loads the menu and gameplay scenes, puts the interface into chosen states by switching objects
// on directly, and checks the rectangles, hierarchy and pictures that result. The close-button
// test goes through ExpectCloseClear, which opens an ad, reads its close button's rectangle at
// each size in this table and hands it to ControlsUnder, which searches the current draw list.
// States built up in a test carry over to its later checks, so the order of the SetActive calls
// matters. The table holds one 4:3 size and two 16:9 sizes, so both a change of shape and a change
// of scale are covered.
constexpr eng::Vec2 kScreens[] = {{800, 600}, {1280, 720}, {1920, 1080}};

class InterfaceLayoutTest : public test::SceneTest {
 protected:
  eng::UiSystem& Widgets() { return *world->GetSystem<eng::UiSystem>(); }
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: spans
  // 0..10 and 10..20 fail on 10 < 10.
  static bool Overlap(const eng::ScreenRect& a, const eng::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  /// Names of the interactable widgets drawn now whose rectangle meets the rectangle.
  std::vector<std::string> ControlsUnder(const eng::ScreenRect& r, const eng::SceneObject* except) {
    std::vector<std::string> found;
    // Works from the draw list, so a control that is switched off is not reported. A caller must
    // activate whatever it wants checked, or the check passes without having looked at it.
    for (const eng::UiDrawItem& item : Widgets().BuildDrawList()) {
      const eng::SceneObject* o = item.object.Get();
      if (!o) continue;
      // Walks from the widget up to the root, so excluding an object also excludes everything
      // beneath it. With a null exception nothing is left out.
      for (const eng::Transform* t = o->transform(); t; t = t->parent()) {
        if (t->gameObject() == except) o = nullptr;
      }
      if (!o) continue;
      auto* w = o->GetComponent<eng::Selectable>();
      if (w && w->isActiveAndEnabled() && w->IsInteractable() && Overlap(w->screenRect(), r)) found.push_back(o->name);
    }
    return found;
  }
  /// For each screen size: no control of the scene as it is lies under a full-screen ad's close button.
  void ExpectCloseClear(const char* what) {
    // One panel serves all the sizes. It gets a frame before its button is looked up, and another
    // after closing, before the caller goes on to its next state.
    kit::HouseAdPanel* ad = kit::HouseAdPanel::Open(kit::AdFormat::Rewarded, 5, {}, {});
    world->RunFrames(1);
    for (eng::Vec2 screen : kScreens) {
      SCOPED_TRACE(std::string(what) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
      eng::UiScreen::SetSize(screen);
      const auto* close = Widgets().FindWidget("HouseAdClose");
      ASSERT_NE(close, nullptr);
      const eng::ScreenRect r = eng::UiRect::ScreenRectOf(*close);
      // The rectangle has already been copied into r, so the ad can be hidden here. Otherwise its
      // own close button would be drawn and reported as lying under itself. It is shown again for
      // the next size, where FindWidget looks the button up anew.
      ad->gameObject()->SetActive(false);
      EXPECT_EQ(ControlsUnder(r, nullptr), std::vector<std::string>{});
      ad->gameObject()->SetActive(true);
    }
    ad->Close();
    world->RunFrames(1);
  }
};

TEST_F(InterfaceLayoutTest, AFullScreenAdsCloseButtonCoversNoControlOfAnyScreenBelowIt) {
  ASSERT_TRUE(world->LoadScene(Data::SceneMainMenu));
  world->RunFrames(2);
  Widgets().PressWidget("CloseProfileButton");
  ExpectCloseClear("menu");

  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(3);
  Vesk::UiManager& hud = *Vesk::GameManager::instance->UI.Get();
  ASSERT_TRUE(hud.toolBTN);
  // Switched on by hand so that these controls are in the draw list together, whatever the game
  // state at the start would show.
  hud.phoneAlert->gameObject()->SetActive(true);
  hud.actionButton->gameObject()->SetActive(true);
  hud.trashBinBTN->gameObject()->SetActive(true);
  ExpectCloseClear("walking");
  // Barber mode's controls, all at once.
  hud.hairTypeBar->SetActive(true);
  for (auto& b : hud.hairTypeBTN) b->gameObject()->SetActive(true);
  hud.zoomSlider->gameObject()->SetActive(true);
  hud.inventryBar->SetActive(true);
  hud.toolBTN->SetActive(true);
  ExpectCloseClear("barber mode");
  hud.pausePanel->SetActive(true);
  ExpectCloseClear("paused");
  // The pause panel goes off before the store is checked, while the barber controls switched on
  // above stay on.
  hud.pausePanel->SetActive(false);
  eng::SceneObject* store = nullptr;
  // Looks for the canvas by name among the root objects of the loaded scenes. The pointer stays
  // null when no root matches, and the assertion below stops the test before it is used.
  for (const eng::Scene* scene : world->LoadedScenes()) {
    for (eng::SceneObject* o : world->RootObjects(scene->id)) {
      if (o->name == "ComputerCanvas") store = o;
    }
  }
  ASSERT_NE(store, nullptr);
  store->SetActive(true);
  ExpectCloseClear("store");
}

// Checks the hierarchy rather than pixels: the indicator sits in "Markers", which must be child 0
// of "HUD". A widget inserted before "Markers" would be drawn beneath the markers and fail the
// last expectation.
TEST_F(InterfaceLayoutTest, MarkersDrawUnderEveryWidgetOfTheHud) {
  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(2);
  eng::SceneObject* markers = world->FindObject("OffscreenIndicator");
  ASSERT_NE(markers, nullptr);
  EXPECT_EQ(markers->transform()->parent()->gameObject()->name, "Markers");
  eng::Transform* hud = markers->transform()->parent()->parent();
  EXPECT_EQ(hud->gameObject()->name, "HUD");
  EXPECT_EQ(hud->GetChild(0), markers->transform()->parent()) << "the HUD's first child draws first";
}

TEST_F(InterfaceLayoutTest, BarberModeShowsTheToolKeyMarksTheChosenToolAndHidesTheCrosshair) {
  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(2);
  Vesk::GameManager& game = *Vesk::GameManager::instance.Get();
  Vesk::UiManager& hud = *game.UI.Get();
  eng::Transform* hint = hud.toolBTN->transform()->Find("KeyHint");
  ASSERT_NE(hint, nullptr);
  // The key hint is expected only where there is no touch input, so the expected value follows the
  // machine running the test.
  EXPECT_EQ(hint->gameObject()->activeSelf(), !eng::Input::touchSupported());
  EXPECT_EQ(hint->Find("Key")->gameObject()->GetComponent<eng::Text>()->text, "F");

  // The flag is set directly, without entering the mode through play. The crosshair is read after
  // a frame has run, and again after the flag is cleared, which shows that it comes back.
  game.player->beingBarber = true;
  hud.inventryBar->SetActive(true);
  Data::SaveData("Tools1", 0);  // the scissors, bought
  hud.InventryFunc(2);
  world->RunFrames(1);
  EXPECT_FALSE(hud.crossHair->enabled());
  eng::SceneObject* mark = hud.inventryBar->transform()->Find("ToolSelected")->gameObject();
  ASSERT_TRUE(mark->activeInHierarchy());
  const eng::ScreenRect m = eng::UiRect::ScreenRectOf(*mark);
  // The mark must contain the centre of button 2, the index passed to InventryFunc, and not that
  // of its neighbour, so a mark stretched over the whole bar would fail.
  EXPECT_TRUE(m.Contains(hud.inventrysBTN[2]->screenRect().center()));
  EXPECT_FALSE(m.Contains(hud.inventrysBTN[1]->screenRect().center()));
  game.player->beingBarber = false;
  world->RunFrames(1);
  EXPECT_TRUE(hud.crossHair->enabled());
}

TEST_F(InterfaceLayoutTest, EveryStoreRowShowsAPictureOfItsOwnGood) {
  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(2);
  E_Commerce& store = *world->FindObject("ComputerStore")->GetComponent<E_Commerce>();
  // Declared outside the loop over item types, so a sprite shared by rows of two different types
  // is caught as well as a repeat within one type.
  std::set<const eng::Sprite*> seen;
  for (int k = 0; k < 4; ++k) {
    store.SelectItemType(ItemTypes(k));
    // An empty list would let the row loop pass without checking anything.
    ASSERT_FALSE(store.subItemBundle.empty());
    for (const auto& row : store.subItemBundle) {
      SCOPED_TRACE(row->gameObject()->name);
      const eng::Image* picture = row->itemImage.Get();
      ASSERT_NE(picture, nullptr);
      ASSERT_TRUE(picture->sprite && picture->sprite->texture);
      EXPECT_NE(picture->sprite, store.emptySprite);
      EXPECT_TRUE(seen.insert(picture->sprite.get()).second) << "a picture shown for two goods";
    }
  }
  // A piece of furniture is drawn from its own model: its picture is not the backdrop alone.
  const eng::Texture& chair = *store.items[size_t(ItemTypes::Furniture)].subItems[0].subItemSprite->texture;
  // Compares a pixel just inside a corner with the middle one. The channel differences are summed,
  // so 0.2 + 0.1 + 0.1 = 0.4 passes, while a uniform picture gives 0.
  const eng::Color corner = chair.GetPixel(2, chair.height() - 3), middle = chair.GetPixel(chair.width() / 2, chair.height() / 2);
  EXPECT_GT(std::abs(corner.r - middle.r) + std::abs(corner.g - middle.g) + std::abs(corner.b - middle.b), 0.3f);
}

TEST_F(InterfaceLayoutTest, TheMediumRectangleTakesTheSameShareOfEveryScreenAsTheHud) {
  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(2);
  Vesk::UiManager& hud = *Vesk::GameManager::instance->UI.Get();
  hud.pausePanel->SetActive(true);  // the medium rectangle shows while the game is paused
  world->RunSeconds(2);
  const eng::SceneObject* mrec = Widgets().FindWidget("MrecAd");
  ASSERT_NE(mrec, nullptr);
  ASSERT_TRUE(mrec->activeInHierarchy());
  // Sets the screen size as a side effect, then returns the part of the screen's area the widget
  // covers at that size.
  auto share = [](const eng::SceneObject& o, eng::Vec2 screen) {
    eng::UiScreen::SetSize(screen);
    const eng::Vec2 size = eng::UiRect::ScreenRectOf(o).size();
    return size.x * size.y / (screen.x * screen.y);
  };
  const eng::SceneObject& coins = *hud.coinBar.Get();
  // The ratio of ad to coin bar at 1280x720 is the yardstick. It stays constant at other sizes
  // only if both scale alike.
  const float reference = share(*mrec, {1280, 720}) / share(coins, {1280, 720});
  for (eng::Vec2 screen : {eng::Vec2{800, 600}, eng::Vec2{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
    EXPECT_NEAR(share(*mrec, screen) / share(coins, screen), reference, 1e-3f) << "the ad scales as the HUD does";
    // 300 x 250 is 75000 of 921600 pixels, about 0.081. Left unscaled at 800x600 the same
    // rectangle would take 75000 of 480000, about 0.156, and fail.
    EXPECT_NEAR(share(*mrec, screen), 300.0f * 250 / (1280 * 720), 1e-3f) << "about 8 %, far from a quarter";
  }
}

}  // namespace
