#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PrefStore.h"
#include "game/barbershop/BarberShopLayout.h"
#include "tests/game/barbershop/ShopLayoutTest.h"

namespace {

using test::TestLog;

constexpr int kPoints = 3, kDesigns = 3;

/// The chair layout after steps 0..step: step s places design (s / 3) % 3 at point s % 3.
BarberShopData LayoutAfter(int step) {
  BarberShopData data(kPoints);
  for (int s = std::max(0, step - kPoints + 1); s <= step; ++s) {
    data.furnituresPlacing[size_t(s % kPoints)] = {(s / kPoints) % kDesigns, true};
  }
  return data;
}

bool Same(const BarberShopData& a, const BarberShopData& b) {
  return BarberShopLayout::ToJson(a) == BarberShopLayout::ToJson(b);
}

class SaveKillTest : public test::ShopLayoutTest {
 protected:
  /// The player's side, in a child process until it is killed: each step places a chair and
  /// saves its layout, then stores the step in the preferences and saves them, then reports the
  /// step on fd. It resumes after the step the preferences hold, as a restarted game would.
  [[noreturn]] void Play(int fd) {
    eng::Prefs::Store().Open(eng::Prefs::Store().File());
    BarberShopManager* manager = Manager({{FurnitureType::Chair, kDesigns, kPoints, 1}});
    for (int step = eng::Prefs::GetInt("step", -1) + 1;; ++step) {
      manager->UpdateChair(FurnitureType::Chair, step % kPoints, (step / kPoints) % kDesigns);
      manager->SaveData(FurnitureType::Chair);
      eng::Prefs::SetInt("step", step);
      eng::Prefs::SetString("PlayerName", "player " + std::to_string(step));
      eng::Prefs::SetFloat("Volume", float(step % 100) / 100.0f);
      if (!eng::Prefs::Save() || write(fd, &step, sizeof step) != sizeof step) _exit(1);
    }
  }
};

// Kills land anywhere in the saves; the files must always hold a whole, readable save no older
// than the last one reported done.
TEST_F(SaveKillTest, AGameKilledWhileSavingKeepsEveryFileWholeAndLosesNothingSaved) {
  eng::Prefs::SetInt("FirstTimeDataSave", 1);
  ASSERT_TRUE(eng::Prefs::Save());
  std::mt19937 random(20270101);
  std::uniform_int_distribution<int> delayMicros(500, 30000);
  constexpr int kKills = 40;
  int corrupted = 0, lost = 0, lastDone = -1;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      Play(pipeFds[1]);
    }
    close(pipeFds[1]);
    // Once a save is through, the kill lands at a random moment of the ones that follow.
    ASSERT_EQ(read(pipeFds[0], &lastDone, sizeof lastDone), ssize_t(sizeof lastDone));
    usleep(useconds_t(delayMicros(random)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (int step; read(pipeFds[0], &step, sizeof step) == sizeof step;) lastDone = step;
    close(pipeFds[0]);

    TestLog::Clear();
    eng::PrefStore prefs;
    prefs.Open(eng::Prefs::Store().File());
    const int step = prefs.GetInt("step", -1);
    eng::JsonFile::Result file = eng::JsonFile::Read(File(FurnitureType::Chair));
    BarberShopData layout(kPoints);
    eng::JsonReader reader("SaveKillTest");
    if (file.status == eng::JsonFile::Status::Ok) BarberShopLayout::Read(file.value, kDesigns, "Chair", layout, reader);
    const bool whole = TestLog::Lines().empty() && (lastDone < 0 || file.status == eng::JsonFile::Status::Ok) &&
                       prefs.GetString("PlayerName") == (step < 0 ? "" : "player " + std::to_string(step));
    // The step in flight may or may not have reached the files.
    const bool current = step >= lastDone && step <= lastDone + 1 &&
                         (step < 0 || Same(layout, LayoutAfter(step)) || Same(layout, LayoutAfter(step + 1)));
    corrupted += !whole;
    lost += !current;
    EXPECT_TRUE(whole) << "kill " << kill << " after step " << lastDone;
    EXPECT_TRUE(current) << "kill " << kill << ": step " << step << " on disk, " << lastDone << " reported";
  }
  std::printf("%d kills over %d saves: %d files corrupted, %d with data lost\n", kKills, lastDone + 1, corrupted, lost);
}

}  // namespace
