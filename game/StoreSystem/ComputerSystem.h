#pragma once
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"

namespace kit {
class OffscreenMarker;
}
class E_Commerce;

/// The computer on the shop's desk: always usable; the action button opens its store
/// screen with the close-up camera, the close button and most purchases close it.
class ComputerSystem : public InteractSystem {
 public:
  eng::Ref<eng::SceneObject> computerCnvs;
  eng::Ref<eng::SceneObject> vCam;
  eng::Ref<eng::Text> coinTxt;
  eng::Ref<eng::Button> addBTN;
  eng::Ref<eng::Button> crossBTN;
  eng::Ref<eng::Button> addInsufficientBTN;
  eng::Ref<eng::SceneObject> RewardedAdPanel;
  eng::Ref<eng::Button> watchVideoAdBTN;
  eng::Ref<kit::OffscreenMarker> indicator;
  eng::Ref<E_Commerce> e_Commerce;

  /// Closes the computer and binds its coin and close buttons.
  void OnEnable() override;
  /// Opens the computer; its marker goes for the rest of the scene and any job route is hidden.
  void DoTask() override;
  /// Opens (running the store's start step) or closes the screen and the close-up camera.
  void CompStatus(bool _status);
  /// The computer's coin text shows the balance.
  void UpdateCoin();

 private:
  /// A rewarded video asked for, and 500 coins at once whatever it does.
  void VideoCoins();
};
