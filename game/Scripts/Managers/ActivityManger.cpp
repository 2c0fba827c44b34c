/*
 * Sets up the gameplay scene in two steps. The create step shows the environment and loads the
 * controller scene on top; the start step places the player and schedules the delayed work. One
 * second later the first-run task panel is requested, if still due, and the shop extension parts
 * are set from the stored price. The game manager is looked up at the time of use, and with none
 * present that action is dropped without a retry.
 */
#include "game/Scripts/Managers/ActivityManger.h"

#include <string>

#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/FireHydrant.h"

using Vesk::Data;
using Vesk::GameManager;
using Vesk::RequireRef;

void ActivityManger::OnCreate() {
  if (!instance) instance = this;
  Init();
}

void ActivityManger::Init() {
  if (RequireRef(*this, environment, "ActivityManger::Init", "environment")) environment->SetActive(true);
  if (auto* camera = uselessCamera.Get()) camera->SetActive(false);
  eng::World::Current().LoadScene(Data::SceneController, eng::LoadMode::Additive);
}

void ActivityManger::OnStart() {
  SpawnFunc(spawnPoint.Get());
  // Any stored value but 5 counts as unfinished, including a key never written, which reads 0.
  if (Data::LoadData("TutorailOnce") != 5) {
    onceEvent.Invoke();
    Invoke(&ActivityManger::MiniGame, 1);
  }
  Invoke(&ActivityManger::HandleExp, 1);
}

void ActivityManger::SpawnFunc(eng::Transform* _spawn) {
  constexpr std::string_view kWhere = "ActivityManger::SpawnFunc";
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  if (!RequireRef(*this, game->player, kWhere, "GameManager.player") ||
      !RequireRef(*this, _spawn != nullptr, kWhere, "spawnPoint")) {
    return;
  }
  GameManager::SpawnFunc(game->player->gameObject(), _spawn);
}

void ActivityManger::MiniGame() {
  GameManager* game = GameManager::instance.Get();
  if (!game || !RequireRef(*this, game->UI, "ActivityManger::MiniGame", "GameManager.UI")) return;
  // The panel can call back after this component is gone, so the lambda holds a Ref and looks it
  // up again instead of keeping a raw pointer.
  game->UI->Show_MiniTaskStatus(true, 2, [self = eng::Ref<ActivityManger>(this)] {
    if (ActivityManger* bootstrap = self.Get()) bootstrap->FirstJob();
  });
}

// The task panel's back button keeps this bound for the whole scene, so it guards itself.
void ActivityManger::FirstJob() {
  if (one) return;
  one = true;
  if (FireHydrant* hydrant = hydrent.Get()) hydrant->Init(1);
}

bool ActivityManger::ShopExtensionBought() {
  return Data::LoadData(std::string(ItemTypesName(ItemTypes::StoreExpansion)) + "0") == 0;
}

void ActivityManger::HandleExp() { ShopExpFunc(ItemTypes::StoreExpansion); }

void ActivityManger::ShopExpFunc(ItemTypes _itemTypes) {
  constexpr std::string_view kWhere = "ActivityManger::ShopExpFunc";
  if (_itemTypes != ItemTypes::StoreExpansion) return;
  const bool bought = ShopExtensionBought();
  // The two parts are kept opposite: a stored price of 500 shows the closed part and hides the
  // open one, and 0 swaps them.
  if (RequireRef(*this, closeShopPart, kWhere, "closeShopPart")) closeShopPart->SetActive(!bought);
  if (RequireRef(*this, openShopPart, kWhere, "openShopPart")) openShopPart->SetActive(bought);
}
