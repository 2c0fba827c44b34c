#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

class FireHydrant;
class MouseBehaviour;

namespace Vesk {

class PlayerManager;
class UiManager;

enum class ToolsType { None = 0, Comb = 1, Scissors = 2, Hammer = 3, Wrench = 4 };

/// One inventory slot.
struct Tools {
  ToolsType toolsType = ToolsType::None;
  eng::Ref<eng::SceneObject> toolObject;
  eng::Ref<eng::Animator> toolAnim;
  std::shared_ptr<eng::AudioClip> soundEffect;
  eng::Vec3 additionPos{0, 0, 0};
};

/// Hub of the gameplay scene: shared references and switches, the shaver drag,
/// the far clip range, minimap routes, and list-as-queue helpers.
class GameManager : public eng::Component {
 public:
  // Runs before the player and the HUD in each step (their Parts read what it writes).
  static constexpr int kStepOrder = -100;

  eng::Ref<PlayerManager> player;
  eng::Ref<kit::VirtualCamera> virtualCamera;
  float minFar = 25;
  float maxFar = 150;
  eng::Ref<kit::MinimapRoute> minimapRoutes;
  bool shopOpen = false;
  bool inShop = false;
  int currentChairs = 0;
  bool camFar = false;
  bool isCutting = true;
  eng::Ref<eng::SceneObject> inventrySet;
  eng::Ref<eng::SceneObject> shaverSet;
  std::vector<Tools> tools;
  eng::Ref<MouseBehaviour> mouseBehaviour;
  eng::Ref<kit::HighlightEffect> highlightEffect;
  eng::Ref<UiManager> UI;
  static inline eng::Ref<GameManager> instance;
  std::vector<eng::Ref<eng::SceneObject>> createdObj;
  std::vector<eng::Ref<FireHydrant>> hydrants;
  uint32_t skinLayer = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void DraggingObject();
  /// The shaver drag on the given layers, with its own hit record; the HUD's drag shares it.
  void DragShaver(bool toolPressed, uint32_t layers, eng::RaycastHit& rayHit);
  /// Sets the minimap route's destination, then shows the route to a live point or hides it.
  void HandleMinimapRoute(eng::Ref<eng::Transform> _dest);
  /// Deactivates the object, gives it the point's world pose, activates it again.
  static void SpawnFunc(eng::SceneObject* _Obj, eng::Transform* _spawnPoin);
  /// Asks for a rewarded video when the ad component exists, then credits 500 coins whatever it does.
  void AddCoins();
  /// Crosshair red, action button hidden.
  void StopRay();
  /// A usable look target: action button shown, crosshair green, highlight on. Returns
  /// the highlight effect for the caller to aim, null when a reference is missing.
  kit::HighlightEffect* ShowLookFeedback();
  /// No usable look target: crosshair red, action button hidden, highlight off and without target.
  void ClearLookFeedback();

  /// Appends a non-empty item; an empty one logs "Tried to enqueue a null item!".
  template <class T>
  static void Enqueue(std::vector<eng::Ref<T>>& GetList, const eng::Ref<T>& SetItem) {
    if (SetItem.IsEmpty()) {
      eng::Log::Error("Tried to enqueue a null item!");
      return;
    }
    GetList.push_back(SetItem);
  }
  /// Removes the first element; an empty list logs "Queue is empty!".
  template <class T>
  static void Dequeue(std::vector<T>& _List) {
    if (_List.empty()) {
      eng::Log::Error("Queue is empty!");
      return;
    }
    _List.erase(_List.begin());
  }
  template <class T>
  static void ClearQueue(std::vector<T>& _List) {
    _List.clear();
  }
  /// Appends _obj unless empty, then drops every empty entry (a destroyed one stays).
  template <class T>
  static void AddAndClean(std::vector<eng::Ref<T>>& _objects, const eng::Ref<T>& _obj) {
    if (!_obj.IsEmpty()) _objects.push_back(_obj);
    for (size_t i = _objects.size(); i-- > 0;) {
      if (_objects[i].IsEmpty()) _objects.erase(_objects.begin() + long(i));
    }
  }
  /// Drops empty and destroyed entries, then parents the rest under parent keeping their world pose.
  void MakeParent(eng::Transform* parent, std::vector<eng::Ref<eng::SceneObject>>& objects);

 private:
  /// The HUD's crosshair and action button for a look hit or none; false when a reference is missing.
  bool SetHudLook(bool isHit);

  eng::RaycastHit hit;
};

}  // namespace Vesk
