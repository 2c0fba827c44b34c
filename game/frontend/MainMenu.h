#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// The controller of "MainMenu": the starting coins of the very first run, the coin
/// balance, the menu music and banner, the app-open offer once per process, the
/// settings panel, 500 coins for a rewarded video, three links, and Play, which
/// loads "GamePlay" 3 s after it was pressed, behind a loading panel.
class MainMenu : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> loadingPanel;
  eng::Ref<eng::SceneObject> settingsPanel;
  eng::Ref<eng::SceneObject> watchVideoPanel;
  eng::Ref<eng::Button> playBTN;
  eng::Ref<eng::Button> settingBTN;
  eng::Ref<eng::SceneObject> coinBar;
  eng::Ref<eng::Text> coinTxt;
  eng::Ref<eng::Button> addCoinsBTN;
  std::string privacyAndroidLink;
  std::string moreGameAndroidLink;
  std::string rateUsAndroidLink;

  static constexpr int kStartingCoins = 2500;
  static constexpr int kVideoCoins = 500;

  /// The first-run grant: "coin" set to 2500 while "MainMenuOnce" is 0 (a damaged flag counts as granted).
  void OnCreate() override;
  /// Banner, menu music and the three button bindings, at every activation.
  void OnEnable() override;
  /// The app-open offer.
  void OnStart() override;
  /// The coin text follows the stored balance.
  void OnPhysicsStep() override;

  /// An interstitial, then "GamePlay" 3 s later; a second press does nothing.
  void PlayFunc();
  void SettingFunc(bool _status);
  /// 500 coins at once, whatever the video does.
  void AddCoins();
  void PrivacyFunc();
  void MoreGamesFunc();
  void RateUsFunc();

 private:
  eng::Routine PlayRoutine();
  void OfferAppOpenAd();
  void HideBannerAd();
  void OpenLink(const std::string& link);
  bool playing = false;
};
