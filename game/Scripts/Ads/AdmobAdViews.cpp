/*
 * Implements the banner and the MREC with one set of methods, driven by a ViewFormat that points
 * at the manager's own fields for each kind. A view is created by its first load, keeps its
 * listeners for life and is reused by later loads until DestroyView drops it. The loaded flag is
 * set and cleared by the view's load callbacks, and LoadView reads it to avoid asking again for an
 * ad it already has.
 */
#include "engine/core/Log.h"
#include "game/Scripts/Ads/AdReports.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"
#include "game/Scripts/Ads/Guarded.h"
#include "kits/services/Services.h"

using Manager = AdmobAdsManager;

/// What differs between the banner and the MREC view.
struct AdmobAdsManager::ViewFormat {
  const char* Words;  ///< at the start of a message: "Banner", "MREC"
  const char* words;  ///< inside a message: "banner", "MREC"
  // Pointers to members: this->*v.view is the manager's _bannerView or _mrecView, depending on the
  // format passed.
  std::string Manager::*unitId;
  std::shared_ptr<kit::BannerView> Manager::*view;
  kit::AdPosition Manager::*position;
  bool Manager::*loaded;
  kit::AdSize size;
  const char* paidEvent;
};

namespace {

// These descriptors have static lifetime, so the listeners below can keep a plain pointer to one
// however late they run.
const Manager::ViewFormat kBanner{"Banner", "banner", &Manager::_bannerAdUnitId, &Manager::_bannerView,
                                  &Manager::_bannerAdPosition, &Manager::_isBannerAdLoaded,
                                  kit::AdSize::Banner(), "banner_impression"};
const Manager::ViewFormat kMrec{"MREC", "MREC", &Manager::_mrecAdUnitId, &Manager::_mrecView,
                                &Manager::_mrecAdPosition, &Manager::_isMrecAdLoaded,
                                kit::AdSize::MediumRectangle(), "mrec_impression"};

std::string Words(const Manager::ViewFormat& v, const char* rest) { return std::string(v.Words) + rest; }

}  // namespace

void AdmobAdsManager::LoadBannerAd() { LoadView(kBanner); }
void AdmobAdsManager::ShowBannerAd() { ShowView(kBanner); }
void AdmobAdsManager::HideBannerAd() { HideView(kBanner); }
void AdmobAdsManager::DestroyBannerAd() { DestroyView(kBanner); }
void AdmobAdsManager::LoadMrecAd() { LoadView(kMrec); }
void AdmobAdsManager::ShowMrecAd() { ShowView(kMrec); }
void AdmobAdsManager::HideMrecAd() { HideView(kMrec); }
void AdmobAdsManager::DestroyMrecAd() { DestroyView(kMrec); }

void AdmobAdsManager::LoadView(const ViewFormat& v) {
  // Without consent no view is created, which also holds when ShowView leads here.
  if (!CanRequestAds()) return;
  std::shared_ptr<kit::BannerView>& view = this->*v.view;
  // Listeners are added only along with a new view; adding them on each load would make one event
  // run them several times.
  if (!view) {
    eng::Log::Info(std::string("Creating ") + v.words + " view.");
    view = kit::Services::Ads().CreateBannerView(this->*v.unitId, v.size, this->*v.position);
    const ViewFormat* p = &v;
    view->OnBannerAdLoaded.AddListener(Guarded(this, [p](Manager& m) {
      // The view is looked up again because DestroyView may have cleared it by the time this runs.
      const auto& current = m.*(p->view);
      eng::Log::Info(Words(*p, " ad loaded with response: ") + (current ? current->ResponseInfo() : ""));
      m.*(p->loaded) = true;
    }));
    view->OnBannerAdLoadFailed.AddListener(Guarded(this, [p](Manager& m, kit::AdError e) {
      eng::Log::Error(Words(*p, " ad failed to load with error: ") + e.ToString());
      // No retry is scheduled for views; with the flag false, the next LoadView call requests an
      // ad on the same view.
      m.*(p->loaded) = false;
    }));
    view->OnAdPaid.AddListener(Guarded(this, [p](Manager&, kit::AdValue value) {
      eng::Log::Info(Words(*p, " ad paid ") + std::to_string(value.value) + " " + value.currencyCode + ".");
      AdReports::Paid(p->paidEvent);
    }));
    view->OnAdImpressionRecorded.AddListener(
        Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad recorded an impression.")); }));
    view->OnAdClicked.AddListener(Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad was clicked.")); }));
    view->OnAdFullScreenContentOpened.AddListener(
        Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad full screen content opened.")); }));
    view->OnAdFullScreenContentClosed.AddListener(
        Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad full screen content closed.")); }));
  } else if (this->*v.loaded) {
    eng::Log::Info(Words(v, " ad is already loaded."));
    return;
  }
  eng::Log::Info(std::string("Loading ") + v.words + " ad.");
  view->LoadAd(CreateAdRequest());
}

void AdmobAdsManager::ShowView(const ViewFormat& v) {
  const auto& view = this->*v.view;
  if (!view) {
    // With no view yet, this call starts a load and leaves it at that; Show is called just for a
    // view that already exists.
    LoadView(v);
    return;
  }
  eng::Log::Info(std::string("Showing ") + v.words + " ad.");
  view->Show();
}

// Hiding keeps the view and its loaded flag, so a later ShowView needs no new load.
void AdmobAdsManager::HideView(const ViewFormat& v) {
  const auto& view = this->*v.view;
  if (!view) return;
  eng::Log::Info(std::string("Hiding ") + v.words + " ad.");
  view->Hide();
}

void AdmobAdsManager::DestroyView(const ViewFormat& v) {
  auto& view = this->*v.view;
  if (!view) return;
  eng::Log::Info(std::string("Destroying ") + v.words + " ad.");
  view->Destroy();
  view = nullptr;
  // Cleared together with the view, so the flag does not report an ad that is gone; the next load
  // builds a new view with its own listeners.
  this->*v.loaded = false;
}
