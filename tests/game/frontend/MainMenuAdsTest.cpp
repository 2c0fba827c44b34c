// The main menu against the persistent ad managers (the menu without them is MainMenuTest).
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "tests/game/Ads/AdsTest.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using kit::AdFormat;

// The ads fixture joined to a menu rig. A test calls MakeManagers, fills the ads it wants ready,
// and only then loads the menu, so that the menu finds the managers on entry.
class MainMenuAdsTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // After the base SetUp, since the rig registers its scenes in the world.
    rig = std::make_unique<test::MenuRig>(*world);
  }
  void TearDown() override {
    Vesk::AudioManager::instance = nullptr;
    AdsTest::TearDown();
  }
  /// The analytics manager with the app-open switch, an initialised wrapper, its facade and the pacing manager.
  void MakeManagers(bool appOpenSwitch) {
    MakeAnalytics()->_GameData.showAppOpenAds = appOpenSwitch;
    wrapper = InitialisedWrapper();
    // Each rig load replaces the scene, and the raw wrapper pointer is still read by Banner
    // afterwards.
    world->KeepAcrossLoads(wrapper->gameObject());  // as the game makes it
    MakeFacade(wrapper);
    MakePacing();
    world->RunFrames(1);
    services.FlushAll();
  }
  fakes::BannerView* Banner() const { return dynamic_cast<fakes::BannerView*>(wrapper->_bannerView.get()); }
  AdmobAdsManager* wrapper = nullptr;
  std::unique_ptr<test::MenuRig> rig;
};

TEST_F(MainMenuAdsTest, TheAppOpenOfferIsUsedUpByTheFirstMenuEntryOfTheProcess) {
  struct Case {
    const char* what;
    bool appOpenSwitch, readyAtFirstEntry;
    int showsAtFirstEntry;
    bool flagAfter;
  } cases[] = {
      {"switch off: no offer, the flag stays", false, true, 0, false},
      {"no ad ready at the first entry: none in this process", true, false, 0, true},
      {"an ad ready: shown once", true, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This flag is static and outlives a world, so each row puts it back to mimic a fresh process.
    DataConstants::isAppOpenDisplayed = false;
    MakeManagers(c.appOpenSwitch);
    auto appOpen = c.readyAtFirstEntry ? services.ads->Fill(AdFormat::AppOpen) : nullptr;
    rig->Load();
    EXPECT_EQ(appOpen ? appOpen->shows : 0, c.showsAtFirstEntry);
    EXPECT_EQ(DataConstants::isAppOpenDisplayed, c.flagAfter);
    if (c.flagAfter) {
      // Back from the gameplay scene with an ad ready: the menu never offers it again.
      auto ready = services.ads->LoadsOf(AdFormat::AppOpen) ? services.ads->Fill(AdFormat::AppOpen) : appOpen;
      // The same ad may have been shown at the first entry, so the count is compared before and
      // after the second load: 1 stays 1 in the last row.
      const int shows = ready->shows;
      rig->Load();
      EXPECT_EQ(ready->shows, shows);
    }
    // The kept managers would leak into the next row, and the rig holds a reference to its world,
    // so both are made anew with the services.
    NewWorld();
    services.Renew();
    rig = std::make_unique<test::MenuRig>(*world);
  }
}

TEST_F(MainMenuAdsTest, TheMenuShowsTheBannerAndPlayHidesItAndAsksForOneInterstitial) {
  MakeManagers(false);
  auto interstitial = services.ads->Fill(AdFormat::Interstitial);
  rig->Load();
  ASSERT_NE(Banner(), nullptr);
  EXPECT_GE(Banner()->shows, 1);
  // Hides are counted from here, so only those caused by the two clicks matter: two clicks, one
  // hide.
  const int hidesBefore = Banner()->hides;
  rig->menu->playBTN->onClick.Invoke();
  rig->menu->playBTN->onClick.Invoke();
  EXPECT_EQ(Banner()->hides - hidesBefore, 1);
  EXPECT_EQ(interstitial->shows, 1);
  world->RunSeconds(3.1f);
  EXPECT_EQ(rig->gamePlayLoads, 1) << "the load does not wait for the interstitial";
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, "MainMenu::HideBannerAd: missing scene reference, AdsManager.Instance"), 0);
}

}  // namespace
