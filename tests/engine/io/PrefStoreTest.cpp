/*
 * Checks that a PrefStore keeps its values across reopening and gets through damaged files,
 * unusual file types and a killed process. The usual path is to prepare a file, open a store on
 * it, look at values and log, then open a second store to see what really reached the disk.
 * Opening may itself change the disk: unreadable files are moved aside, and files with bad entries
 * are copied aside and rewritten. FirstRun tells a new installation from one whose preferences
 * were lost.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PrefStore.h"
#include "tests/support/KillPoints.h"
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
  // A key holds one type, and reading it as another does not convert.
  EXPECT_EQ(store.GetFloat("coin"), 0.0f);  // an int key read as float: default
  EXPECT_EQ(store.GetInt("Coin"), 0);       // keys are case-sensitive
  ASSERT_TRUE(store.Save());

  // A second store has nothing in memory, so its values can come from the saved file alone.
  eng::PrefStore again;
  again.Open(file);
  EXPECT_EQ(again.GetInt("coin"), 2500);
  EXPECT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("PlayerName"), "Zoë");
}

TEST_F(PrefStoreTest, AFileThatCannotBeReadIsKeptAsideAndReplacedByAnEmptyStore) {
  struct Case {
    const char* name;
    std::string content;
    const char* reason;
  };
  // Each reason is searched for within the longer message. In the first case the text is 19
  // characters long, and the error is placed one past its end, at column 20.
  const Case cases[] = {
      {"truncated", "{\"int\": {\"coin\": 12", "prefs.json, line 1, column 20: syntax error"},
      {"empty", "", "prefs.json, line 1, column 1: syntax error"},
      {"not an object", "[1]", "not an object"},
      {"deep", "{\"int\": " + std::string(50000, '[') + std::string(50000, ']') + "}", "nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    auto file = dir.path() / "prefs.json";
    ASSERT_TRUE(eng::AtomicFile::Write(file, c.content));
    test::TestLog::Clear();
    eng::PrefStore store;
    store.Open(file);
    EXPECT_FALSE(store.HasKey("coin")) << c.name;
    // A damaged file still shows that there was earlier play, so this is no first run.
    EXPECT_FALSE(store.FirstRun()) << c.name;
    // One warning for the whole file, not one for each thing wrong in it.
    ASSERT_EQ(test::TestLog::Lines().size(), 1u) << c.name;
    EXPECT_TRUE(test::TestLog::Lines()[0].text.starts_with("PrefStore::Open: unreadable preference file kept aside as " +
                                                          file.string() + ".bad-1"))
        << c.name;
    EXPECT_NE(test::TestLog::Lines()[0].text.find(c.reason), std::string::npos) << test::TestLog::Lines()[0].text;
    EXPECT_EQ(eng::AtomicFile::Read(file.string() + ".bad-1").value(), c.content) << c.name;
    // With the bad file out of the way the store works as usual under the same name.
    store.SetInt("coin", 5);
    ASSERT_TRUE(store.Save());
    eng::PrefStore again;
    again.Open(file);
    EXPECT_EQ(again.GetInt("coin"), 5) << c.name;
  }
}

TEST_F(PrefStoreTest, BadEntriesAreSkippedByNameAndTheGoodOnesKept) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  // The raw literal is broken off around the 0xFF so that it becomes a real byte; inside the raw
  // part the escape would stay four plain characters.
  const std::string content = R"({
    "int": {"coin": 3000000000, "Music": 1, "low": -2147483649, "big": 9223372036854775808, "Wallpaper": 2.5,
            "TutorailOnce": "1", "MainMenuOnce": -2147483648},
    "float": {"Volume": 1e39, "far": 1e400, "near": -1e-400, "Quality": 0.5, "Music": 1.0, "whole": 3},
    "string": {"PlayerName": "Zoë", "Tag": 7, "Town": ")" "Fade\xFF" R"("},
    "bool": {"x": true},
    "int ": 4
  })";
  ASSERT_TRUE(eng::AtomicFile::Write(file, content));
  eng::PrefStore store;
  store.Open(file);
  EXPECT_EQ(store.GetInt("Music"), 1);
  // The lowest 32-bit value is kept, while low, which is one less, is refused.
  EXPECT_EQ(store.GetInt("MainMenuOnce"), -2147483648);
  EXPECT_EQ(store.GetFloat("Quality"), 0.5f);
  EXPECT_EQ(store.GetFloat("whole"), 3.0f);
  // -1e-400 rounds to zero, which is also the default for an absent key; HasKey shows that the
  // entry was kept.
  EXPECT_EQ(store.GetFloat("near"), 0.0f);
  EXPECT_TRUE(store.HasKey("near"));
  EXPECT_EQ(store.GetString("PlayerName"), "Zoë");
  EXPECT_EQ(store.GetString("Town"), "Fade?") << "a byte that is not UTF-8 costs only itself";
  for (const char* dropped : {"coin", "low", "big", "Wallpaper", "TutorailOnce", "Volume", "far", "Tag", "x"}) {
    EXPECT_FALSE(store.HasKey(dropped)) << dropped;
  }
  // Present but no integer: refused entries and values of another type, until written.
  for (const char* key : {"coin", "Wallpaper", "TutorailOnce", "Volume", "Quality", "PlayerName", "Tag"}) {
    EXPECT_TRUE(store.HasNonInt(key)) << key;
  }
  // x stands in a section the store does not know, so it is dropped without being remembered as a
  // value of another type.
  for (const char* key : {"Music", "MainMenuOnce", "absent", "x"}) {
    EXPECT_FALSE(store.HasNonInt(key)) << key;
  }
  // These are the 11 skipped entries of the summary below; a whole unknown section counts as one.
  // The 2 repaired are 1e400, made null by the parser and then skipped as well, and the stray byte
  // in Town.
  const char* warnings[] = {
      "skipped int.coin, out of range, 3000000000",
      "skipped int.low, out of range, -2147483649",
      "skipped int.big, out of range, 9223372036854775808",
      "skipped int.Wallpaper, not an integer, number",
      "skipped int.TutorailOnce, not an integer, string",
      "skipped float.Volume, out of range, 1e+39",
      "skipped float.far, not a number, null",
      "skipped float.Music, key already read from another section",
      "skipped string.Tag, not a text, number",
      "skipped section bool, unknown section",
      "skipped section int , unknown section",
  };
  for (const char* w : warnings) {
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, std::string("PrefStore::Open: ") + w)) << w;
  }
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "PrefStore::Open: preference file kept aside as " + file.string() + ".bad-1, 11 entries skipped, 2 repaired"));
  EXPECT_EQ(eng::AtomicFile::Read(file.string() + ".bad-1").value(), content);

  // Writing or deleting a key also clears the note that it held something other than an integer.
  store.SetInt("Wallpaper", 1);
  store.DeleteKey("TutorailOnce");
  EXPECT_FALSE(store.HasNonInt("Wallpaper"));
  EXPECT_FALSE(store.HasNonInt("TutorailOnce"));

  // The good entries are on disk at once, and read back without a word.
  test::TestLog::Clear();
  // The first store has not called Save, so what is read here was written by its Open.
  eng::PrefStore again;
  again.Open(file);
  EXPECT_TRUE(test::TestLog::Lines().empty());
  EXPECT_EQ(again.GetInt("Music"), 1);
  EXPECT_EQ(again.GetString("PlayerName"), "Zoë");
  EXPECT_FALSE(again.FirstRun());
}

TEST_F(PrefStoreTest, ValuesTheFileCannotHoldAreRefusedOrMadeValidAndASaveNeverThrows) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  eng::PrefStore store;
  store.Open(file);
  // True here because the folder has neither a preference file nor one kept aside.
  EXPECT_TRUE(store.FirstRun());
  store.SetFloat("Volume", 0.5f);
  // Infinity and NaN have no JSON form. Both are refused with the same warning, hence the count of
  // 2 below, and the 0.5 set before them stands.
  store.SetFloat("Volume", std::numeric_limits<float>::infinity());
  store.SetFloat("Volume", std::nanf(""));
  store.SetString("PlayerName", "Zo\xC3");
  // One byte over the limit, which gives the 1048577 in the warning. The text is refused whole,
  // not shortened.
  store.SetString("Blob", std::string(eng::JsonReader::kMaxStringBytes + 1, 'a'));
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Warning, "PrefStore::SetFloat: skipped Volume, not finite"), 2);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "PrefStore::SetString: PlayerName is not UTF-8, bad bytes stored as U+FFFD"));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "PrefStore::SetString: skipped Blob, text of 1048577 bytes"));
  ASSERT_TRUE(store.Save());
  eng::PrefStore again;
  again.Open(file);
  EXPECT_EQ(again.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(again.GetString("PlayerName"), "Zo\xEF\xBF\xBD");
  EXPECT_FALSE(again.HasKey("Blob"));
}

TEST_F(PrefStoreTest, AnythingButARegularFileIsKeptAsideWithoutBlocking) {
  struct Case {
    const char* name;
    // Creates the odd thing at the path the store will open.
    void (*make)(const std::filesystem::path&);
    const char* reason;
  };
  // None of these has content to read. The fifo has no writer, so a plain blocking open would hang
  // the test.
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"dangling link", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.string() + ".gone", p); },
       "dangling link"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    auto file = dir.path() / "prefs.json";
    c.make(file);
    test::TestLog::Clear();
    eng::PrefStore store;
    store.Open(file);
    EXPECT_FALSE(store.FirstRun()) << c.name;
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "PrefStore::Open: unreadable preference file kept aside as " +
                                                               file.string() + ".bad-1, " + c.reason))
        << c.name;
    // symlink_status looks at the link itself; a check that follows links would call a dangling
    // one absent even if it were still in place.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << c.name;
    store.SetInt("coin", 1);
    EXPECT_TRUE(store.Save()) << c.name;
  }
}

// A store that finds no file but one kept aside from an earlier run is not a new installation's.
TEST_F(PrefStoreTest, AFileKeptAsideEarlierIsASignOfEarlierPlay) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  // Number 3 without 1 or 2: the sign of earlier play does not depend on the numbering starting at
  // 1.
  ASSERT_TRUE(eng::AtomicFile::Write(file.string() + ".bad-3", "{"));
  eng::PrefStore store;
  store.Open(file);
  EXPECT_FALSE(store.FirstRun());
}

TEST_F(PrefStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileNeverACorruptOne) {
  test::TempDir dir;
  auto file = dir.path() / "prefs.json";
  for (int round = 0; round < 8; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves in an endless loop and never returns into the test framework; the kill below
    // is what ends it.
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
    // The delay grows from 20 ms to 69 ms over the eight rounds, so the kill falls at different
    // moments of the saving.
    usleep(20000 + round * 7000);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing writes while the file is examined.
    waitpid(child, nullptr, 0);
    // Read directly before a store opens it: a store would move a corrupt file aside and carry on,
    // which would hide the damage.
    auto r = eng::JsonFile::Read(file);
    if (r.status == eng::JsonFile::Status::Missing) continue;  // killed before the first rename
    ASSERT_EQ(r.status, eng::JsonFile::Status::Ok) << "round " << round << ": " << r.error;
    eng::PrefStore store;
    store.Open(file);
    // blob is set before the first Save, so a file that exists at all must have it.
    EXPECT_FALSE(store.GetString("blob").empty());
  }
}

// A file with a bad entry is kept aside and its good entries written back: a kill at any point of
// that leaves a file with the good entries in place, and the next start has them.
TEST_F(PrefStoreTest, AKillWhileABadFileIsSetAsideAndRewrittenNeverLosesTheGoodEntries) {
  test::TempDir dir;
  const auto file = dir.path() / "prefs.json";
  const std::string content = R"({"int": {"coin": 2500, "bad": "x"}, "float": {}, "string": {"PlayerName": "Zo"}})";
  // The first callback rebuilds the folder and the bad file, the second is the work to be cut off,
  // and the third looks at what is left. The folder is emptied each time because an earlier round
  // may leave copies aside or a rewritten file.
  const int points = test::KillAtEverySystemCall(
      [&] {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        ASSERT_TRUE(eng::AtomicFile::Write(file, content));
      },
      [&] {
        eng::PrefStore store;
        store.Open(file);
      },
      [&](const test::KillPoint& at) {
        // The file must be there and parse at each point, so it cannot be moved away before its
        // replacement is ready. The bad entry may still be in it or not; the check holds for both.
        const auto live = eng::JsonFile::Read(file);
        ASSERT_EQ(live.status, eng::JsonFile::Status::Ok) << at.Describe() << ": " << live.error;
        EXPECT_EQ(live.value["int"]["coin"], 2500) << at.Describe();
        eng::PrefStore next;
        // The next start finds either the old content, which it cleans up again, or the rewritten
        // one, and must get the same values from both.
        next.Open(file);
        EXPECT_EQ(next.GetInt("coin"), 2500) << at.Describe();
        EXPECT_EQ(next.GetString("PlayerName"), "Zo") << at.Describe();
        EXPECT_FALSE(next.FirstRun()) << at.Describe();
      });
  // Zero points means that nothing was tried, which is reported as skipped rather than passed.
  if (points == 0) GTEST_SKIP() << "this system lets no process trace its child";
  RecordProperty("kill_points", points);
  // Guards against a run that hardly cut anything and would pass without having tested much.
  EXPECT_GT(points, 5);
}

}  // namespace
