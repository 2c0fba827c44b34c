#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace test {

/// Shared log of the steps that Recorder components received.
inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

/// Writes "<object>:<step>" for every step it receives.
class Recorder : public eng::Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }

 private:
  void Note(const char* step) { Steps().push_back(name() + ":" + step); }
};

}  // namespace test
