#include "tests/game/barbershop/ShopLayoutTest.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"

namespace {

using test::TestLog;

class ShopLayoutTest : public test::ShopLayoutTest {
 protected:
  static void NotFirstRun() { Vesk::Data::SaveData("FirstTimeDataSave", 1); }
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

TEST_F(ShopLayoutTest, FirstRunDeletesOldFilesAndStoresItsFlagAtOnce) {
  for (const auto& g : kGroups) WriteFile(g.type, "{\"furnituresPlacing\": [" + Entry(0, true) + "]}");
  BarberShopManager* manager = Manager();
  Step();
  for (const auto& g : kGroups) {
    EXPECT_FALSE(std::filesystem::exists(File(g.type))) << FurnitureTypeName(g.type);
    EXPECT_EQ(Layout(manager, g.type), std::string(size_t(g.points), 'S'));
  }
  eng::PrefStore onDisk;
  onDisk.Open(eng::Prefs::Store().File());
  EXPECT_EQ(onDisk.GetInt("FirstTimeDataSave"), 1) << "stored before anything can be placed";

  // A later start keeps what was placed.
  manager->UpdateChair(FurnitureType::Chair, 2, 1);
  manager->SaveData(FurnitureType::Chair);
  BarberShopManager* next = Manager();
  Step();
  EXPECT_EQ(Layout(next, FurnitureType::Chair), "SS1");
}

TEST_F(ShopLayoutTest, StartRebuildsOwnedPointsWithTheirSeatsAndSlotsElsewhere) {
  NotFirstRun();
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
  for (int j = 0; j < 3; ++j) {
    Furniture* f = chairs[size_t(j)];
    EXPECT_EQ(f->chairNumber, j);
    EXPECT_FALSE(f->newChair);
    EXPECT_EQ(f->transform()->position(), manager->furnitures[0].furnituresPoints[size_t(j)]->position());
    EXPECT_EQ(f->gameObject()->layer, j == 0 ? 0 : eng::Layers::kIgnoreRaycast);
  }
  // Chair seats to the front, the chair placed last first; couch seats behind.
  ASSERT_EQ(spawner->wayPoints.size(), 4u);
  EXPECT_EQ(spawner->wayPoints[0].Get(), chairs[2]->sittingPoints[0].Get());
  EXPECT_EQ(spawner->wayPoints[1].Get(), chairs[1]->sittingPoints[0].Get());
  EXPECT_EQ(spawner->wayPoints[3].Get(), Placed(manager, FurnitureType::Couch)[0]->sittingPoints[1].Get());
}

TEST_F(ShopLayoutTest, BadFilesNeverStopTheStart) {
  struct Case {
    const char* name;
    std::string content;
    const char* layout;
    bool rewritten;  ///< what could be read is written back in place
  };
  const Case cases[] = {
      {"corrupt", "{\"furnituresPlacing\": [", "SSS", false},
      {"not a layout", "[1, 2]", "SSS", true},
      {"short array", "{\"furnituresPlacing\": [" + Entry(1, true) + "]}", "1SS", true},
      {"design out of range",
       "{\"furnituresPlacing\": [" + Entry(7, true) + "," + Entry(-1, true) + "," + Entry(2, true) + "]}", "SS2", true},
      {"missing member", "{\"furnituresPlacing\": [{\"designNumber\": 1}, " + Entry(1, true) + ", 5]}", "S1S", true},
  };
  NotFirstRun();
  std::filesystem::path aside = File(FurnitureType::Chair).string() + ".bad-1";
  for (const Case& c : cases) {
    WriteFile(FurnitureType::Chair, c.content);
    TestLog::Clear();
    BarberShopManager* manager = Manager();
    Step();
    EXPECT_EQ(Layout(manager, FurnitureType::Chair), c.layout) << c.name;
    EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: "), 1) << c.name;
    EXPECT_EQ(eng::AtomicFile::Read(aside), c.content) << c.name;
    EXPECT_EQ(std::filesystem::exists(File(FurnitureType::Chair)), c.rewritten) << c.name;
    std::filesystem::remove(aside);
    manager->gameObject()->SetActive(false);
  }
}

TEST_F(ShopLayoutTest, BadFileIsKeptAsideAndTheReadablePartWrittenBack) {
  NotFirstRun();
  std::string shortFile = "{\"furnituresPlacing\": [" + Entry(1, true) + "]}";
  WriteFile(FurnitureType::Chair, shortFile);
  BarberShopManager* manager = Manager();
  EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, "BarberShopManager::ReadLayout: short array, 1 of 3 points"),
            1);
  EXPECT_EQ(eng::AtomicFile::Read(File(FurnitureType::Chair).string() + ".bad-1"), shortFile);
  manager->LoadData(FurnitureType::Chair);
  EXPECT_EQ(manager->furnitures[0].barberShopData.furnituresPlacing.size(), 3u);
  EXPECT_TRUE(manager->furnitures[0].barberShopData.furnituresPlacing[0].haveFurniture);
}

TEST_F(ShopLayoutTest, UpdateAndLoadReportWhatTheyCannotDo) {
  BarberShopManager* manager = Manager({{FurnitureType::Chair, 2, 3, 1}});
  Step();
  struct Case {
    FurnitureType type;
    int index;
  };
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
  manager->UpdateChair(FurnitureType::Chair, 2, 1);
  manager->LoadData(FurnitureType::Chair);
  EXPECT_FALSE(manager->furnitures[0].barberShopData.furnituresPlacing[2].haveFurniture) << "reloaded from the file";

  // A design number that only an update brought in is not rebuilt.
  manager->UpdateChair(FurnitureType::Chair, 0, 5);
  TestLog::ExpectError("BarberShopManager::Initializaion: missing scene reference, Chair design 5");
  size_t before = Placed(manager, FurnitureType::Chair).size();
  manager->Initializaion();
  EXPECT_EQ(Placed(manager, FurnitureType::Chair).size(), before + 2);
}

TEST_F(ShopLayoutTest, FailedWriteIsAnError) {
  BarberShopManager* manager = Manager();
  Step();
  std::filesystem::path blocker = File(FurnitureType::Chair).string() + ".tmp";
  std::filesystem::create_directory(blocker);
  TestLog::ExpectError("AtomicFile::Write: cannot open " + blocker.string() + ", Is a directory");
  TestLog::ExpectError("BarberShopManager::SaveData: layout not saved, Chair");
  manager->SaveData(FurnitureType::Chair);
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, "BarberShopManager::SaveData: layout not saved, Chair"), 1);
}

}  // namespace
