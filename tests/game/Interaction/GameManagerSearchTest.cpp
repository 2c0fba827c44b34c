#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Trigger/TriggerSystem.h"
#include "tests/game/GameplayTest.h"

namespace {

using eng::LogLevel;
using test::TestLog;

class ProbeInteractable : public InteractSystem {
 public:
  bool HasGameManager() const { return GM.IsValid(); }
  double startedAt = 0;
  int misses = 0;
  void OnStart() override {
    startedAt = eng::Time::Now();
    InteractSystem::OnStart();
  }
  void Hit_Activity(bool isHit) override {
    if (!isHit) ++misses;
    InteractSystem::Hit_Activity(isHit);
  }
};

class ProbeVolume : public TriggerSystem {
 public:
  bool HasGameManager() const { return GM.IsValid(); }
  double startedAt = 0;
  void OnStart() override {
    startedAt = eng::Time::Now();
    TriggerSystem::OnStart();
  }
};

/// When the interaction and trigger bases first hold the game manager, by scaled time.
class GameManagerSearchTest : public test::GameplayTest {
 protected:
  /// A game manager whose own steps stay off: only its instance matters here.
  void MakeGameManager() { Object("GameManager")->AddComponent<Vesk::GameManager>()->SetEnabled(false); }
  /// Steps until the probe holds a game manager; the scaled time then, or -1 after 5 s.
  template <class Probe>
  double FoundAt(const Probe& probe) {
    for (int i = 0; i < 250; ++i) {
      if (probe.HasGameManager()) return eng::Time::Now();
      Step();
    }
    return -1;
  }
  /// A wait of whole seconds ends in the frame at which its time has run out: with
  /// 0.02 s frames (a float) that is up to one frame after each second.
  static void ExpectFoundAt(double found, double seconds) {
    EXPECT_GE(found, seconds - 1e-6);
    EXPECT_LT(found, seconds + 0.021 * seconds);
  }
};

TEST_F(GameManagerSearchTest, InteractablesLookOneSecondAfterTheirStartThenOnceASecond) {
  struct Case {
    double managerAt;  ///< seconds after the start; < 0: before the interactable
    double foundAt;
  } cases[] = {{-1, 1.0}, {0.5, 1.0}, {2.5, 3.0}};
  for (auto& c : cases) {
    if (c.managerAt < 0) MakeGameManager();
    auto* probe = Object("Interactable")->AddComponent<ProbeInteractable>();
    Step();
    EXPECT_EQ(probe->misses, 1);  // the start step un-highlights through the override
    while (c.managerAt >= 0 && eng::Time::Now() - probe->startedAt < c.managerAt) Step();
    if (c.managerAt >= 0) MakeGameManager();
    ExpectFoundAt(FoundAt(*probe) - probe->startedAt, c.foundAt);
    eng::Destroy(probe->gameObject());
    eng::Destroy(Vesk::GameManager::instance.Get());
    Step();
  }
}

TEST_F(GameManagerSearchTest, VolumesTakeTheManagerAtTheirStartOrWaitASecondAtATime) {
  MakeGameManager();
  auto* early = Object("Early")->AddComponent<ProbeVolume>();
  Step();
  EXPECT_TRUE(early->HasGameManager());

  eng::Destroy(Vesk::GameManager::instance.Get());
  auto* late = Object("Late")->AddComponent<ProbeVolume>();
  Step();
  while (eng::Time::Now() - late->startedAt < 1.5) Step();
  MakeGameManager();
  ExpectFoundAt(FoundAt(*late) - late->startedAt, 2.0);
}

TEST_F(GameManagerSearchTest, VolumeEnteredWithoutAManagerReportsItAtEveryStep) {
  auto* body = Object("Player");
  body->AddComponent<eng::CharacterController>();
  body->AddComponent<Vesk::PlayerManager>();
  Box("Area", {0, 0, 0}, {3, 3, 3}, true)->gameObject()->AddComponent<ProbeVolume>();
  const std::string noManager = "Game Manager is null in this trigger...";
  TestLog::ExpectError(noManager);
  Step(4);
  EXPECT_EQ(TestLog::Count(LogLevel::Error, noManager), 4);
  // The player stops the look ray through the manager, whose HUD is not there.
  TestLog::ExpectError("GameManager::StopRay: missing scene reference, UI");
  MakeGameManager();
  Step(60);
  int untilFound = TestLog::Count(LogLevel::Error, noManager);
  // The volume looks again one second after its start.
  EXPECT_GE(untilFound, 50);
  EXPECT_LE(untilFound, 52);
  Step(20);
  EXPECT_EQ(TestLog::Count(LogLevel::Error, noManager), untilFound);
}

}  // namespace
