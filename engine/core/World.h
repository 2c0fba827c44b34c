#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"

namespace eng {

struct WorldSettings {
  /// Frame time used by RunFrames and headless runs (deterministic tests).
  float fixedFrameTime = 1.0f / 60.0f;
  float fixedDeltaTime = 0.02f;
  /// Frames an asynchronous load takes to reach 0.9.
  int asyncLoadFrames = 3;
};

/// Where a clone goes.
struct CloneOptions {
  Transform* parent = nullptr;
  std::optional<Vec3> position;  ///< world position
  std::optional<Quat> rotation;  ///< world rotation
  /// With a parent and no pose: keep the template's world pose (false: its local pose).
  bool worldPositionStays = false;
};

/// The runtime: owns every scene object, runs the frame in the documented
/// order, schedules routines and delayed calls, and loads scenes by name.
/// One world is current at a time; the static facades below use it.
class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // Objects
  /// A new active root object in the scene being built, else the active scene.
  SceneObject* CreateObject(std::string name);
  /// Marks an object or component destroyed now (refs go missing); it is freed
  /// at the end of the frame. Null or already destroyed: nothing. A delay defers
  /// the destroy by scaled seconds.
  void Destroy(Object* object, float delay = 0);
  /// Copies a template with its children, components and field values; refs
  /// into the template are rewired to the copy.
  SceneObject* Clone(const SceneObject& original, const CloneOptions& options = {});
  /// Moves a root object (with its children) to the scene kept across loads.
  void KeepAcrossLoads(SceneObject* object);
  std::vector<SceneObject*> RootObjects(int sceneId) const;
  /// First active object with the tag, null if none.
  SceneObject* FindWithTag(std::string_view tag) const;
  /// Active root or descendant object by name, null if none.
  SceneObject* FindObject(std::string_view name) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects) {
      if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
      auto v = o->GetComponents<T>();
      out.insert(out.end(), v.begin(), v.end());
    }
    return out;
  }
  size_t ObjectCount() const { return objects.size(); }

  // Frame
  /// Runs one frame with the given real frame time.
  void Frame(float realDeltaTime);
  /// Runs n frames of the fixed frame time.
  void RunFrames(int n);
  /// Runs frames of the fixed frame time until seconds of real time passed.
  void RunSeconds(float seconds);
  bool InFrame() const { return inFrame; }
  Clock& clock() { return clockState; }
  const WorldSettings& settings() const { return settingsValue; }
  long PhysicsStepCount() const { return physicsSteps; }
  /// Application pause/resume: components and systems are told.
  void SetAppPaused(bool paused);
  /// The application is in the background (its platform runs no frames until it resumes).
  bool AppPaused() const { return appPaused; }
  /// Tells the systems the application ends (the preference store saves).
  void Quit();
  /// Headless worlds skip the render step.
  void SetRendering(bool on) { rendering = on; }

  // Worker results
  /// Thread-safe: the function runs on the main thread at the start of the next frame.
  void PostToMainThread(std::function<void()> fn);

  // Scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Loads now, or at the end of the frame when called from inside a step.
  /// An unknown name is logged and nothing changes; returns false then.
  bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Null (and logged) for an unknown name.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  void UnloadScene(int sceneId);
  const Scene* ActiveScene() const;
  const Scene* FindScene(std::string_view name) const;
  std::vector<const Scene*> LoadedScenes() const;

  // Systems
  template <class T, class... A>
  T* AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = s.get();
    systems.push_back(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class SceneObject;
  friend class Transform;
  struct StepEntry {
    Ref<Component> ref;
    Component* raw;
    int order;
    uint64_t seq;
  };
  struct StepList {
    std::vector<StepEntry> entries;
    std::vector<StepEntry> pending;
    void Merge();
    void Compact();
  };
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeEntry {
    Ref<Component> owner;
    std::string key;
    void (*call)(Component*, const std::string&);
    double dueAt;
    float rate;  ///< < 0: once
    bool cancelled = false;
  };
  struct DelayedDestroy {
    double dueAt;
    uint32_t index, generation;
  };

  // Lifecycle plumbing used by SceneObject and Component.
  void OnComponentAttached(Component* c);
  /// Numbers the component and lists it for the steps its type overrides.
  void RegisterSteps(Component* c);
  /// OnDisable when it is enabled now.
  void DisableNow(Component* c);
  void RefreshComponent(Component* c);
  void RefreshSubtree(SceneObject* o);
  void MarkDestroyed(SceneObject* o);
  void MarkDestroyed(Component* c);
  void FreeDestroyed();
  void RunPendingStarts();
  void RunStep(StepList& list, void (Component::*step)());
  void ResumeRoutines(bool physicsStep);
  void ResumeRoutine(RoutineEntry& e);
  void RunInvokes();
  void RunDelayedDestroys();
  RoutineId AddRoutine(Component* owner, Routine::Handle h);
  void StopRoutines(const Component* owner, RoutineId id);
  void PerformLoad(const std::string& name, LoadMode mode);
  void DestroySceneNow(int sceneId);
  void FinishBuild(std::vector<Component*>& created);
  void AdvanceAsyncLoads();
  void DrainMainThread();
  SceneObject* Adopt(std::unique_ptr<SceneObject> o, int sceneId);
  int SceneIdForNewObjects() const;

  WorldSettings settingsValue;
  Clock clockState;
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<std::unique_ptr<WorldSystem>> systems;
  StepList physicsList, frameList, lateList;
  std::vector<Ref<Component>> startQueue;
  std::vector<RoutineEntry> routines;
  RoutineId lastRoutineId = 0;
  std::vector<InvokeEntry> invokes;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<SceneObject*> destroyedObjects;
  std::vector<Component*> destroyedComponents;
  uint64_t nextSeq = 1;
  long physicsSteps = 0;
  bool inFrame = false;
  bool rendering = false;
  bool appPaused = false;

  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<Scene> scenes;  ///< loaded scenes; [0] is the kept-across-loads scene
  int activeSceneId = 0;
  int nextSceneId = 1;
  int buildingSceneId = -1;
  std::vector<Component*>* buildCreated = nullptr;
  struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<AsyncLoad> async;
  };
  std::vector<PendingLoad> pendingLoads;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads;

  std::mutex mainThreadMutex;
  std::vector<std::function<void()>> mainThreadQueue;
};

// Facades over the current world, for game code.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
  if (T* t = ref.Get()) Destroy(static_cast<Object*>(t), delay);
}
SceneObject* Clone(const SceneObject& original, const CloneOptions& options = {});
SceneObject* CreateObject(std::string name);

}  // namespace eng
