#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "tests/support/TempDir.h"

namespace {

struct Placing {
  int designNumber = 0;
  bool haveFurniture = false;
};
void to_json(eng::Json& j, const Placing& p) {
  j = {{"designNumber", p.designNumber}, {"haveFurniture", p.haveFurniture}};
}
void from_json(const eng::Json& j, Placing& p) {
  j.at("designNumber").get_to(p.designNumber);
  j.at("haveFurniture").get_to(p.haveFurniture);
}

TEST(JsonFileTest, RecordsKeepDeclarationOrderAndParseErrorsAreReported) {
  test::TempDir dir;
  eng::Json j = Placing{2, true};
  ASSERT_TRUE(eng::JsonFile::Write(dir.path() / "p.json", j));
  EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "p.json").value(),
            "{\n    \"designNumber\": 2,\n    \"haveFurniture\": true\n}");
  auto r = eng::JsonFile::Read(dir.path() / "p.json");
  ASSERT_EQ(r.status, eng::JsonFile::Status::Ok);
  EXPECT_EQ(r.value.get<Placing>().designNumber, 2);

  EXPECT_EQ(eng::JsonFile::Read(dir.path() / "none.json").status, eng::JsonFile::Status::Missing);
  auto bad = eng::JsonFile::Parse("{\"a\": [1, 2");
  EXPECT_EQ(bad.status, eng::JsonFile::Status::Corrupt);
  EXPECT_FALSE(bad.error.empty());
}

}  // namespace
