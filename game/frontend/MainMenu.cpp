#include "game/frontend/MainMenu.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "kits/services/LinkOpener.h"

namespace {
constexpr std::string_view kWhere = "MainMenu";
}  // namespace

using Vesk::Data;

void MainMenu::OnCreate() {
  if (Data::LoadData("MainMenuOnce") == 0) {
    Data::SaveData(Data::coin, kStartingCoins);
    Data::SaveData("MainMenuOnce", 1);
  }
}

void MainMenu::OnEnable() {
  // A Play routine stopped by a deactivation never loaded anything: Play works again.
  playing = false;
  AdsFunction::ShowBannerAd();
  if (auto* audio = Vesk::AudioManager::instance.Get()) Data::SoundBackground(audio->mainMenu);
  Data::ButtonListener(Vesk::NeedRef(*this, playBTN, kWhere, "playBTN"), Vesk::WhileAlive(*this, &MainMenu::PlayFunc));
  Data::ButtonListener(Vesk::NeedRef(*this, addCoinsBTN, kWhere, "addCoinsBTN"),
                       Vesk::WhileAlive(*this, &MainMenu::AddCoins));
  Data::ButtonListener(Vesk::NeedRef(*this, settingBTN, kWhere, "settingBTN"),
                       Vesk::WhileAlive(*this, &MainMenu::SettingFunc, true));
}

void MainMenu::OnStart() { OfferAppOpenAd(); }

void MainMenu::OnPhysicsStep() {
  if (auto* text = Vesk::NeedRef(*this, coinTxt, kWhere, "coinTxt")) text->text = std::to_string(Data::LoadData(Data::coin));
}

void MainMenu::PlayFunc() {
  // One load and one interstitial, however often Play is pressed during the wait.
  if (playing) return;
  playing = true;
  AdsFunction::ShowAd();
  StartRoutine(PlayRoutine());
}

eng::Routine MainMenu::PlayRoutine() {
  HideBannerAd();
  Vesk::ShowRef(*this, loadingPanel, true, kWhere, "loadingPanel");
  Data::SoundClick(2);
  co_await Data::wait3;
  eng::World::Current().LoadScene(Data::SceneGamePlay);
}

void MainMenu::SettingFunc(bool _status) {
  Data::SoundClick(1);
  Vesk::ShowRef(*this, settingsPanel, _status, kWhere, "settingsPanel");
}

void MainMenu::AddCoins() {
  if (auto* ads = AdsFunction::Instance.Get()) ads->RewardedAd();
  Data::SoundClick(1);
  Vesk::ShowRef(*this, watchVideoPanel, false, kWhere, "watchVideoPanel");
  Data::UpdateData(Data::coin, kVideoCoins);
  if (auto* bar = Vesk::NeedRef(*this, coinBar, kWhere, "coinBar")) {
    // A shake ends on the scale it started from: one started mid-shake would leave the bar out of shape.
    eng::Tweens::KillTarget(bar->transform());
    bar->transform()->SetLocalScale(eng::Vec3(1));
    eng::Tweens::ShakeScale(bar->transform(), 1, 1, 10, 90, true);
  }
}

void MainMenu::PrivacyFunc() { OpenLink(privacyAndroidLink); }

void MainMenu::MoreGamesFunc() { OpenLink(moreGameAndroidLink); }

void MainMenu::RateUsFunc() { OpenLink(rateUsAndroidLink); }

void MainMenu::OpenLink(const std::string& link) {
  Data::SoundClick(1);
  // The opener refuses (and logs) anything but an absolute http or https link.
  kit::LinkOpener::Open(link);
}

// The remote switches and the ad facade come with the ad services; until a scene carries them
// both steps are skipped, each logged once.
void MainMenu::OfferAppOpenAd() {
  Vesk::RequireRef(*this, false, "MainMenu::OfferAppOpenAd", "AnalyticsManager.Instance");
}

void MainMenu::HideBannerAd() { Vesk::RequireRef(*this, false, "MainMenu::HideBannerAd", "AdsManager.Instance"); }
