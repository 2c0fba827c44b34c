/*
 * Steps through a command list frame by frame, feeding pointer, key and text input to the world
 * and comparing world state with what the script expects. BeforeFrame drives it: it counts the
 * frame, settles a click or dismissal in progress, holds back while a wait or screenshot is open,
 * then hands commands to Run until one asks to wait. Run passes work to the RunInput, RunPlayer,
 * RunPref and RunCheck helpers, and problems end in Fail, which counts them. State between frames
 * is kept as frame numbers and as pointers into the command list, so that list must not change
 * after construction.
 */
#include "app/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <thread>

#include "app/script/PlayerControl.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "kits/indicator/OffscreenIndicator.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/touch/TouchInput.h"

namespace app {

namespace {

/// An active live object with the name or path ("Parent/Name"), else an inactive one, else null.
eng::SceneObject* FindNamed(const std::string& name) {
  eng::World& world = eng::World::Current();
  // The quick lookup comes first; the walk below also takes in inactive objects, which a script
  // may need to name when it checks that something is hidden.
  if (eng::SceneObject* active = world.FindObject(name)) return active;
  eng::SceneObject* inactive = nullptr;
  for (eng::Transform* t : world.FindComponents<eng::Transform>(true)) {
    eng::SceneObject* o = t->gameObject();
    if (!eng::MatchesPath(*o, name)) continue;
    if (o->activeInHierarchy()) return o;
    // Keeps the first inactive match but goes on searching, because a later match may be active
    // and wins.
    if (!inactive) inactive = o;
  }
  return inactive;
}

// These words are compared with the level a script writes in expect-log, so changing one breaks
// the scripts that use it.
const char* LevelName(eng::LogLevel level) {
  switch (level) {
    case eng::LogLevel::Info: return "info";
    case eng::LogLevel::Warning: return "warning";
    case eng::LogLevel::Error: return "error";
  }
  return "";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScreenshotFn screenshot, WindowFn window)
    : commands(std::move(commands)), screenshot(std::move(screenshot)), window(std::move(window)) {
  // Recording starts here, so expect-log can also find lines logged before the first frame.
  eng::Log::AddSink(this);
}

ScriptRunner::~ScriptRunner() {
  // The log was given this object's address, so it has to be taken back before the object is gone.
  eng::Log::RemoveSink(this);
  kit::TouchInput::ClearScriptedAxes();
}

// Copies the text, since a view may point at a buffer that ends with the call. Lines are kept for
// the whole run and never trimmed.
void ScriptRunner::Write(eng::LogLevel level, std::string_view text) { logLines.push_back({level, std::string(text)}); }

// The order matters: pacing, the frame count, a due button release, the dismiss watch, the waits,
// and last the commands. The count starts at 1, and the other frame numbers are compared with it.
void ScriptRunner::BeforeFrame() {
  KeepPace();
  ++frame;
  if (frame == 1) startedAt = std::chrono::steady_clock::now();
  // Stands before the checks that return early, so the button comes up even while the script
  // waits, has finished or holds for a screenshot.
  if (frame == clickReleaseAt) ReleaseClick();
  // The watch also works during a wait, so a popup can be clicked away while the script waits for
  // something behind it. On the frame of its press no command runs.
  if (!finished && WatchDismiss()) return;
  // A pending shot blocks on its own, beyond resumeAt, because frames can pass without Render
  // being called.
  if (finished || frame < resumeAt || pendingShot) return;
  if (awaiting) {
    // The condition is tested before the deadline, so one that comes true exactly on the deadline
    // frame still passes.
    if (const std::string unmet = Unmet(*awaiting); !unmet.empty()) {
      if (frame < awaitDeadline) return;
      // Running out of time is a failure for wait-until and wait-until-exists, while wait-up-to
      // just goes on.
      if (awaiting->verb != ScriptVerb::WaitUpTo) Fail(*awaiting, unmet);
    }
    awaiting = nullptr;
  }
  while (next < commands.size()) {
    // The index moves on before the command runs, so a command that waits is not started again
    // afterwards. If the last command waits, finished is set on a later frame, once that wait is
    // over.
    if (Run(commands[next++])) return;
  }
  finished = true;
  eng::Log::Info("Script done: " + std::to_string(commands.size()) + " commands, " + std::to_string(failures) +
                 " failed");
}

void ScriptRunner::Render() {
  if (!pendingShot) return;
  // The function is set here, because Run leaves pendingShot null without one. A failed shot is
  // counted and dropped, not tried again, so the script cannot hang on it.
  if (!screenshot(pendingShot->text)) Fail(*pendingShot, "screenshot not written");
  pendingShot = nullptr;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
  switch (c.verb) {
    case ScriptVerb::Wait:
    case ScriptVerb::Frames:
      // With a frame time of 0.02 s, "wait 0.5" on frame 10 sets resumeAt to 35. A wait of zero
      // frames gives resumeAt equal to frame, and the next command runs in the same frame.
      resumeAt = frame + (c.verb == ScriptVerb::Wait ? FramesFor(c.args[0]) : *ParseInt(c.args[0]));
      return resumeAt > frame;
    case ScriptVerb::WaitUntilExists:
    case ScriptVerb::WaitUntil:
    case ScriptVerb::WaitUpTo:
      // A condition that already holds costs no frame.
      if (Unmet(c).empty()) return false;
      awaiting = &c;
      // The seconds are the second word for wait-until-exists, after the object's name, and the
      // first word for the other two.
      awaitDeadline = frame + FramesFor(c.verb == ScriptVerb::WaitUntilExists ? c.args[1] : c.args[0]);
      return true;
    case ScriptVerb::Screenshot:
      // The next command waits for the following frame, so that nothing after it changes the picture.
      resumeAt = frame + 1;
      if (screenshot) {
        pendingShot = &c;
      } else {
        eng::Log::Warning("ScriptRunner: screenshot skipped headless, " + c.text);
      }
      return true;
    case ScriptVerb::Pace:
      // Any word other than "real" turns pacing off. The slot is reset to now, so the next frame
      // starts without a sleep and the schedule counts from there.
      realPace = c.args[0] == "real";
      nextFrameAt = std::chrono::steady_clock::now();
      return false;
    case ScriptVerb::Window:
      if (!window) {
        eng::Log::Warning("ScriptRunner: window action skipped headless, " + c.args[0]);
      } else if (!window(c.args[0])) {
        Fail(c, "window action failed");
      }
      return false;
    case ScriptVerb::Press:
      // Presses the widget through the UI system directly, without moving the pointer or touching
      // the mouse button, unlike click.
      if (auto* ui = eng::World::Current().GetSystem<eng::UiSystem>(); !ui || !ui->PressWidget(c.args[0])) {
        Fail(c, "not pressed");
      }
      return false;
    case ScriptVerb::Click:
      if (!StartClick(c)) return false;
      // The press lands in the next frame and the release in the one after; the next command sees the click done.
      resumeAt = frame + 2;
      return true;
    case ScriptVerb::Dismiss:
      // Only arms the watch; WatchDismiss does the clicking from the next frame on. One widget is
      // watched at a time, so a later dismiss line replaces this one.
      dismiss = &c;
      dismissShownAt = -1;
      return false;
    case ScriptVerb::SetSlider:
      if (auto* ui = eng::World::Current().GetSystem<eng::UiSystem>();
          !ui || !ui->SetSlider(c.args[0], *ParseNumber(c.args[1]))) {
        Fail(c, "not set");
      }
      return false;
    case ScriptVerb::SetQuality:
      eng::QualitySettings::SetQualityLevel(*ParseInt(c.args[0]));
      return false;
    case ScriptVerb::Type:
      if (auto* input = eng::World::Current().GetSystem<eng::InputSystem>()) {
        input->AddText(c.text);
      } else {
        Fail(c, "no input system");
      }
      return false;
    case ScriptVerb::Axis:
      kit::TouchInput::SetScriptedAxis(c.args[0], *ParseNumber(c.args[1]));
      return false;
    case ScriptVerb::Key:
    case ScriptVerb::Button:
    case ScriptVerb::Pointer:
    case ScriptVerb::PointerAt:
      RunInput(c);
      return false;
    case ScriptVerb::Face:
    case ScriptVerb::Teleport:
      RunPlayer(c);
      return false;
    case ScriptVerb::SetPref:
      RunPref(c);
      return false;
    case ScriptVerb::WriteData:
      if (!eng::AtomicFile::Write(DataFile(c.args[0]), c.text)) Fail(c, "could not write the file");
      return false;
    case ScriptVerb::Log:
      eng::Log::Info("Script: " + WithTime(c.text));
      return false;
    default:
      // The expectations share this branch. A failed one is counted, and the script does not pause
      // for it.
      if (IsCheck(c.verb)) RunCheck(c);
      return false;
  }
}

// The parsed values are dereferenced without a test, which relies on ParseScript having left out
// lines with malformed numbers or key names.
void ScriptRunner::RunInput(const ScriptCommand& c) {
  auto* input = eng::World::Current().GetSystem<eng::InputSystem>();
  if (!input) {
    Fail(c, "no input system");
    return;
  }
  switch (c.verb) {
    case ScriptVerb::Key:
      input->SetKey(*eng::KeyCodeFromName(c.args[1]), c.args[0] == "down");
      break;
    case ScriptVerb::Button:
      input->SetMouseButton(0, c.args[0] == "down");
      break;
    case ScriptVerb::Pointer:
      input->SetPointerPosition({*ParseNumber(c.args[0]), *ParseNumber(c.args[1])});
      break;
    // Pointer-at: aims at where the object appears on screen in this frame. The position is taken
    // once, so the pointer does not follow an object that moves later.
    default: {
      eng::SceneObject* target = Find(c, c.args[0]);
      if (!target) return;
      eng::Camera* camera = eng::Camera::main();
      if (!camera) {
        Fail(c, "no main camera");
        return;
      }
      const eng::Vec3 p = camera->WorldToScreenPoint(target->transform()->position());
      // At or behind the camera's plane the projected x and y do not mark a place where the object
      // can be seen, so the pointer stays where it was.
      if (p.z <= 0) {
        Fail(c, "behind the main camera");
        return;
      }
      input->SetPointerPosition({p.x, p.y});
    }
  }
}

eng::Selectable* ScriptRunner::ShownWidget(const std::string& name) const {
  auto* ui = eng::World::Current().GetSystem<eng::UiSystem>();
  auto* widget = ui ? ui->FindWidget<eng::Selectable>(name) : nullptr;
  return widget && widget->isActiveAndEnabled() && widget->IsInteractable() ? widget : nullptr;
}

// Looks the widget up itself before asking ShownWidget, so that a missing widget and one that
// takes no press give different messages. It also checks for the input system, which PressAt uses
// without a test.
bool ScriptRunner::StartClick(const ScriptCommand& c) {
  auto* ui = eng::World::Current().GetSystem<eng::UiSystem>();
  auto* widget = ui ? ui->FindWidget<eng::Selectable>(c.args[0]) : nullptr;
  if (!widget || !eng::World::Current().GetSystem<eng::InputSystem>()) {
    Fail(c, "no widget shown");
    return false;
  }
  if (!ShownWidget(c.args[0])) {
    Fail(c, "not interactable");
    return false;
  }
  PressAt(*widget);
  return true;
}

void ScriptRunner::PressAt(const eng::Selectable& widget) {
  auto* input = eng::World::Current().GetSystem<eng::InputSystem>();
  input->SetPointerPosition(widget.screenRect().center());
  input->SetMouseButton(0, true);
  // A click on frame 10 queues the press on 10 and the release on 11, and the next command runs on
  // 12. Press and release are a frame apart so that the game sees the button held.
  clickReleaseAt = frame + 1;
}

// Runs once a frame until the script finishes. It records the frame on which the widget became
// clickable and presses once enough frames have passed.
bool ScriptRunner::WatchDismiss() {
  if (!dismiss) return false;
  eng::Selectable* widget = ShownWidget(dismiss->args[0]);
  if (!widget || !eng::World::Current().GetSystem<eng::InputSystem>()) {
    // Hidden or disabled for a single frame, the widget starts its count afresh.
    dismissShownAt = -1;
    return false;
  }
  // With a frame time of 0.02 s and a delay of 0.5 s, a widget first seen on frame 100 is pressed
  // on frame 125.
  if (dismissShownAt < 0) dismissShownAt = frame;
  // Not while a click of the script's own is still down, and only once a person would have found it.
  if (clickReleaseAt >= frame || frame - dismissShownAt < FramesFor(dismiss->args[1])) return false;
  PressAt(*widget);
  // If the widget is still there after the click, or comes back, it has to be shown for the full
  // delay again before the next press.
  dismissShownAt = -1;
  eng::Log::Info("Script: dismissed " + dismiss->args[0] + WithTime(" at {time} s"));
  // The script's own commands wait until the release has reached the game, so that no pointer move comes between.
  resumeAt = std::max(resumeAt, frame + 2);
  return true;
}

void ScriptRunner::ReleaseClick() {
  if (auto* input = eng::World::Current().GetSystem<eng::InputSystem>()) input->SetMouseButton(0, false);
}

std::string ScriptRunner::WithTime(const std::string& text) const {
  // The first frame starts at 0 s, on both clocks.
  const double game = double(frame - 1) * eng::World::Current().settings().fixedFrameTime;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
  std::string out = text;
  for (auto [tag, seconds] : {std::pair<std::string_view, double>{"{time}", game}, {"{wall}", wall}}) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", seconds);
    // The search goes on behind the inserted number, so each tag is replaced once. On frame 51
    // with a frame time of 0.02 s, {time} becomes 1.00.
    for (size_t at = out.find(tag); at != std::string::npos; at = out.find(tag, at + std::strlen(buffer))) {
      out.replace(at, tag.size(), buffer);
    }
  }
  return out;
}

void ScriptRunner::RunPlayer(const ScriptCommand& c) {
  eng::SceneObject* player = FindPlayer();
  if (!player) {
    Fail(c, std::string("no active object tagged ") + kPlayerTag);
    return;
  }
  // Find has already logged and counted a missing target, so the return below adds no second
  // failure.
  eng::SceneObject* target = Find(c, c.args[0]);
  if (!target) return;
  const eng::Vec3 point = target->transform()->position();
  if (c.verb == ScriptVerb::Face) {
    FacePoint(*player->transform(), point);
  } else {
    TeleportTo(*player, point);
  }
}

void ScriptRunner::RunPref(const ScriptCommand& c) {
  const std::string& type = c.args[0];
  const std::string& key = c.args[1];
  // Numeric values come from the free text and are dereferenced untested, as the parser has
  // checked them. A type other than int or float is stored as a string.
  if (type == "int") {
    eng::Prefs::SetInt(key, *ParseInt(c.text));
  } else if (type == "float") {
    eng::Prefs::SetFloat(key, *ParseNumber(c.text));
  } else {
    eng::Prefs::SetString(key, c.text);
  }
}

std::filesystem::path ScriptRunner::DataFile(const std::string& name) {
  // Only a plain file name: a script reaches nothing outside the data folder.
  return eng::DataFolder::Path() / std::filesystem::path(name).filename();
}

void ScriptRunner::RunCheck(const ScriptCommand& c) {
  if (const std::string failure = CheckFailure(c); !failure.empty()) Fail(c, failure);
}

// Changes nothing and counts nothing, so a waiting command can ask again each frame and only the
// final outcome becomes a failure.
std::string ScriptRunner::CheckFailure(const ScriptCommand& c) const {
  const std::string& subject = c.args[0];
  switch (c.verb) {
    case ScriptVerb::ExpectDataLines: {
      std::ifstream in(DataFile(subject));
      int found = 0;
      // Counts lines, not occurrences: a line holding the text twice adds one. A file that cannot
      // be opened counts as zero lines, so expecting 0 then passes.
      for (std::string line; std::getline(in, line);) found += line.find(c.text) != std::string::npos;
      return found == *ParseInt(c.args[1]) ? std::string() : "found " + std::to_string(found) + " lines";
    }
    case ScriptVerb::ExpectPref:
    case ScriptVerb::ExpectPrefIn: {
      const int found = eng::Prefs::GetInt(subject);
      const std::vector<int> allowed =
          c.verb == ScriptVerb::ExpectPref ? std::vector<int>{*ParseInt(c.args[1])} : *ParseIntList(c.args[1]);
      if (std::find(allowed.begin(), allowed.end(), found) != allowed.end()) return {};
      // Whether the key exists only affects the message; the verdict rests on the number GetInt
      // returned, also for a key that is not set.
      return "found " + std::to_string(found) + (eng::Prefs::HasKey(subject) ? "" : " (not set)");
    }
    case ScriptVerb::ExpectLog: {
      // Searches everything recorded since construction, so a line logged long before this command
      // counts. Text and level must both match exactly.
      const bool logged = std::any_of(logLines.begin(), logLines.end(), [&](const LogLine& l) {
        return l.text == c.text && subject == LevelName(l.level);
      });
      return logged ? std::string() : "not logged";
    }
    case ScriptVerb::ExpectText: {
      auto* ui = eng::World::Current().GetSystem<eng::UiSystem>();
      auto* text = ui ? ui->FindWidget<eng::Text>(subject) : nullptr;
      if (!text) return "no active text widget";
      return text->text == c.text ? std::string() : "found " + Quoted(text->text);
    }
    case ScriptVerb::ExpectColor: {
      auto* ui = eng::World::Current().GetSystem<eng::UiSystem>();
      auto* graphic = ui ? ui->FindWidget<eng::Graphic>(subject) : nullptr;
      if (!graphic) return "no active graphic";
      const eng::Color& k = graphic->color;
      const float want[4] = {*ParseNumber(c.args[1]), *ParseNumber(c.args[2]), *ParseNumber(c.args[3]),
                             *ParseNumber(c.args[4])};
      const float got[4] = {k.r, k.g, k.b, k.a};
      for (int i = 0; i < 4; ++i) {
        // Each channel may differ by up to 0.01, so 0.5 accepts 0.505 but not 0.52. One channel
        // out of range fails the check, and the message gives all four.
        if (std::abs(want[i] - got[i]) > 0.01f) {
          return "found " + eng::FormatNumber(k.r) + " " + eng::FormatNumber(k.g) + " " + eng::FormatNumber(k.b) +
                 " " + eng::FormatNumber(k.a);
        }
      }
      return {};
    }
    case ScriptVerb::ExpectQuality: {
      const int level = eng::QualitySettings::GetQualityLevel();
      return level == *ParseInt(subject) ? std::string() : "found " + std::to_string(level);
    }
    case ScriptVerb::ExpectNear:
    case ScriptVerb::ExpectApart: {
      eng::SceneObject* o = FindNamed(subject);
      eng::SceneObject* target = FindNamed(c.args[1]);
      // Names the object that is missing, the first one if both are.
      if (!o || !target) return "no object named " + Quoted(o ? c.args[1] : subject);
      const float d = eng::Distance(o->transform()->position(), target->transform()->position());
      // The limit itself counts as near: at exactly 2 m with a limit of 2, expect-near holds and
      // expect-apart fails.
      const bool near = d <= *ParseNumber(c.args[2]);
      return near == (c.verb == ScriptVerb::ExpectNear) ? std::string() : "found " + eng::FormatNumber(d) + " m apart";
    }
    case ScriptVerb::ExpectSlider: {
      eng::SceneObject* o = FindNamed(subject);
      if (!o) return "no object named " + Quoted(subject);
      auto* slider = o->GetComponentInChildren<eng::Slider>(true);
      if (!slider) return "no slider";
      const float value = slider->value();
      return std::abs(value - *ParseNumber(c.args[1])) <= 0.01f ? std::string() : "found " + eng::FormatNumber(value);
    }
    case ScriptVerb::ExpectCamera: {
      const eng::Camera* main = eng::Camera::main();
      if (!main) return "no main camera";
      const std::string& on = main->gameObject()->name;
      return on == subject ? std::string() : "found " + Quoted(on);
    }
    case ScriptVerb::ExpectActive:
    case ScriptVerb::ExpectChildren: {
      eng::SceneObject* o = FindNamed(subject);
      if (!o) return "no object named " + Quoted(subject);
      if (c.verb == ScriptVerb::ExpectChildren) {
        const int children = o->transform()->childCount();
        return children == *ParseInt(c.args[1]) ? std::string() : "found " + std::to_string(children);
      }
      if (o->activeInHierarchy() == (c.args[1] == "true")) return {};
      return o->activeInHierarchy() ? "found active" : "found inactive";
    }
    case ScriptVerb::ExpectPointer: {
      eng::SceneObject* o = FindNamed(subject);
      if (!o) return "no object named " + Quoted(subject);
      bool pointed = false;
      for (const kit::OffscreenIndicator* indicator : eng::World::Current().FindComponents<kit::OffscreenIndicator>()) {
        // One matching marker on any indicator is enough. Pointers without a marker are skipped.
        for (const kit::IndicatorPointer& p : indicator->Pointers()) pointed = pointed || (p.marker && p.marker->gameObject() == o);
      }
      if (pointed == (c.args[1] == "true")) return {};
      return pointed ? "found a pointer" : "found none";
    }
    case ScriptVerb::ExpectRoute: {
      std::string shown;
      for (const kit::MinimapRoute* route : eng::World::Current().FindComponents<kit::MinimapRoute>()) {
        const eng::Transform* to = route->destinationPoint.Get();
        // The first shown route decides. One without a destination is called "nothing", which
        // keeps it apart from no route at all, written "none" in a script.
        if (route->IsShown() && shown.empty()) shown = to ? to->gameObject()->name : "nothing";
      }
      if (shown == (subject == "none" ? std::string() : subject)) return {};
      return shown.empty() ? "found no route" : "found a route to " + Quoted(shown);
    }
    // Expect-exists lands here. An inactive object counts as existing, because FindNamed returns
    // those too.
    default: {
      const bool exists = FindNamed(subject) != nullptr;
      if (exists == (c.args[1] == "true")) return {};
      return exists ? "found it" : "found none";
    }
  }
}

// A wait without a nested check is wait-until-exists, whose first word is the object's name; an
// inactive object satisfies it.
std::string ScriptRunner::Unmet(const ScriptCommand& c) const {
  if (c.check) return CheckFailure(*c.check);
  return FindNamed(c.args[0]) ? std::string() : "still missing";
}

long ScriptRunner::FramesFor(const std::string& seconds) const {
  // Rounds to the nearest frame, so a quotient a hair under 25 still gives 25. At 0.02 s a frame,
  // 0.005 s comes to 0 frames, which is no wait.
  return std::lround(*ParseNumber(seconds) / eng::World::Current().settings().fixedFrameTime);
}

void ScriptRunner::KeepPace() {
  if (!realPace) return;
  std::this_thread::sleep_until(nextFrameAt);
  const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(eng::World::Current().settings().fixedFrameTime));
  // A frame that ran late does not make the next ones hurry.
  nextFrameAt = std::max(nextFrameAt, std::chrono::steady_clock::now() - frameTime) + frameTime;
}

// Does not stop the script; the caller decides whether to go on with the command.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  ++failures;
  eng::Log::Error("Script line " + std::to_string(c.line) + ", " + c.source + ": " + what);
}

eng::SceneObject* ScriptRunner::Find(const ScriptCommand& c, const std::string& name) {
  eng::SceneObject* o = FindNamed(name);
  if (!o) Fail(c, "no object named " + Quoted(name));
  return o;
}

}  // namespace app
