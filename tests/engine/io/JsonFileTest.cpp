#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(JsonFileTest, NestingIsLimitedAndOnlyBracketsOutsideTextsCount) {
  auto nested = [](int depth, const std::string& inner = "") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
  };
  EXPECT_EQ(eng::JsonFile::Parse(nested(eng::JsonFile::kMaxDepth)).status, eng::JsonFile::Status::Ok);
  auto deep = eng::JsonFile::Parse(nested(eng::JsonFile::kMaxDepth + 1));
  EXPECT_EQ(deep.status, eng::JsonFile::Status::Corrupt);
  EXPECT_EQ(deep.error, "nested deeper than 64 levels at byte 64");
  EXPECT_EQ(eng::JsonFile::Parse(nested(100000)).status, eng::JsonFile::Status::Corrupt);
  EXPECT_EQ(eng::JsonFile::Parse(nested(60, "\"[[[[[[[[[[\\\"[[[[[[[[[[\"")).status, eng::JsonFile::Status::Ok);
}

TEST(JsonFileTest, WhatTheParserWouldRefuseTheWholeFileForCostsOnlyItsEntry) {
  auto r = eng::JsonFile::Parse(R"({"a": 1e400, "b": -1e400, "c": 1e-400, "d": "1e400", "e": 1e308, "f": [2E+999]})");
  ASSERT_EQ(r.status, eng::JsonFile::Status::Ok) << r.error;
  EXPECT_EQ(r.repaired, 3);
  EXPECT_EQ(r.value.dump(), R"({"a":null,"b":null,"c":0.0,"d":"1e400","e":1e+308,"f":[null]})");
  EXPECT_EQ(eng::JsonFile::Parse("[01e400]").status, eng::JsonFile::Status::Corrupt) << "not a number literal";
  auto text = eng::JsonFile::Parse("{\"name\": \"Zo\xC3\", \"\xFF\": \"\xC3\xAB\"}");
  ASSERT_EQ(text.status, eng::JsonFile::Status::Ok) << text.error;
  EXPECT_EQ(text.repaired, 2);
  EXPECT_EQ(text.value.dump(), "{\"name\":\"Zo?\",\"?\":\"\xC3\xAB\"}");
  EXPECT_EQ(eng::JsonFile::Parse("[\xFF]").status, eng::JsonFile::Status::Corrupt) << "outside a text";
}

TEST(JsonFileTest, OnlyRegularFilesWithinTheSizeLimitAreRead) {
  test::TempDir dir;
  const auto& d = dir.path();
  ASSERT_TRUE(eng::AtomicFile::Write(d / "good.json", "[1]"));
  ASSERT_TRUE(eng::AtomicFile::Write(d / "big.json", ""));
  std::filesystem::resize_file(d / "big.json", eng::JsonFile::kMaxFileBytes + 1);
  ASSERT_EQ(mkfifo((d / "fifo.json").c_str(), 0644), 0);
  std::filesystem::create_directory(d / "folder.json");
  std::filesystem::create_symlink(d / "good.json", d / "link.json");
  std::filesystem::create_symlink(d / "gone.json", d / "dangling.json");
  struct Case {
    const char* file;
    eng::JsonFile::Status status;
    const char* error;
  };
  const Case cases[] = {
      {"good.json", eng::JsonFile::Status::Ok, ""},
      {"link.json", eng::JsonFile::Status::Ok, ""},
      {"none.json", eng::JsonFile::Status::Missing, ""},
      {"big.json", eng::JsonFile::Status::Unreadable, "larger than 16777216 bytes"},
      {"fifo.json", eng::JsonFile::Status::Unreadable, "not a regular file"},
      {"folder.json", eng::JsonFile::Status::Unreadable, "not a regular file"},
      {"dangling.json", eng::JsonFile::Status::Unreadable, "dangling link"},
  };
  for (const Case& c : cases) {
    auto r = eng::JsonFile::Read(d / c.file);
    EXPECT_EQ(r.status, c.status) << c.file;
    EXPECT_EQ(r.error, c.error) << c.file;
  }
  EXPECT_FALSE(eng::AtomicFile::Read(d / "fifo.json")) << "refused on the open file, not only by name";
}

TEST(JsonFileTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  test::TempDir dir;
  ASSERT_TRUE(eng::JsonFile::Write(dir.path() / "t.json", eng::Json{{"name", "Zo\xC3"}}, -1));
  EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "t.json").value(), "{\"name\":\"Zo\xEF\xBF\xBD\"}");
}

}  // namespace
