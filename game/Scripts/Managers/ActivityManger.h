#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/StoreSystem/ItemTypes.h"

class FireHydrant;
class Tutorail;

/// Starts the gameplay scene: the touch controls on top, the player at the spawn point,
/// the first-run task panel whose closing starts the hydrant job, and the shop extension
/// shown closed or open (again after each purchase). Holds the shop's wallpaper walls.
class ActivityManger : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> environment;
  eng::Ref<eng::SceneObject> uselessCamera;
  eng::Ref<eng::Transform> spawnPoint;
  eng::Ref<eng::SceneObject> openShopPart;
  eng::Ref<eng::SceneObject> closeShopPart;
  eng::Ref<eng::SceneObject> shopDoor;
  eng::Ref<Tutorail> tutorail;
  std::vector<eng::Ref<eng::SpriteRenderer>> walls;
  std::vector<eng::SpritePtr> wallpapers;
  std::vector<eng::Ref<eng::SceneObject>> miniGames;
  eng::Ref<FireHydrant> hydrent;
  /// Scene-bound actions run at the start step while the tutorial is not finished.
  eng::Event<> onceEvent;
  static inline eng::Ref<ActivityManger> instance;

  void OnCreate() override;
  void OnStart() override;

  /// Shows the environment, hides the optional camera, loads "Controller" on top.
  void Init();
  /// Moves the game manager's player to the point; nothing without a game manager.
  void SpawnFunc(eng::Transform* _spawn);
  /// The task panel 2 s later; closing it starts the first job (once).
  void MiniGame();
  void HandleExp();
  /// StoreExpansion: the closed extension while its price key "StoreExpansion0" is not 0, else the open one.
  void ShopExpFunc(ItemTypes _itemTypes);
  /// Whether the stored price key of the shop extension reads 0 (bought, or no prices stored yet);
  /// the scene builds the extension parts in this state, so they do not change a second in.
  static bool ShopExtensionBought();

 private:
  void FirstJob();
  bool one = false;
};
