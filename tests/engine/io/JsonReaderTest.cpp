/*
 * Checks typed reads of JSON members and the UTF-8 helpers. One reader goes through a parsed
 * object: fitting and absent members pass silently, while refused ones give no value, log a
 * warning with the caller's name and raise the skip count. The second test runs good and malformed
 * byte sequences through validation and repair.
 */
#include "engine/io/JsonReader.h"

#include <gtest/gtest.h>

#include "engine/io/Utf8.h"
#include "tests/support/WorldTest.h"

namespace {

using JsonReaderTest = test::LoggedTest;

TEST_F(JsonReaderTest, EachReadKeepsAFittingValueAndNamesWhyItRefusesAnother) {
  // big is 2^32 + 1280, which would pass as a plausible 1280 if cut to 32 bits. The parser has
  // already turned inf into null, which is why its warning below says null. wide fits a double but
  // not a float.
  const eng::Json file = eng::JsonFile::Parse(R"({"i": 7, "neg": -3, "big": 4294968576, "huge": 18446744073709551615,
      "f": 0.25, "inf": 1e400, "wide": 1e39, "b": true, "s": "Zoë", "o": {}})").value;
  auto at = [&](const char* key) { return eng::JsonReader::Member(file, key); };
  eng::JsonReader r("Loader::Load");
  EXPECT_EQ(r.Int("i", at("i")), 7);
  // Bounds are inclusive: -3 passes a minimum of -3.
  EXPECT_EQ(r.Int("neg", at("neg"), -3, 0), -3);
  EXPECT_EQ(r.Int("missing", at("missing")), std::nullopt);
  EXPECT_EQ(r.Int("i", eng::JsonReader::Member(eng::Json::array(), "i")), std::nullopt) << "not an object: absent";
  EXPECT_EQ(r.Float("f", at("f")), 0.25f);
  EXPECT_EQ(r.Float("i", at("i")), 7.0f) << "an integer is a number";
  EXPECT_EQ(r.Bool("b", at("b")), true);
  EXPECT_EQ(r.String("s", at("s")), "Zoë");
  EXPECT_EQ(r.Object("o", at("o")), at("o"));
  // The two absent reads above count as neither skipped nor worth a warning; a caller sees them
  // just as an empty result.
  EXPECT_EQ(r.Skipped(), 0);
  EXPECT_TRUE(test::TestLog::Lines().empty());

  struct Refusal {
    bool refused;
    const char* warning;
  };
  // The reads run while this array is being filled, so all warnings are in the log before the loop
  // looks for them. Text length is counted in bytes: Zoë has three letters but takes 4 bytes, over
  // the limit of 3.
  const Refusal refusals[] = {
      {!r.Int("neg", at("neg"), 0, 10), "skipped neg, out of range, -3"},
      {!r.Int("big", at("big")), "skipped big, out of range, 4294968576"},
      {!r.Int("huge", at("huge"), INT64_MIN, INT64_MAX), "skipped huge, out of range, 18446744073709551615"},
      {!r.Int("f", at("f")), "skipped f, not an integer, number"},
      {!r.Float("inf", at("inf")), "skipped inf, not a number, null"},
      {!r.Float("wide", at("wide")), "skipped wide, out of range, 1e+39"},
      {!r.Float("f", at("f"), 0.5f, 1.0f), "skipped f, out of range, 0.25"},
      {!r.Bool("i", at("i")), "skipped i, not true or false, number"},
      {!r.String("s", at("s"), 3), "skipped s, text of 4 bytes, longer than 3"},
      {!r.String("o", at("o")), "skipped o, not a text, object"},
      {!r.Object("b", at("b")), "skipped b, not an object, boolean"},
  };
  for (const Refusal& c : refusals) {
    EXPECT_TRUE(c.refused) << c.warning;
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, std::string("Loader::Load: ") + c.warning)) << c.warning;
  }
  EXPECT_EQ(r.Skipped(), int(std::size(refusals)));
}

TEST(Utf8Test, MalformedSequencesAreFoundAndReplacedBytewise) {
  struct Case {
    std::string text;
    bool valid;
    std::string repaired;
  };
  // Each byte that is part of no valid sequence gets its own U+FFFD: the three bytes of an encoded
  // surrogate become three replacements, not one. Valid text comes back unchanged.
  const Case cases[] = {
      {"plain", true, "plain"},
      {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x92\x88", true, "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x92\x88"},
      {"a\xC3", false, "a\xEF\xBF\xBD"},                          // cut short
      {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},            // overlong
      {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xF4\x90\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\xFF", false, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::IsValidUtf8(c.text), c.valid) << c.text;
    EXPECT_EQ(eng::ToValidUtf8(c.text), c.repaired) << c.text;
    EXPECT_TRUE(eng::IsValidUtf8(eng::ToValidUtf8(c.text)));
  }
}

}  // namespace
