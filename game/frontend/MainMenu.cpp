#include "game/frontend/MainMenu.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/DataConstants.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "kits/services/LinkOpener.h"

namespace {
constexpr std::string_view kWhere = "MainMenu";
}  // namespace

using Vesk::Data;

void MainMenu::OnCreate() {
  if (!Data::OnceDone("MainMenuOnce", 1)) {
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

void MainMenu::OfferAppOpenAd() {
  const auto* analytics =
      Vesk::NeedRef(*this, AnalyticsManager::Instance, "MainMenu::OfferAppOpenAd", "AnalyticsManager.Instance");
  if (!analytics || !analytics->_GameData.showAppOpenAds) return;
  if (DataConstants::isAppOpenDisplayed) return;
  // Used up by the first menu entry of the process, whether or not an ad is ready.
  DataConstants::isAppOpenDisplayed = true;
  auto* ads = Vesk::NeedRef(*this, AdsManager::Instance, "MainMenu::OfferAppOpenAd", "AdsManager.Instance");
  if (ads && ads->IsAppOpenAvailable()) ads->ShowAppOpenAd();
}

void MainMenu::HideBannerAd() {
  if (auto* ads = Vesk::NeedRef(*this, AdsManager::Instance, "MainMenu::HideBannerAd", "AdsManager.Instance")) {
    ads->HideBannerAd();
  }
}
