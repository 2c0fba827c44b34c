/*
 * Pins what AppSettings::Load does to the file on disk as well as the values it returns. A typical
 * test writes a settings file into its own temporary directory, loads it, then compares the
 * returned fields, the rewritten file, the logged warnings and the copy kept as
 * settings.json.bad-1. The rules under test are that good values and unknown keys survive, bad
 * ones are replaced or dropped with a warning, and the original text is kept whenever something in
 * it would be lost. The log is shared, so a test that reads it clears it just before loading.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "tests/support/KillPoints.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

// The file as written, less the services' section (read by kit::ServiceSettings, tested there).
std::string WindowPart(const std::filesystem::path& file) {
  // Load has to write a services section even when the file had none, hence the check before it is
  // erased. The dump is compact text, so comparing it also pins the order of the keys.
  eng::Json j = eng::JsonFile::Read(file).value;
  EXPECT_TRUE(j.contains("services"));
  j.erase("services");
  return j.dump();
}

// No file exists beforehand: Load must both return the defaults and create the file with them.
TEST(AppSettings, FirstRunWritesTheDefaults) {
  test::TempDir dir;
  const auto file = dir.path() / app::AppSettings::kFileName;
  const app::AppSettings s = app::AppSettings::Load(file);
  EXPECT_EQ(s.windowWidth, 1280);
  EXPECT_EQ(s.windowHeight, 720);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_TRUE(s.vsync);
  EXPECT_EQ(WindowPart(file), R"({"window":{"width":1280,"height":720,"fullscreen":false,"vsync":true}})");
}

// Missing window values are filled in silently, while values of a wrong type or out of range are
// replaced with a warning and a copy of the old file. Height and vsync are checked only through
// the written text.
TEST(AppSettings, KeepsOtherKeysAndFillsOrReplacesBadWindowValues) {
  struct Case {
    const char* text;
    int width;
    bool fullscreen;
    const char* written;  ///< the file afterwards
    // Each listed warning must appear, but extra ones go unnoticed, and an empty list checks
    // nothing about the log.
    std::vector<std::string> warnings;
    bool keptAside;  ///< the file as it was, for inspection
  };
  // The width 4294968576 is 2^32 + 1280. Cut to 32 bits it would become 1280, a valid width and
  // also the default, so only the warning and the kept copy show that the range is tested on the
  // full number.
  const Case cases[] = {
      {R"({"ads":{"fillRate":0.5},"window":{"width":1600,"height":900,"fullscreen":true,"vsync":false}})", 1600, true,
       R"({"ads":{"fillRate":0.5},"window":{"width":1600,"height":900,"fullscreen":true,"vsync":false}})", {}, false},
      {R"({"ads":1,"window":{"width":1600}})", 1600, false,
       R"({"ads":1,"window":{"width":1600,"height":720,"fullscreen":false,"vsync":true}})", {}, false},
      {R"({"window":{"width":10,"height":"tall","fullscreen":1,"vsync":true}})", 1280, false,
       R"({"window":{"width":1280,"height":720,"fullscreen":false,"vsync":true}})",
       {"skipped window.width, out of range, 10", "skipped window.height, not an integer, string",
        "skipped window.fullscreen, not true or false, number"},
       true},
      {R"({"window":{"width":4294968576,"height":720,"fullscreen":false,"vsync":true}})", 1280, false,
       R"({"window":{"width":1280,"height":720,"fullscreen":false,"vsync":true}})",
       {"skipped window.width, out of range, 4294968576"}, true},
      {R"({"window":[]})", 1280, false, R"({"window":{"width":1280,"height":720,"fullscreen":false,"vsync":true}})",
       {"skipped window, not an object, array"}, true},
      // Unread values beyond the double range are kept aside before the file is rewritten.
      {R"({"ads":{"fillRate":1e400},"window":{"width":1600}})", 1600, false,
       R"({"ads":{"fillRate":null},"window":{"width":1600,"height":720,"fullscreen":false,"vsync":true}})", {}, true},
  };
  for (const Case& c : cases) {
    // A new directory for each case: a copy left by an earlier one would otherwise be found as
    // bad-1.
    test::TempDir dir;
    const auto file = dir.path() / app::AppSettings::kFileName;
    eng::AtomicFile::Write(file, c.text);
    test::TestLog::Clear();
    const app::AppSettings s = app::AppSettings::Load(file);
    EXPECT_EQ(s.windowWidth, c.width) << c.text;
    EXPECT_EQ(s.fullscreen, c.fullscreen) << c.text;
    EXPECT_EQ(WindowPart(file), c.written) << c.text;
    for (const std::string& w : c.warnings) {
      EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "AppSettings::Load: " + w)) << w;
    }
    // The copy must equal the original text byte for byte; where none is expected, reading it
    // gives nullopt.
    EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "settings.json.bad-1"),
              c.keptAside ? std::optional<std::string>(c.text) : std::nullopt)
        << c.text;
  }
}

// One bad list item costs only itself: its neighbours, the window values and the unknown key
// "mine" all stay. The index in the warning counts from zero in the original list, so the number
// between the two texts is item 1.
TEST(AppSettings, ABadItemInAListIsSkippedAndTheRestOfTheFileStays) {
  test::TempDir dir;
  const auto file = dir.path() / app::AppSettings::kFileName;
  const std::string text =
      R"({"window":{"width":1600,"height":900,"fullscreen":true,"vsync":false},"mine":{"x":1},)"
      R"("services":{"testDeviceIds":["DEV-A",1,"DEV-B"]}})";
  eng::AtomicFile::Write(file, text);
  test::TestLog::Clear();
  const app::AppSettings s = app::AppSettings::Load(file);
  EXPECT_EQ(s.windowWidth, 1600);
  EXPECT_EQ(s.services.testDeviceIds, (std::vector<std::string>{"DEV-A", "DEV-B"}));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "AppSettings::Load: skipped services.testDeviceIds[1], not a text, number"));
  EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "settings.json.bad-1"), text);
  // The next start finds the same settings, less the bad item.
  const eng::Json written = eng::JsonFile::Read(file).value;
  EXPECT_EQ(written["window"]["width"], 1600);
  EXPECT_EQ(written["mine"], eng::Json::parse(R"({"x":1})"));
  EXPECT_EQ(written["services"]["testDeviceIds"], eng::Json::parse(R"(["DEV-A","DEV-B"])"));
  // 900 and not the default 720 shows that the second load read the rewritten file.
  EXPECT_EQ(app::AppSettings::Load(file).windowHeight, 900);
}

// The first text breaks off inside an object. The second has balanced brackets, but 40000 nested
// arrays could exhaust the stack of a recursive parser; it must be refused as unreadable too, not
// crash the start.
TEST(AppSettings, CorruptFileIsKeptAsideAndReplaced) {
  for (const std::string& text :
       {std::string("{\"window\": "), "{\"ads\": " + std::string(40000, '[') + std::string(40000, ']') + "}"}) {
    test::TempDir dir;
    const auto file = dir.path() / app::AppSettings::kFileName;
    eng::AtomicFile::Write(file, text);
    test::TestLog::Clear();
    const app::AppSettings s = app::AppSettings::Load(file);
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(eng::AtomicFile::Read(dir.path() / "settings.json.bad-1").value_or(""), text);
    EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "AppSettings::Load: unreadable settings"), 1);
    EXPECT_EQ(eng::JsonFile::Read(file).status, eng::JsonFile::Status::Ok);
  }
}

// The parser's own message would quote the text it stopped at: a device id, here.
TEST(AppSettings, ATruncatedFileIsNamedWithItsLineAndColumnAndNotQuoted) {
  test::TempDir dir;
  const auto file = dir.path() / app::AppSettings::kFileName;
  // The second line holds 45 characters: 2 spaces, the 25 of the quoted key, a colon, a space, the
  // opening quote and 15 of the value. The text ends there, so the error is reported at column 46.
  eng::AtomicFile::Write(file, "{\"services\": {\n  \"developerDeviceHashedId\": \"DEVICE-4711-abc");
  test::TestLog::Clear();
  app::AppSettings::Load(file);
  // Stops the test on a mismatch, because the next statement indexes the first line.
  ASSERT_EQ(test::TestLog::Lines().size(), 1u);
  const std::string& line = test::TestLog::Lines()[0].text;
  EXPECT_NE(line.find(file.string() + ", line 2, column 46: syntax error"), std::string::npos) << line;
  EXPECT_EQ(line.find("DEVICE"), std::string::npos) << line;
  EXPECT_EQ(line.find("4711"), std::string::npos) << line;
}

// A file with a bad window value is kept aside and rewritten: a kill at any point of that leaves
// the player's other settings in place.
TEST(AppSettings, AKillWhileABadFileIsSetAsideAndRewrittenNeverLosesTheGoodValues) {
  test::TempDir dir;
  const auto file = dir.path() / app::AppSettings::kFileName;
  const std::string content = R"({"window":{"width":10,"height":900,"fullscreen":true,"vsync":false}})";
  // Takes three steps for each kill point: put the directory back as it was, run Load until it is
  // killed, then inspect what is left.
  const int points = test::KillAtEverySystemCall(
      [&] {
        // Everything is removed first, so no kept copy or half-written file from the previous kill
        // remains.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        ASSERT_TRUE(eng::AtomicFile::Write(file, content));
      },
      [&] { app::AppSettings::Load(file); },
      [&](const test::KillPoint& at) {
        // Whatever the moment of the kill, the live file must parse: it is either the old text or
        // the new one, never a part. Width is not compared, as it may be 10 or already 1280, but
        // height is 900 in both.
        const auto live = eng::JsonFile::Read(file);
        ASSERT_EQ(live.status, eng::JsonFile::Status::Ok) << at.Describe() << ": " << live.error;
        EXPECT_EQ(live.value["window"]["height"], 900) << at.Describe();
        const app::AppSettings next = app::AppSettings::Load(file);
        EXPECT_EQ(next.windowHeight, 900) << at.Describe();
        EXPECT_TRUE(next.fullscreen) << at.Describe();
      });
  if (points == 0) GTEST_SKIP() << "this system lets no process trace its child";
  RecordProperty("kill_points", points);
  // Guards against a run that passes because it hardly stopped anywhere.
  EXPECT_GT(points, 5);
}

}  // namespace
