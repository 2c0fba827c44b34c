/*
 * Opens and closes the shop computer's screen. The enable step, DoTask and the close button all go
 * through CompStatus, which switches the canvas, the close-up camera and the HUD controls together
 * and, on opening, runs the store's start step so that its rows are rebuilt. The coin text is
 * refreshed at each such switch and after the coin buttons.
 */
#include "game/StoreSystem/ComputerSystem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/StoreSystem/E_Commerce.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::Data;
using Vesk::RequireRef;

void ComputerSystem::OnEnable() {
  CompStatus(false);
  // The listeners keep a Ref instead of a bare this and resolve it at each click, so a click that
  // finds no computer does nothing.
  const eng::Ref<ComputerSystem> self(this);
  Data::ButtonListener(addBTN.Get(), [self] {
    if (ComputerSystem* computer = self.Get(); computer && computer->RewardedAdPanel) {
      computer->RewardedAdPanel->SetActive(true);
    }
  });
  Data::ButtonListener(watchVideoAdBTN.Get(), [self] {
    ComputerSystem* computer = self.Get();
    if (!computer) return;
    if (auto* panel = computer->RewardedAdPanel.Get()) panel->SetActive(false);
    computer->VideoCoins();
  });
  Data::ButtonListener(crossBTN.Get(), [self] {
    if (ComputerSystem* computer = self.Get()) computer->CompStatus(false);
  });
  // The insufficient-coins panel stays open: it has a close button of its own.
  Data::ButtonListener(addInsufficientBTN.Get(), [self] {
    if (ComputerSystem* computer = self.Get()) computer->VideoCoins();
  });
}

void ComputerSystem::VideoCoins() {
  if (RequireRef(*this, GM, "ComputerSystem::VideoCoins", "GM")) GM->AddCoins();
  UpdateCoin();
}

void ComputerSystem::DoTask() {
  Hit_Activity(false);
  Data::SoundClick(2);
  CompStatus(true);
  if (auto* marker = indicator.Get()) marker->SetEnabled(false);
  if (auto* game = Vesk::GameManager::instance.Get()) game->HandleMinimapRoute({});
}

void ComputerSystem::CompStatus(bool _status) {
  constexpr std::string_view kWhere = "ComputerSystem::CompStatus";
  UpdateCoin();
  if (RequireRef(*this, computerCnvs, kWhere, "computerCnvs")) computerCnvs->SetActive(_status);
  if (RequireRef(*this, vCam, kWhere, "vCam")) vCam->SetActive(_status);
  if (auto* game = GM.Get()) {
    // The on-screen controls are the inverse of the store screen: hidden while it is open, back
    // when it closes.
    if (auto* ui = game->UI.Get(); ui && ui->contollerCnvs) ui->contollerCnvs->SetActive(!_status);
  }
  // Only opening restarts the store. Its start step must not call CompStatus(false) in turn, or
  // the screen would close again while it is being opened.
  if (_status) {
    if (auto* store = e_Commerce.Get()) store->OnStart();
  }
  Vesk::SoundEffects::PlayEffect(_status ? &Vesk::SoundEffects::upgrade : &Vesk::SoundEffects::pickup);
}

void ComputerSystem::UpdateCoin() {
  if (RequireRef(*this, coinTxt, "ComputerSystem::UpdateCoin", "coinTxt")) {
    coinTxt->text = std::to_string(Data::LoadData(Data::coin));
  }
}
