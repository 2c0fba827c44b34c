#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTest.h"

namespace {

using PrefStoreTest = test::LoggedTest;

TEST_F(PrefStoreTest, AbsentKeysAndOtherTypesReadDefaultsAndValuesSurviveReopen) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  eng::PrefStore store;
  store.Open(file);
  EXPECT_EQ(store.GetInt("coin"), 0);
  EXPECT_EQ(store.GetFloat("Volume"), 0.0f);
  EXPECT_EQ(store.GetString("PlayerName"), "");
  store.SetInt("coin", 2500);
  store.SetFloat("Volume", 0.25f);
  store.SetString("PlayerName", "Zoë");
  EXPECT_EQ(store.GetFloat("coin"), 0.0f);  // an int key read as float: default
  EXPECT_EQ(store.GetInt("Coin"), 0);       // keys are case-sensitive
  ASSERT_TRUE(store.Save());

  eng::PrefStore again;
  again.Open(file);
  EXPECT_EQ(again.GetInt("coin"), 2500);
  EXPECT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("PlayerName"), "Zoë");
}

TEST_F(PrefStoreTest, CorruptFileIsKeptAsideAndReplacedByAnEmptyStore) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  ASSERT_TRUE(eng::AtomicFile::Write(file, "{\"int\": {\"coin\": 12"));
  eng::PrefStore store;
  store.Open(file);
  EXPECT_EQ(store.GetInt("coin"), 0);
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "PrefStore::Open: unreadable preference file kept aside as"), 1);
  auto aside = file;
  aside += ".bad-1";
  EXPECT_EQ(eng::AtomicFile::Read(aside).value(), "{\"int\": {\"coin\": 12");
  store.SetInt("coin", 5);
  ASSERT_TRUE(store.Save());
  eng::PrefStore again;
  again.Open(file);
  EXPECT_EQ(again.GetInt("coin"), 5);
}

TEST_F(PrefStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileNeverACorruptOne) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  for (int round = 0; round < 8; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      eng::PrefStore store;
      store.Open(file);
      for (int i = 0;; ++i) {
        // A large value makes each write take long enough to be cut in the middle.
        store.SetString("blob", std::string(200000 + (i % 7) * 1000, char('a' + i % 26)));
        store.SetInt("counter", i);
        store.Save();
      }
    }
    usleep(20000 + round * 7000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto r = eng::JsonFile::Read(file);
    if (r.status == eng::JsonFile::Status::Missing) continue;  // killed before the first rename
    ASSERT_EQ(r.status, eng::JsonFile::Status::Ok) << "round " << round << ": " << r.error;
    eng::PrefStore store;
    store.Open(file);
    EXPECT_FALSE(store.GetString("blob").empty());
  }
}

}  // namespace
