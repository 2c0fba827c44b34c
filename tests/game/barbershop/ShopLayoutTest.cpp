/*
 * Checks how the shop's furniture layout survives restarts: saved to one JSON file per furniture
 * kind, read when a manager is created, and turned into pieces and slots by the following Step.
 * Most tests write files, call Manager and Step in that order, and compare the result as a string
 * with one mark per point. A flag in the preferences tells a first run from a later one, so tests
 * that want their files read must set it before creating the manager. The data folder, the
 * preference store and the captured log are shared state, which the looping tests reset between
 * cases.
 */
#include "tests/game/barbershop/ShopLayoutTest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Layers.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/support/KillPoints.h"
#include "tests/support/TempDir.h"

namespace {

using test::TestLog;

// Adds the helpers for layout files to the shared fixture of the same name. The base needs its
// namespace, since the plain name means this class here.
class ShopLayoutTest : public test::ShopLayoutTest {
 protected:
  // Must run before Manager(): with no preferences stored, creation counts as a first run and
  // moves the layout files aside instead of reading them.
  static void NotFirstRun() { Vesk::Data::SaveData("FirstTimeDataSave", 1); }
  // One element of the furnituresPlacing array as JSON text. The design is not checked, so
  // Entry(7, true) can stand for a design that the group lacks.
  static std::string Entry(int design, bool have) {
    return "{\"designNumber\": " + std::to_string(design) + ", \"haveFurniture\": " + (have ? "true" : "false") + "}";
  }
};

TEST_F(ShopLayoutTest, SavedLayoutIsTheIndentedRecordByteForByte) {
  BarberShopManager* manager = Manager();
  Step();
  manager->UpdateChair(FurnitureType::Chair, 0, 1);
  EXPECT_FALSE(std::filesystem::exists(File(FurnitureType::Chair))) << "updating does not write";
  manager->SaveData(FurnitureType::Chair);
  // The array has three elements because kGroups gives chairs three points. Points that were not
  // updated are written too, with design 0 and false, and no newline follows the last brace.
  EXPECT_EQ(ReadFile(FurnitureType::Chair),
            "{\n"
            "    \"furnituresPlacing\": [\n"
            "        {\n"
            "            \"designNumber\": 1,\n"
            "            \"haveFurniture\": true\n"
            "        },\n"
            "        {\n"
            "            \"designNumber\": 0,\n"
            "            \"haveFurniture\": false\n"
            "        },\n"
            "        {\n"
            "            \"designNumber\": 0,\n"
            "            \"haveFurniture\": false\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_FALSE(std::filesystem::exists(File(FurnitureType::Couch)));
  EXPECT_EQ(File(FurnitureType::DressingTable).filename(), "barberShop_DressingTable.json");
}

TEST_F(ShopLayoutTest, FirstRunSetsOldFilesAsideAndStoresItsFlagAtOnce) {
  // Point 0 is owned here, so if a first run read this file the layout would begin with "0"
  // instead of "S".
  const std::string old = "{\"furnituresPlacing\": [" + Entry(0, true) + "]}";
  for (const auto& g : kGroups) WriteFile(g.type, old);
  BarberShopManager* manager = Manager();
  Step();
  for (const auto& g : kGroups) {
    EXPECT_FALSE(std::filesystem::exists(File(g.type))) << FurnitureTypeName(g.type);
    EXPECT_EQ(eng::AtomicFile::Read(File(g.type).string() + ".bad-1"), old) << "kept, never removed";
    EXPECT_EQ(Layout(manager, g.type), std::string(size_t(g.points), 'S'));
  }
  EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Info, "BarberShopManager::OnCreate: first run, layout file kept aside as"),
            3);
  // A second store opened on the same file shows what is really on disk; the shared store would
  // also answer from memory.
  eng::PrefStore onDisk;
  onDisk.Open(eng::Prefs::Store().File());
  EXPECT_EQ(onDisk.GetInt("FirstTimeDataSave"), 1) << "stored before anything can be placed";

  // A later start keeps what was placed.
  manager->UpdateChair(FurnitureType::Chair, 2, 1);
  manager->SaveData(FurnitureType::Chair);
  // A second manager stands in for the restart. The flag is now stored, so it reads the saved file
  // and finds design 1 at point 2: "SS1".
  BarberShopManager* next = Manager();
  Step();
  EXPECT_EQ(Layout(next, FurnitureType::Chair), "SS1");
}

// Any preference file, however damaged, is a sign of earlier play: the layout stays.
TEST_F(ShopLayoutTest, OnlyARealFirstRunTouchesTheLayoutFiles) {
  struct Case {
    const char* name;
    const char* prefs;  ///< nullptr: a dangling link in the file's place
  };
  // Several of these could pass for an unset flag if read carelessly: 4294967296 cut down to 32
  // bits is 0, and 9223372036854775808 is one more than a signed 64-bit integer holds.
  const Case cases[] = {
      {"damaged", "{\"int\": {\"FirstTimeDataSave\": 1, \"coin\": 5"},
      {"truncated", ""},
      {"empty object", "{}"},
      {"dangling link", nullptr},
      {"wrong type", "{\"int\": {\"FirstTimeDataSave\": \"1\"}}"},
      {"in the float section", "{\"float\": {\"FirstTimeDataSave\": 1.0}}"},
      {"in the string section", "{\"string\": {\"FirstTimeDataSave\": \"1\"}}"},
      {"zero", "{\"int\": {\"FirstTimeDataSave\": 0}}"},
      {"2^32", "{\"int\": {\"FirstTimeDataSave\": 4294967296}}"},
      {"2^63", "{\"int\": {\"FirstTimeDataSave\": 9223372036854775808}}"},
  };
  const std::string layout = "{\"furnituresPlacing\": [" + Entry(1, true) + ", " + Entry(0, false) + "]}";
  for (const Case& c : cases) {
    test::TempDir dir;
    // The override must come before WriteFile, which takes its path from the data folder. With a
    // folder of its own, a case sees no files of the case before.
    eng::DataFolder::SetOverride(dir.path());
    const auto prefs = dir.path() / eng::Prefs::kFileName;
    if (c.prefs) {
      ASSERT_TRUE(eng::AtomicFile::Write(prefs, c.prefs));
    } else {
      std::filesystem::create_symlink(dir.path() / "gone.json", prefs);
    }
    WriteFile(FurnitureType::Couch, layout);
    eng::Prefs::Store().Open(prefs);
    TestLog::Clear();
    BarberShopManager* manager = Manager();
    Step();
    EXPECT_EQ(Layout(manager, FurnitureType::Couch), "1S") << c.name;
    EXPECT_EQ(ReadFile(FurnitureType::Couch), layout) << c.name;
    EXPECT_EQ(eng::Prefs::GetInt("FirstTimeDataSave"), 1) << c.name;
    EXPECT_FALSE(BarberShopManager::FirstRun()) << c.name;
    // Switched off so that this case's manager takes no part in the Step of the next one.
    manager->gameObject()->SetActive(false);
  }
  // The override still names the folder of a TempDir that has gone out of scope, so folder and
  // preferences go back to the fixture's own.
  eng::DataFolder::SetOverride(dataDir.path());
  eng::Prefs::Store().Open(dataDir.path() / eng::Prefs::kFileName);
}

TEST_F(ShopLayoutTest, StartRebuildsOwnedPointsWithTheirSeatsAndSlotsElsewhere) {
  NotFirstRun();
  // Point 0 is empty, point 1 has design 2 and point 2 has design 0, which makes "S20". An owned
  // design 0 must not be mistaken for an empty slot.
  WriteFile(FurnitureType::Chair,
            "{\"furnituresPlacing\": [" + Entry(0, false) + "," + Entry(2, true) + "," + Entry(0, true) + "]}");
  WriteFile(FurnitureType::Couch, "{\"furnituresPlacing\": [" + Entry(1, true) + "," + Entry(0, false) + "]}");
  BarberShopManager* manager = Manager();
  EXPECT_EQ(manager->furnitures[0].barberShopData.furnituresPlacing[1].designNumber, 2) << "read when created";
  Step();

  EXPECT_EQ(Layout(manager, FurnitureType::Chair), "S20");
  EXPECT_EQ(Layout(manager, FurnitureType::DressingTable), "SS");
  EXPECT_EQ(Layout(manager, FurnitureType::Couch), "1S");
  EXPECT_EQ(gm->currentChairs, 2);
  EXPECT_EQ(manager->furnitures[0].totalHave, 2);
  std::vector<Furniture*> chairs = Placed(manager, FurnitureType::Chair);
  // Placed returns pieces and slots in point order, so index j is also the point number. Point 0
  // is the empty slot and stays on layer 0, while the owned chairs at 1 and 2 are on the layer
  // that raycasts ignore.
  for (int j = 0; j < 3; ++j) {
    Furniture* f = chairs[size_t(j)];
    EXPECT_EQ(f->chairNumber, j);
    EXPECT_FALSE(f->newChair);
    EXPECT_EQ(f->transform()->position(), manager->furnitures[0].furnituresPoints[size_t(j)]->position());
    EXPECT_EQ(f->gameObject()->layer, j == 0 ? 0 : eng::Layers::kIgnoreRaycast);
  }
  // Chair seats to the front, the chair placed last first; couch seats behind.
  ASSERT_EQ(spawner->wayPoints.size(), 4u);
  // Four seats in all: one for each of the two chairs and two for the couch. Chair 1 is placed
  // first and chair 2 then goes in front of it, so the order is chair 2, chair 1, couch seat 0,
  // couch seat 1.
  EXPECT_EQ(spawner->wayPoints[0].Get(), chairs[2]->sittingPoints[0].Get());
  EXPECT_EQ(spawner->wayPoints[1].Get(), chairs[1]->sittingPoints[0].Get());
  EXPECT_EQ(spawner->wayPoints[3].Get(), Placed(manager, FurnitureType::Couch)[0]->sittingPoints[1].Get());
}

TEST_F(ShopLayoutTest, BadEntriesAreSkippedByNameAndTheGoodOnesKept) {
  struct Case {
    const char* name;
    std::string content;
    const char* layout;
    std::vector<std::string> warnings;  ///< besides the file kept aside
    bool rewritten;                     ///< what could be read is written back in place
  };
  // Past the limit the entries are not even looked at: short ones keep the file under the size limit.
  std::string many = "{\"furnituresPlacing\": [" + Entry(2, true);
  // The first entry and the 1023 full ones from this loop reach the limit of 1024, which leaves
  // 1000000 - 1024 = 998976 to report. The bare zeros are not objects, so looking at them would
  // bring further warnings.
  for (int i = 1; i < 1000000; ++i) many += i < 1024 ? "," + Entry(0, false) : ",0";
  many += "]}";
  // Text that parses is written back, even when nothing in it was usable, as with "[1, 2]". The
  // cut-off text and the 100000 nested brackets give no value to write, so no file is left in
  // place. The number 1e400 is too large for a double and is reported as null, without spoiling
  // the entry before it.
  const Case cases[] = {
      {"corrupt", "{\"furnituresPlacing\": [", "SSS", {}, false},
      {"deep", std::string(100000, '[') + std::string(100000, ']'), "SSS", {}, false},
      {"not a layout", "[1, 2]", "SSS", {"skipped Chair layout, not an object, array"}, true},
      {"short array",
       "{\"furnituresPlacing\": [" + Entry(1, true) + "]}",
       "1SS",
       {"skipped Chair furnituresPlacing, short array, 1 of 3 points"},
       true},
      {"design out of range",
       "{\"furnituresPlacing\": [" + Entry(7, true) + "," + Entry(-1, true) + "," + Entry(2, true) + "]}",
       "SS2",
       {"skipped Chair point 0 designNumber, out of range, 7", "skipped Chair point 1 designNumber, out of range, -1"},
       true},
      {"beyond every range",
       "{\"furnituresPlacing\": [" + Entry(1, true) +
           ", {\"designNumber\": 1e400, \"haveFurniture\": true}, {\"designNumber\": 9223372036854775808, "
           "\"haveFurniture\": true}]}",
       "1SS",
       {"skipped Chair point 1 designNumber, not an integer, null",
        "skipped Chair point 2 designNumber, out of range, 9223372036854775808"},
       true},
      {"missing member",
       "{\"furnituresPlacing\": [{\"designNumber\": 1}, " + Entry(1, true) + ", 5]}",
       "S1S",
       {"skipped Chair point 0, missing member haveFurniture", "skipped Chair point 2, not an object, number"},
       true},
      {"unknown members",
       "{\"furnituresPlacing\": [" + Entry(1, true) + "," + Entry(0, false) + "," + Entry(2, true) +
           "], \"extra\": {}}",
       "1S2",
       {"skipped Chair extra, unknown member"},
       true},
      {"a million entries", many, "2SS", {"skipped Chair furnituresPlacing, 998976 entries past the limit of 1024"}, true},
  };
  NotFirstRun();
  std::filesystem::path aside = File(FurnitureType::Chair).string() + ".bad-1";
  for (const Case& c : cases) {
    WriteFile(FurnitureType::Chair, c.content);
    TestLog::Clear();
    BarberShopManager* manager = Manager();
    Step();
    EXPECT_EQ(Layout(manager, FurnitureType::Chair), c.layout) << c.name;
    for (const std::string& w : c.warnings) {
      EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: " + w)) << c.name << ": " << w;
    }
    // Set aside once per read, however many entries are bad: the "design out of range" case has
    // two warnings but one copy.
    EXPECT_EQ(TestLog::Count(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: layout file kept aside as " +
                                                         aside.string()),
              1)
        << c.name;
    EXPECT_EQ(eng::AtomicFile::Read(aside), c.content) << c.name;
    EXPECT_EQ(std::filesystem::exists(File(FurnitureType::Chair)), c.rewritten) << c.name;
    if (c.rewritten) {
      // What was written back reads without a word.
      TestLog::Clear();
      manager->LoadData(FurnitureType::Chair);
      EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, "BarberShopManager::ReadLayout"), 0) << c.name;
    }
    // Frees the name, since the next case expects its own copy under ".bad-1" again.
    std::filesystem::remove(aside);
    manager->gameObject()->SetActive(false);
  }
}

TEST_F(ShopLayoutTest, AnythingButARegularFileIsSetAsideWithoutBlocking) {
  NotFirstRun();
  // An ordinary open of a FIFO for reading waits until a writer appears, and there is none here. A
  // read that did not look at the kind of file first would hang the test.
  ASSERT_EQ(mkfifo(File(FurnitureType::Chair).c_str(), 0644), 0);
  std::filesystem::create_directory(File(FurnitureType::DressingTable));
  std::filesystem::create_symlink(dataDir.path() / "gone", File(FurnitureType::Couch));
  BarberShopManager* manager = Manager();
  Step();
  for (const auto& g : kGroups) {
    EXPECT_EQ(Layout(manager, g.type), std::string(size_t(g.points), 'S'));
    // symlink_status looks at the link itself. A plain exists follows it, and would report the
    // dangling couch link as absent even if it had not been moved.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(File(g.type))));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(File(g.type).string() + ".bad-1")));
  }
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: unreadable, not a regular file, " +
                                                       File(FurnitureType::Chair).string()));
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: unreadable, dangling link, " +
                                                       File(FurnitureType::Couch).string()));
}

TEST_F(ShopLayoutTest, UpdateAndLoadReportWhatTheyCannotDo) {
  // A single group with designs 0 and 1 and points 0 to 2, so that a couch is a kind this manager
  // does not have.
  BarberShopManager* manager = Manager({{FurnitureType::Chair, 2, 3, 1}});
  Step();
  struct Case {
    FurnitureType type;
    int index;
  };
  // One index below the range, one just past the last point, 2, and a kind without a group.
  for (const Case& c : {Case{FurnitureType::Chair, -1}, Case{FurnitureType::Chair, 3}, Case{FurnitureType::Couch, 0}}) {
    TestLog::Clear();
    manager->UpdateChair(c.type, c.index, 1);
    EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "Invalid chair index or furniture type")) << c.index;
  }
  for (const auto& e : manager->furnitures[0].barberShopData.furnituresPlacing) EXPECT_FALSE(e.haveFurniture);
  manager->UpdateChair(FurnitureType::Chair, 1);
  EXPECT_TRUE(manager->furnitures[0].barberShopData.furnituresPlacing[1].haveFurniture);

  manager->SaveData(FurnitureType::Couch);
  EXPECT_FALSE(std::filesystem::exists(File(FurnitureType::Couch)));
  manager->LoadData(FurnitureType::Chair);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "No saved data found for: Chair"));
  EXPECT_TRUE(manager->furnitures[0].barberShopData.furnituresPlacing[1].haveFurniture) << "kept without a file";
  manager->SaveData(FurnitureType::Chair);
  // This change is made in memory after the save, so loading must undo it: the file has point 2
  // empty.
  manager->UpdateChair(FurnitureType::Chair, 2, 1);
  manager->LoadData(FurnitureType::Chair);
  EXPECT_FALSE(manager->furnitures[0].barberShopData.furnituresPlacing[2].haveFurniture) << "reloaded from the file";

  // A design number that only an update brought in is not rebuilt.
  manager->UpdateChair(FurnitureType::Chair, 0, 5);
  TestLog::ExpectError("BarberShopManager::Initializaion: missing scene reference, Chair design 5");
  // Initializaion adds to the holder without clearing it. Point 0 asks for design 5 and gets
  // nothing, point 1 gets its piece and point 2 its slot, so the count grows by two.
  size_t before = Placed(manager, FurnitureType::Chair).size();
  manager->Initializaion();
  EXPECT_EQ(Placed(manager, FurnitureType::Chair).size(), before + 2);
}

TEST_F(ShopLayoutTest, FailedWriteIsAnError) {
  BarberShopManager* manager = Manager();
  Step();
  std::filesystem::path blocker = File(FurnitureType::Chair).string() + ".tmp";
  // The save goes through a file with the added ".tmp" ending. A directory of that name makes
  // opening it for writing fail, whatever rights the test runs with.
  std::filesystem::create_directory(blocker);
  TestLog::ExpectError("AtomicFile::Write: cannot open " + blocker.string() + ", Is a directory");
  TestLog::ExpectError("BarberShopManager::SaveData: layout not saved, Chair");
  manager->SaveData(FurnitureType::Chair);
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, "BarberShopManager::SaveData: layout not saved, Chair"), 1);
}

// The owned chairs of a file with one bad entry are on disk at every instant of its setting aside
// and rewriting, and the next start has them without a word.
TEST_F(ShopLayoutTest, AKillWhileABadFileIsSetAsideAndRewrittenNeverLosesTheOwnedPieces) {
  NotFirstRun();
  // Puts the flag on disk as well, not just in memory, before the runs that get killed.
  eng::Prefs::Save();
  const std::string content =
      "{\"furnituresPlacing\": [" + Entry(2, true) + "," + Entry(1, true) + ", {\"designNumber\": \"x\"}]}";
  // The three functions put the folder in its starting state, do the work that gets interrupted,
  // and check what is on disk afterwards. The entry for point 2 is bad, so a start has to set the
  // file aside and rewrite it.
  const int points = test::KillAtEverySystemCall(
      [&] {
        for (const auto& e : std::filesystem::directory_iterator(dataDir.path())) {
          // The prefix also matches copies set aside and temporary files left by an interrupted
          // run. The preferences have another name and stay, so the next start is still not a
          // first run.
          if (e.path().filename().string().starts_with("barberShop_")) std::filesystem::remove(e.path());
        }
        WriteFile(FurnitureType::Chair, content);
      },
      [&] {
        Manager();
        Step();
      },
      [&](const test::KillPoint& at) {
        const auto live = eng::JsonFile::Read(File(FurnitureType::Chair));
        // The live file must parse at each stop, so it may not be moved away before its
        // replacement is there. The first two entries are the same in the bad file and the
        // rewritten one, so the checks below hold on either side of the switch.
        ASSERT_EQ(live.status, eng::JsonFile::Status::Ok) << at.Describe() << ": " << live.error;
        const auto& list = live.value["furnituresPlacing"];
        EXPECT_EQ(list[0], eng::Json::parse(Entry(2, true))) << at.Describe();
        EXPECT_EQ(list[1], eng::Json::parse(Entry(1, true))) << at.Describe();
      });
  if (points == 0) GTEST_SKIP() << "this system lets no process trace its child";
  RecordProperty("kill_points", points);
  // Guards against a walk that stopped almost nowhere and so proved nothing.
  EXPECT_GT(points, 5);
  // The start after the last kill point reads what the one before wrote back.
  BarberShopManager* manager = Manager();
  Step();
  // Drops what the start above logged, so the count below covers the second start alone.
  TestLog::Clear();
  BarberShopManager* next = Manager();
  Step();
  // Designs 2 and 1 are kept, and the point with the bad entry has become an empty slot.
  EXPECT_EQ(Layout(next, FurnitureType::Chair), "21S");
  EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, "BarberShopManager::ReadLayout"), 0);
  manager->gameObject()->SetActive(false);
}

}  // namespace
