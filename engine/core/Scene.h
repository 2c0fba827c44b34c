#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class World;
class SceneObject;

/// A loaded scene. Id 0 is the scene of objects kept across loads.
struct Scene {
  int id = 0;
  std::string name;
};

using SceneBuilder = std::function<void(World&, Scene&)>;

enum class LoadMode { Single, Additive };

/// Progress of an asynchronous load. Progress stops at 0.9 while
/// allowSceneActivation is false; isDone once the scene is active.
struct AsyncLoad {
  std::string sceneName;
  LoadMode mode = LoadMode::Single;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  int framesLoading = 0;
};

}  // namespace eng
