#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "kits/services/LinkOpener.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using Vesk::Data;

class MainMenuTest : public test::MenuTest {
 protected:
  void TearDown() override {
    kit::LinkOpener::SetLauncher({});
    MenuTest::TearDown();
  }
};

TEST_F(MainMenuTest, TheStartingCoinsAreSetOnceOnTheVeryFirstRun) {
  struct Case {
    const char* what;
    bool once;
    bool coinSet;
    int coin;
    int expected;
  } cases[] = {
      {"no keys", false, false, 0, 2500},
      {"a balance before the first run is overwritten", false, true, 700, 2500},
      {"later runs keep any balance", true, true, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Prefs::Store().DeleteAll();
    if (c.once) Data::SaveData("MainMenuOnce", 1);
    if (c.coinSet) Data::SaveData(Data::coin, c.coin);
    rig().Load();
    EXPECT_EQ(Data::LoadData(Data::coin), c.expected);
    EXPECT_EQ(Data::LoadData("MainMenuOnce"), 1);
    EXPECT_EQ(rig().menu->coinTxt->text, std::to_string(c.expected)) << "from the first physics step";
  }
}

TEST_F(MainMenuTest, AddCoinsGrantsFiveHundredAtOnceSaturatesAndShakesTheBarBackIntoShape) {
  rig().Load();
  Press(rig().menu->addCoinsBTN);
  EXPECT_EQ(Data::LoadData(Data::coin), 3000) << "granted whatever the video does";
  EXPECT_FALSE(rig().menu->watchVideoPanel->activeSelf());
  world->RunSeconds(0.3f);
  Press(rig().menu->addCoinsBTN);
  world->RunSeconds(1.2f);
  EXPECT_EQ(rig().menu->coinBar->transform()->localScale(), eng::Vec3(1)) << "a second shake started mid-shake";

  Data::SaveData(Data::coin, INT_MAX - 100);
  Press(rig().menu->addCoinsBTN);
  EXPECT_EQ(Data::LoadData(Data::coin), INT_MAX);
  world->RunFrames(1);
  EXPECT_EQ(rig().menu->coinTxt->text, std::to_string(INT_MAX));
}

TEST_F(MainMenuTest, PlayShowsTheLoadingPanelAtOnceAndLoadsGamePlayOnceThreeSecondsLater) {
  rig().Load();
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kNoAnalytics), 1) << "without the switches, no offer";
  const int interstitialsBefore = test::TestLog::Count(eng::LogLevel::Info, "Interstisial ad not found...");
  Press(rig().menu->playBTN);
  EXPECT_TRUE(rig().menu->loadingPanel->activeSelf());
  world->RunSeconds(1);
  Press(rig().menu->playBTN);
  world->RunSeconds(1.9f);
  EXPECT_EQ(rig().gamePlayLoads, 0);
  world->RunSeconds(0.2f);
  EXPECT_EQ(rig().gamePlayLoads, 1);
  world->RunSeconds(4);
  EXPECT_EQ(rig().gamePlayLoads, 1);
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Info, "Interstisial ad not found...") - interstitialsBefore, 1)
      << "one interstitial request";
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kNoAdFacade), 1) << "without a facade, hiding is skipped";
}

TEST_F(MainMenuTest, TheSettingsButtonOpensThePanelWithTheFirstClick) {
  rig().Load();
  Press(rig().menu->settingBTN);
  EXPECT_TRUE(rig().menu->settingsPanel->activeSelf());
  EXPECT_EQ(rig().audio->source->clip(), rig().audio->button1);
  rig().menu->SettingFunc(false);
  EXPECT_FALSE(rig().menu->settingsPanel->activeSelf());
}

TEST_F(MainMenuTest, OnlyAbsoluteWebLinksAreOpenedAsOneArgument) {
  std::vector<std::vector<std::string>> started;
  kit::LinkOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  rig().Load();
  rig().menu->PrivacyFunc();
  rig().menu->MoreGamesFunc();
  rig().menu->RateUsFunc();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.com/privacy"}));
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "LinkOpener::Open: refused"), 2);
}

}  // namespace
