/*
 * Drives the main menu without ad managers through its buttons and methods, and checks what it
 * stores, shows and opens. Each test loads the rig's menu scene, acts on the wired widgets, runs
 * game time, and then reads the preferences, the widgets and the log. Preferences outlive a scene
 * load, so loading again stands for a later start of the game. The log also accumulates, so
 * repeated checks compare counts taken before and after.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "kits/services/LinkOpener.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using Vesk::Data;

class MainMenuTest : public test::MenuTest {
 protected:
  // The launcher is global and one test's lambda refers to a local vector, so it must be cleared
  // before another test can open a link.
  void TearDown() override {
    kit::LinkOpener::SetLauncher({});
    MenuTest::TearDown();
  }
};

// Each row writes a preference file, starts the menu from it and starts it again. Only a wholly
// absent flag gives 2500 coins. A flag with the wrong type, range or section counts as done, so
// 99999 stays and one warning is logged.
TEST_F(MainMenuTest, TheStartingCoinsAreSetOnlyWhenTheFlagIsAbsent) {
  const std::string damaged = "Data::OnceDone: damaged one-time flag counted as done, MainMenuOnce";
  struct Case {
    const char* what;
    const char* prefs;  ///< the preference file at the start
    int expected;
    bool warned;
  } cases[] = {
      {"no keys", "{}", 2500, false},
      {"a balance before the first run is overwritten", R"({"int":{"coin":700}})", 2500, false},
      {"later runs keep any balance", R"({"int":{"coin":3,"MainMenuOnce":1}})", 3, false},
      // A damaged flag is no first time: the balance stays.
      {"a text in the int section", R"({"int":{"coin":99999,"MainMenuOnce":"1"}})", 99999, true},
      {"a float in the int section", R"({"int":{"coin":99999,"MainMenuOnce":1.0}})", 99999, true},
      {"out of range", R"({"int":{"coin":99999,"MainMenuOnce":4294967296}})", 99999, true},
      {"in the string section", R"({"int":{"coin":99999},"string":{"MainMenuOnce":"1"}})", 99999, true},
      {"in the float section", R"({"int":{"coin":99999},"float":{"MainMenuOnce":1}})", 99999, true},
  };
  const auto file = dataDir.path() / eng::Prefs::kFileName;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(eng::AtomicFile::Write(file, c.prefs));
    // Opening the file replaces the values the previous row left in memory.
    eng::Prefs::Store().Open(file);
    const int warnings = test::TestLog::Count(eng::LogLevel::Warning, damaged);
    rig().Load();
    EXPECT_EQ(Data::LoadData(Data::coin), c.expected);
    EXPECT_EQ(Data::LoadData("MainMenuOnce"), 1);
    EXPECT_EQ(rig().menu->coinTxt->text, std::to_string(c.expected)) << "from the first physics step";
    EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Warning, damaged) - warnings, c.warned ? 1 : 0);
    // The flag was mended on disk: the next start grants nothing and says nothing.
    ASSERT_TRUE(eng::Prefs::Save());
    // Reopening reads the mended flag from disk, which is why the save must come first. The
    // warning count may not grow in this second start.
    eng::Prefs::Store().Open(file);
    rig().Load();
    EXPECT_EQ(Data::LoadData(Data::coin), c.expected);
    EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Warning, damaged) - warnings, c.warned ? 1 : 0);
  }
}

TEST_F(MainMenuTest, AddCoinsGrantsFiveHundredAtOnceSaturatesAndShakesTheBarBackIntoShape) {
  rig().Load();
  Press(rig().menu->addCoinsBTN);
  EXPECT_EQ(Data::LoadData(Data::coin), 3000) << "granted whatever the video does";
  EXPECT_FALSE(rig().menu->watchVideoPanel->activeSelf());
  // The second press lands while the first shake is still running. The bar must come back to scale
  // 1, not to whatever scale it had at that moment.
  world->RunSeconds(0.3f);
  Press(rig().menu->addCoinsBTN);
  world->RunSeconds(1.2f);
  EXPECT_EQ(rig().menu->coinBar->transform()->localScale(), eng::Vec3(1)) << "a second shake started mid-shake";

  // Only 100 below the limit, so a grant of 500 would overflow an int. The balance has to stop at
  // INT_MAX.
  Data::SaveData(Data::coin, INT_MAX - 100);
  Press(rig().menu->addCoinsBTN);
  EXPECT_EQ(Data::LoadData(Data::coin), INT_MAX);
  world->RunFrames(1);
  EXPECT_EQ(rig().menu->coinTxt->text, std::to_string(INT_MAX));
}

// The clock runs 1 s, 2.9 s, 3.1 s and 7.1 s after the first press. The load falls between the
// second and third reading. A second press that counted would load again at 4 s, which the last
// reading would catch.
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

// The rig's privacy link is a plain https address, the second uses the file scheme and the third
// carries a space and shell text. Only the first reaches the launcher, as a single element after
// the program name, and the other two each log a refusal.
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
