/*
 * Feeds small scripts to the parser and checks the commands and error messages that come back.
 * ParseScript returns the commands it could read and adds a message for a bad line to the caller's
 * list, so good lines survive beside bad ones. LoadScript is stricter: it logs the errors of a
 * file and gives no commands when there are any.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/script/ScriptCommand.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTest.h"

namespace {

using app::ScriptVerb;
using ScriptParseTest = test::LoggedTest;

TEST_F(ScriptParseTest, ReadsVerbsArgumentsAndTrailingTexts) {
  std::vector<std::string> errors;
  const auto c = app::ParseScript(
      "# a comment\n"
      "\n"
      "  wait 0.5  \n"
      "press \"Start Button\"\n"
      "expect-text Label   Pressed  1 \n"
      "expect-text Label\n"
      "set-pref string Name \" Sam \"\n"
      "key up LeftShift\n",
      errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].verb, ScriptVerb::Wait);
  EXPECT_EQ(c[0].source, "wait 0.5");
  EXPECT_EQ(c[0].args, std::vector<std::string>{"0.5"});
  EXPECT_EQ(c[1].args, std::vector<std::string>{"Start Button"}) << "quotes hold a name with spaces";
  // Blanks between the name and the text are dropped, as is the one at the line's end, but the two
  // inside the text stay.
  EXPECT_EQ(c[2].text, "Pressed  1") << "texts are kept as written";
  EXPECT_EQ(c[3].text, "");
  EXPECT_EQ(c[4].text, " Sam ") << "a text in quotes keeps the blanks at its ends";
  EXPECT_EQ(c[4].line, 7);
  EXPECT_EQ(c[5].args, (std::vector<std::string>{"up", "LeftShift"}));
}

TEST_F(ScriptParseTest, BadLinesAreReportedWithTheirLineNumberAndLeftOut) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"jump 3", "unknown command jump"},
      {"wait", "usage: wait SECONDS"},
      {"frames 2 3", "usage: frames N"},
      {"log", "usage: log TEXT"},
      {"wait -1", "expected seconds, got -1"},
      {"wait inf", "expected seconds, got inf"},
      {"frames 1.5", "expected a frame count, got 1.5"},
      {"pointer 10 y", "expected a number, got y"},
      {"key press F", "expected down or up, got press"},
      {"key down Banana", "expected a key name, got Banana"},
      {"window shrink", "expected minimise, restore, blur or focus, got shrink"},
      {"pace slow", "expected real or fast, got slow"},
      {"expect-active Cube yes", "expected true or false, got yes"},
      {"expect-log debug started", "expected info, warning or error, got debug"},
      {"expect-pref Coins many", "expected a whole number, got many"},
      {"expect-pref-in Coins 1,,2", "expected whole numbers separated by commas, got 1,,2"},
      {"set-pref bool Sound 1", "expected int, float or string, got bool"},
      {"set-pref int Coins lots", "expected int value, got lots"},
      {"set-pref float Volume", "expected float value, got "},
      {"press \"Start", "unclosed quote"},
      {"wait-until 2 log hi", "wait-until waits for an expect-... command, got log hi"},
      {"wait-until 2 expect-active Cube", "usage: expect-active OBJECT true|false"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    const auto commands = app::ParseScript(std::string("log before\n") + c.line + "\nframes 1\n", errors);
    EXPECT_EQ(errors, std::vector<std::string>{std::string("line 2: ") + c.error}) << c.line;
    ASSERT_EQ(commands.size(), 2u) << c.line;
    EXPECT_EQ(commands[1].line, 3);
  }
}

TEST_F(ScriptParseTest, LoadingLogsEveryErrorAndGivesNothing) {
  test::TempDir dir;
  const auto file = dir.path() / "bad.script";
  std::ofstream(file) << "wait 1\nhop\nkey down\n";
  test::TestLog::ExpectError("LoadScript: " + file.string() + ", line 2: unknown command hop");
  test::TestLog::ExpectError("LoadScript: " + file.string() + ", line 3: usage: key down|up KEYNAME");
  EXPECT_FALSE(app::LoadScript(file));
  // Counted before the next load, whose cannot-read error begins with the same prefix and would
  // raise the count to 3.
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Error, "LoadScript: "), 2);

  test::TestLog::ExpectError("LoadScript: cannot read, " + (dir.path() / "none.script").string());
  EXPECT_FALSE(app::LoadScript(dir.path() / "none.script"));

  // Opening the stream truncates the bad script, and the temporary closes the file at the end of
  // the statement, so the load below sees just the one good line.
  std::ofstream(file) << "wait 1\n";
  const auto good = app::LoadScript(file);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->size(), 1u);
}

}  // namespace
