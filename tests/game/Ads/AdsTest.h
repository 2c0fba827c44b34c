#pragma once
#include "game/Scripts/Ads/AdCounterManager.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/DataConstants.h"
#include "tests/game/Ads/FakeServices.h"
#include "tests/support/GameTest.h"

namespace test {

/// A world with fake services and, on request, the persistent ad managers.
class AdsTest : public GameTest {
 protected:
  void TearDown() override {
    DataConstants::skipNextAppOpenAd = false;
    DataConstants::isAppOpenDisplayed = false;
    GameTest::TearDown();
  }
  AnalyticsManager* MakeAnalytics() {
    return world->CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  }
  AdmobAdsManager* MakeWrapper() { return world->CreateObject("AdmobAdsManager")->AddComponent<AdmobAdsManager>(); }
  AdsManager* MakeFacade(AdmobAdsManager* wrapper) {
    auto* facade = world->CreateObject("AdsManager")->AddComponent<AdsManager>();
    facade->admobManager = wrapper;
    return facade;
  }
  AdCounterManager* MakePacing() {
    return world->CreateObject("AdCounterManager")->AddComponent<AdCounterManager>();
  }
  /// A wrapper past consent and initialisation, with its five loads in flight.
  AdmobAdsManager* InitialisedWrapper() {
    auto* wrapper = MakeWrapper();
    wrapper->Initialize();
    services.FlushAll();
    return wrapper;
  }
  /// A new world for the next case of a table (the singletons of the old one are gone).
  void NewWorld() {
    world.reset();
    world = std::make_unique<eng::World>(Settings());
    eng::InstallEngineSystems(*world);
  }
  static bool Logged(const std::string& text) { return TestLog::Has(eng::LogLevel::Info, text); }

  fakes::Installed services;
};

}  // namespace test
