#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/KeyCode.h"

namespace randomplay {

/// Plays whatever scene is running with seeded random input, through the paths a player's
/// input takes: the pointer and its button through the InputSystem (so whatever is drawn on
/// top takes a press), the keys of the key map (the axes' keys and the on-screen buttons'
/// keys), the movement and look axes. A random walk never reaches most of the game's objects,
/// so now and then it makes a visit: the player is moved next to an interactable or into a
/// trigger volume, faces it and presses the action button.
///
/// Add it after the engine systems; like a script, what it feeds reaches the game in the next
/// frame. The same seed against the same build plays the same game.
class RandomPlayer final : public eng::WorldSystem {
 public:
  explicit RandomPlayer(uint32_t seed);
  /// Lets go of the axes it held.
  ~RandomPlayer() override;
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  void BeforeFrame() override;
  void OnSceneLoaded(int sceneId) override;

  /// Moves made so far, by kind.
  const std::map<std::string, long>& moves() const { return moveCounts; }
  /// Names of the widgets the pointer was sent to (what lay on top took the press), and of the objects visited.
  const std::set<std::string>& widgetsTapped() const { return tapped; }
  const std::set<std::string>& objectsVisited() const { return visited; }
  /// How often each scene was loaded.
  const std::map<std::string, int>& sceneLoads() const { return loads; }

 private:
  using Step = std::function<void()>;
  struct Planned {
    long frame;
    Step step;
  };

  /// Queues the steps of one new move of the hands (pointer, keys, visits).
  void PlanMove();
  /// Holds new walk and look axes, or lets go of them.
  void ChangeAxes();
  void PlanWidgetTap();
  void PlanScreenTap();
  void PlanTapBurst();
  void PlanKey();
  void PlanVisit();
  /// Pointer down at from, moved to to over the frames, up after them; starting after delay frames.
  void PlanPress(eng::Vec2 from, eng::Vec2 to, long holdFrames, long delay = 0);
  void At(long delay, Step step);

  void Pointer(eng::Vec2 p);
  void Button(bool down);
  void Key(eng::KeyCode key, bool down);
  /// The keys the game reads: the axes' keys and the keys of the on-screen buttons shown.
  std::vector<eng::KeyCode> KeyMap() const;

  int Int(int min, int maxInclusive);
  float Float(float min, float max);
  bool Chance(float p);
  eng::Vec2 ScreenPoint();
  eng::Vec2 PointIn(eng::Vec2 min, eng::Vec2 max);

  std::mt19937 rng;
  long frame = 0;
  long busyUntil = 0;
  long axesUntil = 0;
  bool visiting = false;
  std::vector<Planned> plan;
  std::map<std::string, long> moveCounts;
  std::set<std::string> tapped;
  std::set<std::string> visited;
  std::map<std::string, int> loads;
};

}  // namespace randomplay
