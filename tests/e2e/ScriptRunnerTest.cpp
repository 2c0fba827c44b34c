/*
 * Plays short scripts against a small scene and checks what they do to the game, how many frames
 * they take and what they log. Start adds a runner to the world as a system, so RunFrames drives
 * game and script together; Play does so until the runner has finished and returns its failures. A
 * failed command logs an error with its script line, and the script goes on. The frame counts rest
 * on a fixed frame of 1/60 s, so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/script/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "kits/touch/TouchInput.h"
#include "tests/support/GameTest.h"

namespace {

using eng::Vec3;
using test::TestLog;

/// Counts how often its object was switched off and on.
struct Toggles final : eng::Component {
  // Adding the component to an active object already counts one enable, so a single off-and-on
  // cycle leaves 1 disable and 2 enables.
  int disables = 0, enables = 0;
  void OnDisable() override { ++disables; }
  void OnEnable() override { ++enables; }
};

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

/// A camera at the origin looking along +Z; a "Start" button that sets the
/// "Status" text, counts "Runs" and logs; a player (turned 30 degrees) with a
/// camera target 1.6 up; a "Chair" ahead and to the right; an inactive "Hidden"
/// object; a "Behind" object behind the camera.
class ScriptRunnerTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto* camera = world->CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<eng::Camera>();

    auto* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* status = Widget("Status", canvas)->AddComponent<eng::Text>();
    status->text = "Ready";
    Widget("Empty", canvas)->AddComponent<eng::Text>();
    auto* start = Widget("Start", canvas);
    start->AddComponent<eng::Image>();
    // The listener holds a raw pointer to the Status text, so that widget must outlive any press
    // of the button. Runs counts the presses, which lets tests tell one click from two or none.
    start->AddComponent<eng::Button>()->onClick.AddListener([status] {
      status->text = "Started";
      eng::Prefs::SetInt("Runs", eng::Prefs::GetInt("Runs") + 1);
      eng::Log::Info("Game started");
    });

    Widget("Volume", canvas)->AddComponent<eng::Slider>()->onValueChanged.AddListener(
        [](float v) { eng::Prefs::SetFloat("Volume", v); });
    auto* name = Widget("Name", canvas);
    name->AddComponent<eng::Image>();
    field = name->AddComponent<eng::InputField>();

    player = world->CreateObject("Body");
    player->tag = "Player";
    player->transform()->SetEulerAngles({0, 30, 0});
    toggles = player->AddComponent<Toggles>();
    cameraTarget = world->CreateObject("CameraTarget")->transform();
    cameraTarget->SetParent(player->transform(), false);
    cameraTarget->SetLocalPosition({0, 1.6f, 0});

    world->CreateObject("Chair")->transform()->SetPosition(kChair);
    world->CreateObject("Hidden")->SetActive(false);
    world->CreateObject("Behind")->transform()->SetPosition({0, 0, -5});
  }

  // Makes a 100 by 40 widget with anchors and pivot at the bottom left, so anchoredPosition is its
  // lower left corner: at {300, 300} its centre is {350, 320}. No position is set here, so widgets
  // start on top of each other, and tests that click Start move it clear first.
  eng::SceneObject* Widget(const char* name, eng::SceneObject* canvas) {
    auto* o = world->CreateObject(name);
    o->transform()->SetParent(canvas->transform(), false);
    auto* r = o->AddComponent<eng::UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->sizeDelta = {100, 40};
    return o;
  }

  /// Adds the runner of a well-formed script to the world.
  app::ScriptRunner* Start(const std::string& script, app::ScriptRunner::ScreenshotFn screenshot = {},
                           app::ScriptRunner::WindowFn window = {}) {
    std::vector<std::string> errors;
    auto commands = app::ParseScript(script, errors);
    // front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return world->AddSystem<app::ScriptRunner>(std::move(commands), std::move(screenshot), std::move(window));
  }
  /// Plays the script to its end; the failures.
  int Play(const std::string& script) {
    auto* runner = Start(script);
    // The cap of 1000 frames, about 16.7 s of game time, turns a script that never ends into a
    // failed check instead of a hang.
    for (int i = 0; i < 1000 && !runner->Finished(); ++i) world->RunFrames(1);
    EXPECT_TRUE(runner->Finished());
    return runner->Failures();
  }

  // In front of the camera, at a yaw of 45 degrees and sqrt(18) = 4.243 from the body at the
  // origin.
  static constexpr Vec3 kChair{3, 0, 3};
  eng::InputField* field = nullptr;
  eng::SceneObject* player = nullptr;
  Toggles* toggles = nullptr;
  eng::Transform* cameraTarget = nullptr;
};

TEST_F(ScriptRunnerTest, WaitsCountFramesOfTheFixedFrameTime) {
  auto* runner = Start(
      "log a\n"
      "frames 3\n"
      "log b\n"
      "wait 0.5\n"
      "log c\n"
      "wait-until-exists Late 0.1\n"
      "log d\n"
      "wait-until-exists Ghost 0.1\n"
      "frames 0\n"
      "log e\n");
  // Stops one frame short to check that the text is not logged yet, then runs that frame; the
  // given frame must lie ahead of the current count.
  auto loggedAt = [&](const char* text, long frame) {
    world->RunFrames(int(frame - eng::Time::FrameCount() - 1));
    EXPECT_FALSE(TestLog::Has(eng::LogLevel::Info, std::string("Script: ") + text)) << text << " before " << frame;
    world->RunFrames(1);
    EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, std::string("Script: ") + text)) << text << " at " << frame;
  };
  loggedAt("a", 1);
  loggedAt("b", 4);
  loggedAt("c", 34);
  world->RunFrames(2);
  world->CreateObject("Late")->SetActive(false);  // inactive objects exist too
  loggedAt("d", 37);
  TestLog::ExpectError("Script line 8, wait-until-exists Ghost 0.1: still missing");
  loggedAt("e", 43);
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 1);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "Script done: 10 commands, 1 failed"));
}

TEST_F(ScriptRunnerTest, WaitUntilAndWaitUpToTryTheirExpectationEveryFrameUntilTheirTimeIsUp) {
  auto* runner = Start(
      "wait-until 1 expect-text Status Started\n"
      "log went on\n"
      "wait-until 0.1 expect-active Hidden true\n"
      "wait-up-to 0.1 expect-active Hidden true\n"
      "log gave up\n"
      "wait-up-to 5 expect-active Chair true\n"
      "log at once\n");
  world->RunFrames(5);
  EXPECT_FALSE(TestLog::Has(eng::LogLevel::Info, "Script: went on"));
  world->FindObject("Status")->GetComponent<eng::Text>()->text = "Started";
  world->RunFrames(1);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "Script: went on"));
  TestLog::ExpectError("Script line 3, wait-until 0.1 expect-active Hidden true: found inactive");
  world->RunFrames(6);
  EXPECT_FALSE(TestLog::Has(eng::LogLevel::Info, "Script: gave up"));
  world->RunFrames(7);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "Script: gave up"));
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "Script: at once")) << "a check that holds waits no frame";
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 1) << "wait-up-to never fails";
}

// The commands up to frames 2 run in frame 1, and the key, button and pointer they feed are read
// in frame 2. The releases run in frame 3 and show in frame 4.
TEST_F(ScriptRunnerTest, FedInputReachesTheGameInTheNextFrame) {
  Start(
      "key down W\n"
      "button down\n"
      "pointer 100 200.5\n"
      "axis Horizontal 0.5\n"
      "frames 2\n"
      "key up W\n"
      "button up\n"
      "axis Horizontal 0\n"
      "pointer-at Chair\n");
  world->RunFrames(1);
  EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::W));
  EXPECT_EQ(kit::TouchInput::GetAxis("Horizontal"), 0.5f) << "scripted axes hold at once";
  world->RunFrames(1);
  EXPECT_TRUE(eng::Input::GetKey(eng::KeyCode::W));
  EXPECT_TRUE(eng::Input::GetMouseButton(0));
  EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(100, 200.5f));
  world->RunFrames(2);
  EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::W));
  EXPECT_FALSE(eng::Input::GetMouseButton(0));
  EXPECT_EQ(kit::TouchInput::GetAxis("Horizontal"), eng::Input::GetAxis("Horizontal"));
  const Vec3 chair = eng::Camera::main()->WorldToScreenPoint(kChair);
  EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(chair.x, chair.y));
}

TEST_F(ScriptRunnerTest, ExpectationsThatHoldPass) {
  EXPECT_EQ(Play("expect-text Status Ready\n"
                 "press Start\n"
                 "expect-text Status Started\n"
                 "expect-log info Game started\n"
                 "expect-pref Runs 1\n"
                 "set-pref int Coins 7\n"
                 "expect-pref-in Coins 5,7,9\n"
                 "set-pref float Volume 0.25\n"
                 "set-pref string Name Sam  Cutter\n"
                 "expect-text Empty\n"
                 "expect-active Hidden false\n"
                 "expect-active Chair true\n"
                 "expect-exists Hidden true\n"
                 "expect-exists Ghost false\n"
                 "expect-color Status 1 1 1 1\n"
                 "expect-near Body Chair 4.3\n"
                 "expect-apart Body Chair 4.2\n"
                 "expect-children Body 1\n"
                 "write-data ../notes.txt one line\n"
                 "expect-data-lines notes.txt 1 line\n"
                 "expect-data-lines notes.txt 0 two\n"
                 "expect-data-lines missing.txt 0 any\n"
                 "expect-camera \"Main Camera\"\n"),
            0);
  EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "notes.txt")) << "kept inside the data folder";
  EXPECT_EQ(eng::Prefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(eng::Prefs::GetString("Name"), "Sam  Cutter");
}

TEST_F(ScriptRunnerTest, SlidersAreSetAsByADragTypedTextReachesTheFocusedFieldAndTheQualityLevelIsSetAndRead) {
  // The level is global, so it is set before the script compares it and put back to 2 at the end,
  // as the tests that follow share it.
  eng::QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(Play("set-slider Volume 0.4\n"
                 "expect-slider Volume 0.4\n"
                 "press Name\n"
                 "type Sam C\n"
                 "frames 1\n"
                 "expect-quality 1\n"
                 "set-quality 0\n"
                 "expect-quality 0\n"
                 "set-quality 1\n"),
            0);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("Volume"), 0.4f) << "the change event ran";
  EXPECT_EQ(field->text(), "Sam C");
  const std::pair<const char*, const char*> failures[] = {
      {"expect-slider Volume 0.5", "found 0.4"},
      {"expect-quality 2", "found 1"},
      {"set-slider Status 1", "not set"},
  };
  for (const auto& [line, found] : failures) TestLog::ExpectError(std::string("Script line 1, ") + line + ": " + found);
  // Status has no slider, so set-slider logs two errors: the UI system's own and the runner's.
  TestLog::ExpectError("UiSystem::SetSlider: no slider, Status");
  for (const auto& [line, found] : failures) EXPECT_EQ(Play(std::string(line) + "\n"), 1) << line;
  eng::QualitySettings::SetQualityLevel(2);
}

// The cases run as one script, so each message must carry its own line number, and the failure
// count matches the table's size only if no failure stops the script.
TEST_F(ScriptRunnerTest, EachFailureNamesItsLineAndWhatWasFound) {
  const struct {
    const char* line;
    const char* found;
  } cases[] = {
      {"expect-text Status Started", "found \"Ready\""},
      {"expect-text Hidden x", "no active text widget"},
      {"expect-pref Coins 5", "found 0 (not set)"},
      {"expect-pref-in Runs 2,3", "found 1"},
      {"expect-log error Game started", "not logged"},
      {"expect-active Hidden true", "found inactive"},
      {"expect-active Ghost false", "no object named \"Ghost\""},
      {"expect-exists Chair false", "found it"},
      {"expect-children Body 2", "found 1"},
      {"expect-data-lines missing.txt 1 any", "found 0 lines"},
      {"press Ghost", "not pressed"},
      {"face Ghost", "no object named \"Ghost\""},
      {"pointer-at Behind", "behind the main camera"},
      {"expect-color Status 0 1 0 1", "found 1 1 1 1"},
      {"expect-near Body Chair 4", "found 4.2426405 m apart"},
      {"expect-apart Body Chair 4.3", "found 4.2426405 m apart"},
      {"expect-slider Body 0", "no slider"},
      {"expect-camera Chair", "found \"Main Camera\""},
  };
  eng::Prefs::SetInt("Runs", 1);
  std::string script;
  int line = 0;
  for (const auto& c : cases) {
    script += std::string(c.line) + "\n";
    TestLog::ExpectError("Script line " + std::to_string(++line) + ", " + c.line + ": " + c.found);
  }
  // press Ghost logs twice, once from the UI system and once from the runner, but counts as one
  // failure.
  TestLog::ExpectError("UiSystem::PressWidget: no widget, Ghost");
  EXPECT_EQ(Play(script), int(std::size(cases)));
  line = 0;
  for (const auto& c : cases) {
    EXPECT_TRUE(TestLog::Has(eng::LogLevel::Error,
                             "Script line " + std::to_string(++line) + ", " + c.line + ": " + c.found))
        << c.line;
  }
}

// A click spans several frames: it is fed in frame 1, the press is seen in 2 and the button acts
// on the release after that. The expectations behind it pass without a wait of their own, so click
// holds the script until the button has acted.
TEST_F(ScriptRunnerTest, ClicksGoThroughTheInputQueueToWhateverIsDrawnOnTopAndLogLinesTellTheTime) {
  eng::SceneObject* start = world->FindObject("Start");
  start->GetComponent<eng::UiRect>()->anchoredPosition = {300, 300};
  auto* runner = Start(
      "click Start\n"
      "expect-text Status Started\n"
      "expect-pref Runs 1\n"
      "log clicked at {time} s, still {time}, {wall} s on the wall clock\n"
      "click Hidden\n");
  world->RunFrames(1);
  EXPECT_TRUE(eng::Input::GetMouseButton(0) == false) << "the press reaches the game in the next frame";
  world->RunFrames(1);
  EXPECT_TRUE(eng::Input::GetMouseButton(0));
  EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(350, 320)) << "the widget's centre";
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 0) << "a button acts on its release";
  TestLog::ExpectError("Script line 5, click Hidden: no widget shown");
  world->RunFrames(2);
  EXPECT_FALSE(eng::Input::GetMouseButton(0));
  // Two frames of 1/60 s are 0.033, printed with two decimals. The wall clock differs from run to
  // run, so only the form of its number is matched.
  const std::string told = "Script: clicked at 0.03 s, still 0.03, ";
  ASSERT_EQ(TestLog::CountPrefix(eng::LogLevel::Info, told), 1);
  for (const TestLog::Line& line : TestLog::Lines()) {
    if (line.text.starts_with(told)) {
      EXPECT_TRUE(std::regex_match(line.text.substr(told.size()), std::regex(R"(\d+\.\d\d s on the wall clock)")))
          << line.text;
    }
  }
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 1);

  // A panel drawn over the button takes the click, as it takes a person's.
  auto* cover = Widget("Cover", world->FindObject("Canvas"));
  // The panel spans x 280 to 480 and y 290 to 390, which takes in Start's 300 to 400 and 300 to
  // 340. The click command still reports no failure, but Runs stays 1 because the button did not
  // get the click.
  cover->GetComponent<eng::UiRect>()->anchoredPosition = {280, 290};
  cover->GetComponent<eng::UiRect>()->sizeDelta = {200, 100};
  cover->AddComponent<eng::Image>();
  EXPECT_EQ(Play("click Start\n"), 0);
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 1);
}

// dismiss keeps watching while the script goes on to wait 2. Start is shown after frame 10; 29
// frames later its 30 are not yet over, and 5 more leave room for the press and the release.
TEST_F(ScriptRunnerTest, DismissClicksItsWidgetOnceItHasBeenShownForItsSecondsAndAgainWhenItStays) {
  eng::SceneObject* start = world->FindObject("Start");
  start->GetComponent<eng::UiRect>()->anchoredPosition = {300, 300};
  start->SetActive(false);
  auto* runner = Start("dismiss Start 0.5\nwait 2\n");
  world->RunFrames(10);
  start->SetActive(true);
  world->RunFrames(29);
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 0) << "half a second to find it";
  world->RunFrames(5);
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 1);
  // Shown at 10/60 = 0.17 s, plus 0.5, gives about 0.67; the prefix leaves the last digit open.
  // The second dismissal comes after 1 s, so it does not match.
  EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Info, "Script: dismissed Start at 0.6"), 1);
  world->RunFrames(32);
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 2) << "still there half a second later";
  start->SetActive(false);
  // 60 frames are twice the dismiss time, enough for a third click if a hidden widget still
  // counted. They also bring the total to 136, past the 120 frames of wait 2.
  world->RunFrames(60);
  EXPECT_EQ(eng::Prefs::GetInt("Runs"), 2);
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 0);
}

// The body turns from 30 to 45 degrees of yaw and takes no pitch; the camera target, 1.6 up,
// pitches down by atan2(1.6, 4.243), about 20.7 degrees.
TEST_F(ScriptRunnerTest, FaceTurnsThePlayerAboutItsUpAxisAndPitchesItsCameraTarget) {
  EXPECT_EQ(Play("face Chair\n"), 0);
  ExpectNear(player->transform()->up(), {0, 1, 0}, "body stays upright");
  ExpectNear(player->transform()->forward(), glm::normalize(kChair), "body yaw");
  const Vec3 eye{0, 1.6f, 0};
  ExpectNear(cameraTarget->forward(), glm::normalize(kChair - eye), "camera target looks at the chair");
  const Vec3 local = cameraTarget->localEulerAngles();
  EXPECT_NEAR(local.x, glm::degrees(std::atan2(1.6f, glm::length(kChair))), 1e-3f) << "pitched down";
  // An angle just under 360 is as good as 0 here: 359.9995 becomes -0.0005.
  EXPECT_NEAR(std::fmod(local.y + 180, 360) - 180, 0, 1e-3f) << "no yaw of its own";
}

TEST_F(ScriptRunnerTest, TeleportSwitchesThePlayerOffMovesItAndOnAgain) {
  const eng::Quat turn = player->transform()->rotation();
  EXPECT_EQ(Play("teleport Chair\n"), 0);
  ExpectNear(player->transform()->position(), kChair, "at the chair");
  EXPECT_EQ(player->transform()->rotation(), turn);
  EXPECT_EQ(toggles->disables, 1);
  EXPECT_EQ(toggles->enables, 2) << "once when made, once after the move";
  EXPECT_TRUE(player->activeSelf());
}

// Each screenshot command takes a frame: a.png is taken in frame 1, b.png in 2, and "after" is
// logged in 3. The flag stored with each shot is false, which shows that the script waits for the
// picture. The callback's false for b.png makes that command fail.
TEST_F(ScriptRunnerTest, ScreenshotsTakeTheDrawnFrameBeforeTheNextCommand) {
  std::vector<std::pair<std::string, bool>> shots;  // file, whether "after" was logged by then
  world->SetRendering(true);
  auto* runner = Start("screenshot a.png\nscreenshot b.png\nlog after\n", [&](const std::string& file) {
    shots.push_back({file, TestLog::Has(eng::LogLevel::Info, "Script: after")});
    return file == "a.png";
  });
  TestLog::ExpectError("Script line 2, screenshot b.png: screenshot not written");
  world->RunFrames(1);
  EXPECT_EQ(shots.size(), 1u);
  world->RunFrames(2);
  EXPECT_EQ(shots, (std::vector<std::pair<std::string, bool>>{{"a.png", false}, {"b.png", false}}));
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 1);
}

// With no callback the command warns and is no failure, yet it still ends its frame, so a script
// keeps the same frame count with and without a window.
TEST_F(ScriptRunnerTest, HeadlessScreenshotsAreSkippedWithAWarningButTakeTheirFrame) {
  auto* runner = Start("screenshot a.png\nlog after\n");
  world->RunFrames(1);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "ScriptRunner: screenshot skipped headless, a.png"));
  EXPECT_FALSE(TestLog::Has(eng::LogLevel::Info, "Script: after"));
  world->RunFrames(1);
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 0);
}

// HeldFrame moves the script on while the world stands still, so a wait begun while minimised can
// still end and reach the restore. The 30 held frames cover the 0.5 s, and the world's frame count
// must not change.
TEST_F(ScriptRunnerTest, WindowActionsGoToTheWindowAndHeldFramesCountForTheScriptAlone) {
  std::vector<std::string> actions;
  auto* runner = Start("window minimise\nwait 0.5\nwindow restore\nwindow blur\nlog after\n", {},
                       [&](const std::string& action) {
                         actions.push_back(action);
                         return action != "blur";
                       });
  TestLog::ExpectError("Script line 4, window blur: window action failed");
  world->RunFrames(1);
  EXPECT_EQ(actions, std::vector<std::string>{"minimise"});
  const long worldFrames = world->clock().frameCount;
  for (int i = 0; i < 30 && !runner->Finished(); ++i) runner->HeldFrame();
  EXPECT_EQ(world->clock().frameCount, worldFrames);
  EXPECT_EQ(actions, (std::vector<std::string>{"minimise", "restore", "blur"}));
  EXPECT_TRUE(runner->Finished());
  EXPECT_EQ(runner->Failures(), 1);
}

TEST_F(ScriptRunnerTest, HeadlessWindowActionsAreSkippedWithAWarning) {
  EXPECT_EQ(Play("window blur\n"), 0);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "ScriptRunner: window action skipped headless, blur"));
}

}  // namespace
