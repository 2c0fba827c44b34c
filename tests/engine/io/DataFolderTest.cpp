#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTest.h"

namespace {

class DataFolderPersistTest : public test::LoggedTest {
 protected:
  void SetUp() override {
    eng::DataFolder::SetPersistHook([this] { ++persisted; });
  }
  void TearDown() override {
    eng::DataFolder::SetPersistHook({});
    test::LoggedTest::TearDown();
  }
  int persisted = 0;
  test::TempDir dir;
};

TEST_F(DataFolderPersistTest, EveryChangeOfAFileRunsTheHookOnceAndAFailedWriteNone) {
  ASSERT_TRUE(eng::AtomicFile::Write(dir.path() / "layout.json", "{}"));
  EXPECT_EQ(persisted, 1);
  eng::AtomicFile::KeepAside(dir.path() / "layout.json");
  EXPECT_EQ(persisted, 2);

  eng::PrefStore store;
  store.Open(dir.path() / "prefs.json");
  const int afterOpen = persisted;
  store.SetInt("coin", 5);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(persisted, afterOpen + 1);
  ASSERT_TRUE(store.Save());  // nothing changed: nothing written
  EXPECT_EQ(persisted, afterOpen + 1);

  test::TestLog::ExpectError("AtomicFile::Write: cannot open " + (dir.path() / "missing" / "x.json.tmp").string() +
                             ", No such file or directory");
  EXPECT_FALSE(eng::AtomicFile::Write(dir.path() / "missing" / "x.json", "{}"));
  EXPECT_EQ(persisted, afterOpen + 1);
}

}  // namespace
