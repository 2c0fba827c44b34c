/*
 * Drives PlayChecks directly, with real preference writes, log lines and objects but hand-picked
 * frame numbers passed to AfterFrame. Each test builds its own checks object and compares the
 * exact failure texts, so a change of wording in PlayChecks has to be repeated here.
 */
#include <gtest/gtest.h>

#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/randomplay/PlayChecks.h"
#include "tests/support/WorldTest.h"

namespace {

using randomplay::PlayChecks;
using Vesk::Data;
using PlayChecksTest = test::WorldTest;

/// The frame at which the counts are taken (every half second).
constexpr long kCountFrame = 30;

TEST_F(PlayChecksTest, TheLedgerFollowsTheCoinOperationsAndCatchesAnyOtherWrite) {
  // Saved before the checks exist, so the 100 becomes the start balance and not a credit.
  Data::SaveData(Data::coin, 100);
  PlayChecks checks({}, {});
  Data::UpdateData(Data::coin, 2500);
  Data::UpdateData(Data::coin, -600);
  // A write to another key must leave the ledger alone: 100 + 2500 - 600 = 2000.
  Data::UpdateData("MainMenuOnce", 1);
  checks.AfterFrame(*world, 1);
  EXPECT_TRUE(checks.failures().empty());
  EXPECT_EQ(checks.coins().start, 100);
  EXPECT_EQ(checks.coins().credited, 2500);
  EXPECT_EQ(checks.coins().debited, 600);
  EXPECT_EQ(checks.balance(), 2000);

  // Round the coin operations: seen after the frame, and once, not in every frame after it.
  eng::Prefs::SetInt(Data::coin, 5000);
  checks.AfterFrame(*world, 2);
  checks.AfterFrame(*world, 3);
  ASSERT_EQ(checks.failures().size(), 1u);
  EXPECT_EQ(checks.failures()[0], "frame 2: coin changed outside the coin operations: 5000 stored, the ledger has 2000");

  // A coin operation on a balance changed behind the ledger's back, and one that leaves it below 0.
  eng::Prefs::SetInt(Data::coin, 10);
  // The write goes from 10 to -10 while the ledger holds 5000, so it breaks two rules at once. The
  // last AfterFrame was for frame 3, hence that number in both texts.
  Data::UpdateData(Data::coin, -20);
  ASSERT_EQ(checks.failures().size(), 3u);
  EXPECT_EQ(checks.failures()[1], "frame 3: coin changed outside the coin operations: 10 stored, the ledger has 5000");
  EXPECT_EQ(checks.failures()[2], "frame 3: coin balance below 0: 10 -> -10");
}

TEST_F(PlayChecksTest, OnlyErrorLinesTheRunExpectsPass) {
  PlayChecks checks({"World::LoadScene: unknown scene, MainMenu"}, {});
  // The test log keeps its own list of expected errors, separate from the one given to the checks.
  // The second line is announced only here, so the checks must still fail it.
  test::TestLog::ExpectError("World::LoadScene: unknown scene, MainMenu");
  test::TestLog::ExpectError("Something broke");
  eng::Log::Error("World::LoadScene: unknown scene, MainMenu");
  eng::Log::Warning("Only a warning");
  EXPECT_TRUE(checks.failures().empty());
  eng::Log::Error("Something broke");
  // The frame is 0 because AfterFrame has not been called.
  EXPECT_EQ(checks.failures(), std::vector<std::string>{"frame 0: error line: Something broke"});
  EXPECT_EQ(checks.errorLines().size(), 2u);
  EXPECT_EQ(checks.warnings(), 1);
}

TEST_F(PlayChecksTest, ObjectsAboveTheLimitFail) {
  PlayChecks checks({}, {.maxObjects = 3});
  for (int i = 0; i < 3; ++i) world->CreateObject("Thing");
  checks.AfterFrame(*world, kCountFrame);
  EXPECT_TRUE(checks.failures().empty());
  world->CreateObject("One too many");
  // 31 is not a multiple of 30, so the fourth object goes unnoticed until frame 60.
  checks.AfterFrame(*world, kCountFrame + 1);
  EXPECT_TRUE(checks.failures().empty()) << "counted only every half second";
  checks.AfterFrame(*world, 2 * kCountFrame);
  EXPECT_EQ(checks.failures(), std::vector<std::string>{"frame 60: 4 objects, above the limit of 3"});
  EXPECT_EQ(checks.peakObjects(), 4u);
}

}  // namespace
