/*
 * Pins down what JsonFile accepts, repairs and refuses, and the exact messages it gives. Tests
 * parse text directly or write files into a temporary folder and read them back, then compare
 * status, error, repair count and the compact dump. Refused input comes back as a status, while
 * small faults inside an entry are repaired and counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

struct Placing {
  int designNumber = 0;
  bool haveFurniture = false;
};
void to_json(eng::Json& j, const Placing& p) {
  // Members are written in the order listed here, and the byte comparison below depends on it.
  j = {{"designNumber", p.designNumber}, {"haveFurniture", p.haveFurniture}};
}
void from_json(const eng::Json& j, Placing& p) {
  // at() throws when the member is missing, so an incomplete record is not taken for one with
  // default values.
  j.at("designNumber").get_to(p.designNumber);
  j.at("haveFurniture").get_to(p.haveFurniture);
}

TEST(JsonFileTest, RecordsKeepDeclarationOrderAndParseErrorsAreReported) {
  test::TempDir dir;
  // The conversion finds to_json by argument-dependent lookup, so that function has to stay in the
  // namespace of Placing.
  eng::Json j = Placing{2, true};
  ASSERT_TRUE(eng::JsonFile::Write(dir.path() / "p.json", j));
  // Compared byte for byte: indentation of four spaces and no newline at the end.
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
  // Wraps inner in depth pairs of brackets: depth 2 around 1 gives [[1]].
  auto nested = [](int depth, const std::string& inner = "") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
  };
  // The limit is inclusive. 64 levels pass; one more is refused at the bracket that exceeds it,
  // which is the 65th character.
  EXPECT_EQ(eng::JsonFile::Parse(nested(eng::JsonFile::kMaxDepth)).status, eng::JsonFile::Status::Ok);
  auto deep = eng::JsonFile::Parse(nested(eng::JsonFile::kMaxDepth + 1));
  EXPECT_EQ(deep.status, eng::JsonFile::Status::Corrupt);
  EXPECT_EQ(deep.error, "JSON text, line 1, column 65: nested deeper than 64 levels");
  EXPECT_EQ(eng::JsonFile::Parse(nested(100000)).status, eng::JsonFile::Status::Corrupt);
  // The quoted brackets would take the 60 real levels past 64 if they counted. The escaped quote
  // between them must not end the text, or the second run would count.
  EXPECT_EQ(eng::JsonFile::Parse(nested(60, "\"[[[[[[[[[[\\\"[[[[[[[[[[\"")).status, eng::JsonFile::Status::Ok);
}

TEST(JsonFileTest, WhatTheParserWouldRefuseTheWholeFileForCostsOnlyItsEntry) {
  auto r = eng::JsonFile::Parse(R"({"a": 1e400, "b": -1e400, "c": 1e-400, "d": "1e400", "e": 1e308, "f": [2E+999]})");
  ASSERT_EQ(r.status, eng::JsonFile::Status::Ok) << r.error;
  // Counted are a, b and the element of f, which overflow a double and become null. 1e-400 merely
  // rounds to 0.0, 1e308 fits, and the quoted 1e400 is text, so none of these count.
  EXPECT_EQ(r.repaired, 3);
  EXPECT_EQ(r.value.dump(), R"({"a":null,"b":null,"c":0.0,"d":"1e400","e":1e+308,"f":[null]})");
  // The leading zero makes this invalid JSON, so the repair of overflowing numbers must not let it
  // through.
  EXPECT_EQ(eng::JsonFile::Parse("[01e400]").status, eng::JsonFile::Status::Corrupt) << "not a number literal";
  auto text = eng::JsonFile::Parse("{\"name\": \"Zo\xC3\", \"\xFF\": \"\xC3\xAB\"}");
  ASSERT_EQ(text.status, eng::JsonFile::Status::Ok) << text.error;
  // One stray byte in a value and one in a key, each turned into a question mark; the valid
  // two-byte character is left alone.
  EXPECT_EQ(text.repaired, 2);
  EXPECT_EQ(text.value.dump(), "{\"name\":\"Zo?\",\"?\":\"\xC3\xAB\"}");
  EXPECT_EQ(eng::JsonFile::Parse("[\xFF]").status, eng::JsonFile::Status::Corrupt) << "outside a text";
}

TEST(JsonFileTest, OnlyRegularFilesWithinTheSizeLimitAreRead) {
  test::TempDir dir;
  const auto& d = dir.path();
  ASSERT_TRUE(eng::AtomicFile::Write(d / "good.json", "[1]"));
  ASSERT_TRUE(eng::AtomicFile::Write(d / "big.json", ""));
  // Resizing makes the file one byte larger than the limit without building that much text here.
  std::filesystem::resize_file(d / "big.json", eng::JsonFile::kMaxFileBytes + 1);
  // Opening a fifo for reading normally blocks until a writer comes, and here none does; reading
  // it like a file would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((d / "fifo.json").c_str(), 0644), 0);
  std::filesystem::create_directory(d / "folder.json");
  std::filesystem::create_symlink(d / "good.json", d / "link.json");
  // The target is never created. The name itself exists, so the result is Unreadable, unlike
  // none.json, which is Missing.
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

// A parse error says where the text breaks off and how, but never quotes it: the text may be a
// device id or anything else a player keeps in a file.
TEST(JsonFileTest, ParseErrorsNameTheFileLineAndColumnAndQuoteNothing) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"a text cut short", "{\n  \"id\": \"SECRET-4711", "line 2, column 21: syntax error while parsing value - "
                                                       "invalid string: missing closing quote"},
      {"a word cut short", "{\"on\": SECRETtru", "line 1, column 8: syntax error while parsing value - invalid literal"},
      {"a number cut short", "[\n\n 4711e", "line 3, column 7: syntax error while parsing value - invalid number; "
                                            "expected '+', '-', or digit after exponent"},
      {"an object cut short", "{\"SECRET\": 1", "line 1, column 13: syntax error while parsing object - unexpected end "
                                              "of input; expected '}'"},
      {"nothing", "", "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', "
                      "or a literal"},
      {"a control character", "[\"SECRET\x01\"]", "line 1, column 9: syntax error while parsing value - invalid string: "
                                                "control character U+0001 (SOH) must be escaped to \\u0001"},
  };
  test::TempDir dir;
  const auto file = dir.path() / "settings.json";
  for (const Case& c : cases) {
    ASSERT_TRUE(eng::AtomicFile::Write(file, c.text));
    const auto r = eng::JsonFile::Read(file);
    EXPECT_EQ(r.status, eng::JsonFile::Status::Corrupt) << c.what;
    // Read puts the path in front of the position, where Parse without a name says JSON text.
    EXPECT_EQ(r.error, file.string() + ", " + c.error) << c.what;
    // The planted words must appear nowhere in the message, which the library's own error text
    // would otherwise quote.
    EXPECT_EQ(r.error.find("SECRET"), std::string::npos) << c.what;
    EXPECT_EQ(r.error.find("4711"), std::string::npos) << c.what;
  }
}

// The last value of a key given twice in one object wins, in the first one's place, as it always
// did; now with a warning naming the key and the file, and counted so that the loader keeps the
// file aside before the lost value is written over.
TEST(JsonFileTest, AKeyGivenTwiceInOneObjectIsNamedAndItsLastValueKept) {
  struct Case {
    const char* what;
    std::string text;
    const char* value;  ///< as parsed, compact
    std::vector<std::string> duplicates;
  };
  std::string wide = "{";
  for (int i = 0; i < 20; ++i) wide += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // k3 comes a second time after k0 to k19, so the object has 21 entries in the text but 20
  // members.
  wide += "\"k3\": 33}";
  // Keys are reported by their path, as in list[1].x. A key that itself holds a dot or a control
  // character is quoted and escaped, since a.b would otherwise read as b inside a. The same key in
  // two different objects is no duplicate.
  const Case cases[] = {
      {"one section", R"({"int": {"coin": 5, "Music": 1, "coin": 900}})", R"({"int":{"coin":900,"Music":1}})",
       {"int.coin, the last of 2 values"}},
      {"three times", R"({"a": 1, "a": 2, "b": 0, "a": 3})", R"({"a":3,"b":0})", {"a, the last of 3 values"}},
      {"in an array's records", R"({"list": [{"x": 1}, {"x": 2, "x": 3}]})", R"({"list":[{"x":1},{"x":3}]})",
       {"list[1].x, the last of 2 values"}},
      {"a wide object", wide, "", {"k3, the last of 2 values"}},
      {"odd key", "{\"a.b\\n\": 1, \"a.b\\n\": 2}", R"({"a.b\n":2})", {"\"a.b\\n\", the last of 2 values"}},
      {"sections apart", R"({"int": {"coin": 1}, "float": {"coin": 1.5}})", R"({"int":{"coin":1},"float":{"coin":1.5}})",
       {}},
  };
  for (const Case& c : cases) {
    // The number of log lines is compared for each case, so earlier warnings have to go.
    test::TestLog::Clear();
    const auto r = eng::JsonFile::Parse(c.text, "/data/prefs.json");
    ASSERT_EQ(r.status, eng::JsonFile::Status::Ok) << c.what << ": " << r.error;
    // An empty value skips the dump comparison; the wide object is checked after the loop.
    if (*c.value) {
      EXPECT_EQ(r.value.dump(), c.value) << c.what;
    }
    // Counted once for each repeated key, not for each lost value: a given three times counts 1.
    EXPECT_EQ(r.repaired, int(c.duplicates.size())) << c.what;
    EXPECT_EQ(test::TestLog::Lines().size(), c.duplicates.size()) << c.what;
    for (const std::string& d : c.duplicates) {
      // Splits at the first comma and space, to put the file name in between: int.coin gives
      // "duplicate key int.coin in /data/prefs.json, the last of 2 values kept".
      const std::string key = d.substr(0, d.find(", "));
      EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "JsonFile::Parse: duplicate key " + key +
                                                                 " in /data/prefs.json" + d.substr(key.size()) +
                                                                 " kept"))
          << c.what;
    }
  }
  const auto r = eng::JsonFile::Parse(wide);
  EXPECT_EQ(r.value.size(), 20u);
  EXPECT_EQ(r.value["k3"], 33);
  EXPECT_EQ(r.value.begin().key(), "k0") << "members keep their order";
}

TEST(JsonFileTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  test::TempDir dir;
  // An indent of -1 writes one line. The library's strict dump throws on the stray byte, so the
  // writer has to replace it for this to succeed.
  ASSERT_TRUE(eng::JsonFile::Write(dir.path() / "t.json", eng::Json{{"name", "Zo\xC3"}}, -1));
  EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "t.json").value(), "{\"name\":\"Zo\xEF\xBF\xBD\"}");
}

// A million preferences read in well under the limit, but indented they would not: the file that
// can be read stays.
TEST(JsonFileTest, AFileTooLargeToReadBackIsNotWritten) {
  test::TempDir dir;
  const auto file = dir.path() / "prefs.json";
  ASSERT_TRUE(eng::JsonFile::Write(file, eng::Json{{"coin", 5}}));
  eng::Json big = eng::Json::object();
  // The value alone fills the limit. Braces, quoted name, colon and the value's quotes add 1 + 6 +
  // 1 + 2 + 1 = 11 bytes, the 11 in the message. That sum holds for compact output, hence the -1
  // below.
  eng::JsonFile::AddNewMember(big, "blob", std::string(eng::JsonFile::kMaxFileBytes, 'a'));
  const std::string error = "JsonFile::Write: not written, " + file.string() + " would take " +
                            std::to_string(eng::JsonFile::kMaxFileBytes + 11) + " bytes, more than 16777216";
  test::TestLog::ExpectError(error);
  EXPECT_FALSE(eng::JsonFile::Write(file, big, -1));
  // The earlier file must still be there with its old value, so the size is checked before
  // anything is replaced.
  EXPECT_EQ(eng::JsonFile::Read(file).value["coin"], 5);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Error, error));
}

}  // namespace
