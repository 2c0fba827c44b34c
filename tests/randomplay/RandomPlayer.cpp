/*
 * Turns one seeded random stream into timed input steps and feeds the due ones to the game before
 * each frame. BeforeFrame counts the frame, takes the due steps out of the shared plan, runs them
 * in the order they were queued, and then draws new axis values or a new move once the earlier
 * ones have run out. The Plan methods queue closures through At, which pushes busyUntil past the
 * last step, so one move ends before the next is chosen. Every draw comes from the same generator,
 * so adding, dropping or reordering one changes the rest of a seed's run.
 */
#include "tests/randomplay/RandomPlayer.h"

#include <algorithm>
#include <typeindex>

#include "app/script/PlayerControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/Scripts/Trigger/TriggerSystem.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchInput.h"

namespace randomplay {

namespace {

// ChangeAxes pairs these by index with its values: the first two take the walk values, the last
// two the look values.
const char* const kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

/// An interactable waits a second after its start step before it answers the look ray.
constexpr long kVisitSettleFrames = 75;

// Any overlap with the screen is enough, so a tap point drawn from a widget that is partly outside
// can lie off the screen.
bool OnScreen(const eng::ScreenRect& r) {
  return r.size().x >= 1 && r.size().y >= 1 && r.max.x > 0 && r.max.y > 0 && r.min.x < float(eng::Screen::width()) &&
         r.min.y < float(eng::Screen::height());
}

/// The widgets a press could reach: active, enabled, interactable and on the screen.
std::vector<eng::Selectable*> ShownWidgets() {
  std::vector<eng::Selectable*> out;
  for (eng::Selectable* w : eng::World::Current().FindComponents<eng::Selectable>()) {
    // Nothing here looks at the drawing order, so widgets covered by a panel are listed as well.
    if (w->isActiveAndEnabled() && w->IsInteractable() && OnScreen(w->screenRect())) out.push_back(w);
  }
  return out;
}

/// Objects worth walking up to: every active interactable and trigger volume, grouped by kind,
/// so that the one computer is as likely a visit as one of a head's hundred hair pieces.
std::vector<std::vector<eng::SceneObject*>> VisitTargets() {
  eng::World& world = eng::World::Current();
  // PlanVisit picks a kind first and an object second: with one computer and a hundred hair pieces
  // the computer's chance is 1 in 2, not 1 in 101. The order of type_index is up to the
  // implementation, so a seed's targets may differ between builds.
  std::map<std::type_index, std::vector<eng::SceneObject*>> byKind;
  for (InteractSystem* i : world.FindComponents<InteractSystem>()) byKind[typeid(*i)].push_back(i->gameObject());
  for (TriggerSystem* t : world.FindComponents<TriggerSystem>()) byKind[typeid(*t)].push_back(t->gameObject());
  std::vector<std::vector<eng::SceneObject*>> out;
  for (auto& [kind, objects] : byKind) out.push_back(std::move(objects));
  return out;
}

eng::InputSystem* Input() { return eng::World::Current().GetSystem<eng::InputSystem>(); }

}  // namespace

RandomPlayer::RandomPlayer(uint32_t seed) : rng(seed) {}

// The axes were set through static calls, outside this object's members, so they would not go away
// with it.
RandomPlayer::~RandomPlayer() { kit::TouchInput::ClearScriptedAxes(); }

// Counted by name, so a reload under a new id adds to the same entry. The main loop takes a
// growing number of entries as a first load and restarts its memory warm-up.
void RandomPlayer::OnSceneLoaded(int sceneId) {
  for (const eng::Scene* s : eng::World::Current().LoadedScenes()) {
    if (s->id == sceneId) ++loads[s->name];
  }
}

void RandomPlayer::BeforeFrame() {
  ++frame;
  // Steps may plan more steps: run the due ones off a copy.
  std::vector<Planned> due;
  // The partition must be stable. A press planned in frame 100 has its pointer step set for 100
  // and its button step for 101; both run in 101, and the pointer has to be moved before the
  // button goes down.
  auto split = std::stable_partition(plan.begin(), plan.end(), [&](const Planned& p) { return p.frame > frame; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(plan.end()));
  // The tail now holds moved-from functions, so it has to go before the steps run and push new
  // ones.
  plan.erase(split, plan.end());
  for (Planned& p : due) p.step();
  // Axes change on their own clock beside taps and keys, but a visit keeps them at zero so the
  // player does not walk off.
  if (!visiting && frame >= axesUntil) ChangeAxes();
  if (frame >= busyUntil) PlanMove();
}

// This frame's steps are already taken out when a step is planned, so delays 0 and 1 both run in
// the next frame. For a last step planned in frame 100 with delay 60, busyUntil becomes 161: frame
// 160 runs it and 161 may plan anew.
void RandomPlayer::At(long delay, Step step) {
  plan.push_back({frame + delay, std::move(step)});
  busyUntil = std::max(busyUntil, frame + delay + 1);
}

void RandomPlayer::PlanMove() {
  // Weights: widget taps, screen taps and drags, bursts of taps, keys, visits, minimising, idling.
  std::discrete_distribution<int> kind({30, 12, 6, 14, 8, 2, 10});
  // The weights add up to 82, so a widget tap is about 37% of the draws. A further weight needs
  // its own case, or it idles.
  switch (kind(rng)) {
    case 0: PlanWidgetTap(); break;
    case 1: PlanScreenTap(); break;
    case 2: PlanTapBurst(); break;
    case 3: PlanKey(); break;
    case 4: PlanVisit(); break;
    case 5:
      // The window holds its frames while minimised: the game is paused and resumed between two frames.
      ++moveCounts["minimise"];
      At(0, [] {
        eng::World::Current().SetAppPaused(true);
        eng::World::Current().SetAppPaused(false);
      });
      break;
    default:
      ++moveCounts["idle"];
      // The empty step only serves to push busyUntil forward.
      At(Int(10, 240), [] {});
  }
}

void RandomPlayer::ChangeAxes() {
  axesUntil = frame + Int(20, 200);
  const float walk = Chance(0.5f) ? 1.0f : 0.0f;
  const float look = Chance(0.35f) ? 1.0f : 0.0f;
  // All four values are drawn even when a switch is 0, so the generator advances equally either
  // way. Both switches are off in about a third of the changes (0.5 * 0.65).
  const float values[] = {walk * Float(-1, 1), walk * Float(-1, 1), look * Float(-1, 1), look * Float(-1, 1)};
  for (int i = 0; i < 4; ++i) kit::TouchInput::SetScriptedAxis(kAxes[i], values[i]);
  ++moveCounts[walk + look > 0 ? "axes" : "axes released"];
}

void RandomPlayer::PlanWidgetTap() {
  const std::vector<eng::Selectable*> widgets = ShownWidgets();
  if (widgets.empty()) {
    PlanScreenTap();
    return;
  }
  const eng::Selectable* w = widgets[size_t(Int(0, int(widgets.size()) - 1))];
  const eng::ScreenRect r = w->screenRect();
  // Keeps clear of the edges: a 200 by 50 widget is tapped within its middle 160 by 40.
  const eng::Vec2 inset = r.size() * 0.1f;
  const eng::Vec2 from = PointIn(r.min + inset, r.max - inset);
  // Mostly a tap; sometimes a hold (on-screen keys, tap games) or a drag (joystick, sliders, lists).
  long hold = Int(1, 8);
  eng::Vec2 to = from;
  if (Chance(0.25f)) hold = Int(20, 240);
  if (Chance(0.2f)) to = from + eng::Vec2(Float(-150, 150), Float(-150, 150));
  tapped.insert(w->gameObject()->name);
  ++moveCounts["widget tap"];
  PlanPress(from, to, hold);
}

void RandomPlayer::PlanScreenTap() {
  const eng::Vec2 from = ScreenPoint();
  const eng::Vec2 to = Chance(0.5f) ? ScreenPoint() : from;
  ++moveCounts["screen tap"];
  PlanPress(from, to, Int(1, 60));
}

void RandomPlayer::PlanTapBurst() {
  // Quick taps on one spot, as tap games want them: 3 to 12 a second for 1 to 8 seconds.
  const eng::Vec2 at = ScreenPoint();
  const long every = Int(5, 20);
  // Both draws are in frames, giving from 3 taps (60 / 20) to 96 (480 / 5). A one-frame press is
  // released by delay 3, before the next tap at 5 or later.
  const long taps = Int(60, 480) / every;
  ++moveCounts["tap burst"];
  for (long i = 0; i < taps; ++i) PlanPress(at, at, 1, i * every);
}

// For a hold of 2 and no delay the steps are pointer 0, button down 1, moves 2 and 3, button up 4.
// The last move reaches the end point while the button is still down; holdFrames must be at least
// 1 for that.
void RandomPlayer::PlanPress(eng::Vec2 from, eng::Vec2 to, long holdFrames, long delay) {
  At(delay, [this, from] { Pointer(from); });
  At(delay + 1, [this] { Button(true); });
  for (long i = 1; i <= holdFrames; ++i) {
    const float t = float(i) / float(holdFrames);
    if (from != to) At(delay + 1 + i, [this, p = from + (to - from) * t] { Pointer(p); });
  }
  At(delay + 2 + holdFrames, [this] { Button(false); });
}

void RandomPlayer::PlanKey() {
  const std::vector<eng::KeyCode> keys = KeyMap();
  const eng::KeyCode key = keys[size_t(Int(0, int(keys.size()) - 1))];
  const long hold = Chance(0.3f) ? Int(60, 400) : Int(2, 40);
  ++moveCounts[std::string("key ") + std::string(eng::KeyCodeName(key))];
  At(0, [this, key] { Key(key, true); });
  // The pointer wanders while the key is held: the tool follows it.
  eng::Vec2 p = ScreenPoint();
  // A hold of 35 moves the pointer at 10, 20 and 30; one of 10 or less leaves it alone.
  for (long i = 10; i < hold; i += 10) {
    p = glm::clamp(p + eng::Vec2(Float(-60, 60), Float(-60, 60)), eng::Vec2(0, 0),
                   eng::Vec2(float(eng::Screen::width() - 1), float(eng::Screen::height() - 1)));
    At(i, [this, p] { Pointer(p); });
  }
  At(hold, [this, key] { Key(key, false); });
}

void RandomPlayer::PlanVisit() {
  const std::vector<std::vector<eng::SceneObject*>> kinds = VisitTargets();
  eng::SceneObject* player = app::FindPlayer();
  if (kinds.empty() || !player) {
    PlanScreenTap();
    return;
  }
  const std::vector<eng::SceneObject*>& targets = kinds[size_t(Int(0, int(kinds.size()) - 1))];
  const eng::SceneObject* target = targets[size_t(Int(0, int(targets.size()) - 1))];
  // Steps keep points and look the player up again, since objects may be gone by the time they
  // run.
  const eng::Vec3 aim = target->transform()->position();
  const float angle = Float(0, 6.2831853f);
  const float distance = Float(0.8f, 2.5f);
  // The player keeps its own height: the town's ground is level and the controller settles it.
  eng::Vec3 stand = aim + eng::Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
  stand.y = player->transform()->position().y;
  visited.insert(target->name);
  ++moveCounts["visit"];
  // Only the second step clears this; the zeroed axes then stay until axesUntil has passed.
  visiting = true;
  for (const char* axis : kAxes) kit::TouchInput::SetScriptedAxis(axis, 0);
  At(0, [stand, aim] {
    if (eng::SceneObject* p = app::FindPlayer()) {
      app::TeleportTo(*p, stand);
      app::FacePoint(*p->transform(), aim);
    }
  });
  At(kVisitSettleFrames, [this, aim] {
    if (eng::SceneObject* p = app::FindPlayer()) app::FacePoint(*p->transform(), aim);
    Vesk::GameManager* gm = Vesk::GameManager::instance.Get();
    Vesk::UiManager* ui = gm ? gm->UI.Get() : nullptr;
    eng::Button* action = ui ? ui->actionButton.Get() : nullptr;
    if (action && action->isActiveAndEnabled() && action->IsInteractable()) {
      ++moveCounts["visit used"];
      const eng::Vec2 at = action->screenRect().center();
      // Planned from inside a step, this moves busyUntil on before BeforeFrame tests it, so no new
      // move starts over the press.
      PlanPress(at, at, Int(1, 4), 0);
    }
    visiting = false;
  });
}

void RandomPlayer::Pointer(eng::Vec2 p) {
  if (eng::InputSystem* input = Input()) input->SetPointerPosition(p);
}

void RandomPlayer::Button(bool down) {
  if (eng::InputSystem* input = Input()) input->SetMouseButton(0, down);
}

void RandomPlayer::Key(eng::KeyCode key, bool down) {
  if (eng::InputSystem* input = Input()) input->SetKey(key, down);
}

std::vector<eng::KeyCode> RandomPlayer::KeyMap() const {
  std::vector<eng::KeyCode> keys = eng::InputSystem::AxisKeys();
  for (const kit::TouchButton* b : eng::World::Current().FindComponents<kit::TouchButton>()) {
    // Skipping duplicates gives each key the same chance in PlanKey.
    if (b->key != eng::KeyCode::None && std::find(keys.begin(), keys.end(), b->key) == keys.end()) keys.push_back(b->key);
  }
  return keys;
}

int RandomPlayer::Int(int min, int maxInclusive) { return std::uniform_int_distribution<int>(min, maxInclusive)(rng); }

float RandomPlayer::Float(float min, float max) { return std::uniform_real_distribution<float>(min, max)(rng); }

bool RandomPlayer::Chance(float p) { return Float(0, 1) < p; }

eng::Vec2 RandomPlayer::ScreenPoint() {
  return PointIn({0, 0}, {float(eng::Screen::width() - 1), float(eng::Screen::height() - 1)});
}

eng::Vec2 RandomPlayer::PointIn(eng::Vec2 min, eng::Vec2 max) { return {Float(min.x, max.x), Float(min.y, max.y)}; }

}  // namespace randomplay
