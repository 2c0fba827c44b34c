/*
 * Checks which files are reported to the persist hook of DataFolder, and in what order. The
 * fixture installs a hook that appends each path to a list; AtomicFile and PrefStore then change
 * files, and the list is compared.
 */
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
    eng::DataFolder::SetPersistHook([this](const std::filesystem::path& file) { changed.push_back(file); });
  }
  void TearDown() override {
    // The hook holds this fixture's address, so it is removed before the fixture is destroyed; a
    // later write would otherwise call into a dead object.
    eng::DataFolder::SetPersistHook({});
    test::LoggedTest::TearDown();
  }
  std::vector<std::filesystem::path> changed;
  test::TempDir dir;
};

TEST_F(DataFolderPersistTest, EveryChangedFileRunsTheHookOnceAndAFailedWriteNone) {
  const auto layout = dir.path() / "layout.json";
  ASSERT_TRUE(eng::AtomicFile::Write(layout, "{}"));
  EXPECT_EQ(changed, (std::vector<std::filesystem::path>{layout}));
  const auto copy = eng::AtomicFile::CopyAside(layout);
  EXPECT_EQ(changed, (std::vector<std::filesystem::path>{layout, copy}));
  const auto aside = eng::AtomicFile::KeepAside(layout);
  // Moving a file aside changes two names, the one that vanished and the one that appeared, and
  // reports them in that order.
  EXPECT_EQ(changed, (std::vector<std::filesystem::path>{layout, copy, layout, aside}));

  eng::PrefStore store;
  store.Open(dir.path() / "prefs.json");
  changed.clear();
  store.SetInt("coin", 5);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(changed, (std::vector<std::filesystem::path>{dir.path() / "prefs.json"}));
  // An unchanged store still answers true, so true does not mean that a write took place.
  ASSERT_TRUE(store.Save());  // nothing changed: nothing written
  EXPECT_EQ(changed.size(), 1u);

  test::TestLog::ExpectError("AtomicFile::Write: cannot open the folder of " + (dir.path() / "missing" / "x.json").string() +
                             ", No such file or directory");
  EXPECT_FALSE(eng::AtomicFile::Write(dir.path() / "missing" / "x.json", "{}"));
  EXPECT_EQ(changed.size(), 1u);
}

}  // namespace
