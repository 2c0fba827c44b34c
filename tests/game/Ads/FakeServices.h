/*
 * Replaces the ad, consent, analytics and remote config services with fakes whose answers a test
 * times and chooses. Asynchronous calls other than ad loads put their callback into the Pending
 * queue of their fake, and it runs when the test flushes that queue. Ad loads wait in a list
 * instead, until Fill or Fail answers the oldest one of a format. Result fields such as initStatus
 * or fetchError are read when the callback runs, so a test can still change them between the call
 * and the flush. Installed owns one fake of each kind and registers all four with the global
 * services.
 */
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kits/services/Services.h"

namespace fakes {

/// Results wait in a queue until the test delivers them, as a service's callbacks
/// come in a later frame.
class Pending {
 public:
  void Add(std::function<void()> fn) { queue.push_back(std::move(fn)); }
  /// Runs everything queued, including what the results queue meanwhile.
  void Flush() {
    while (!queue.empty()) {
      // The entry leaves the queue before it runs, because it may add entries or flush again; a
      // nested Flush would otherwise run the same entry twice. A callback that queues itself anew
      // on each run would keep this loop from ending.
      auto fn = std::move(queue.front());
      queue.pop_front();
      fn();
    }
  }
  size_t Size() const { return queue.size(); }

 private:
  std::deque<std::function<void()>> queue;
};

class FullScreenAd final : public kit::FullScreenAd {
 public:
  explicit FullScreenAd(kit::AdFormat format) : format(format) {}
  kit::AdFormat Format() const override { return format; }
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void(const kit::Reward&)> onReward) override {
    ++shows;
    // An ad is good for one showing: CanShowAd is false from here on unless a test sets canShow
    // again.
    canShow = false;
    reward = std::move(onReward);
  }
  void Destroy() override { destroyed = true; }
  std::string ResponseInfo() const override { return "fake"; }
  void Earn() {
    // Pays through the callback kept by Show, so before the first Show this does nothing. Each
    // further call pays another coin.
    if (reward) reward({"coins", 1});
  }

  kit::AdFormat format;
  bool canShow = true, destroyed = false;
  int shows = 0;
  std::function<void(const kit::Reward&)> reward;
};

class BannerView final : public kit::BannerView {
 public:
  void LoadAd(const kit::AdRequest&) override { ++loads; }
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
  void Destroy() override { destroyed = true; }
  std::string ResponseInfo() const override { return "fake view"; }
  int loads = 0, shows = 0, hides = 0;
  bool destroyed = false;
};

class AdService final : public kit::AdService {
 public:
  struct LoadRequest {
    kit::AdFormat format;
    std::string unitId;
    LoadCallback callback;
  };
  void SetRequestConfiguration(const kit::RequestConfiguration& c) override { configuration = c; }
  void Initialize(InitCallback onDone) override {
    // The callback holds a raw this, but its queue is a member of the same object, so unanswered
    // callbacks go when the fake is destroyed.
    pending.Add([this, onDone] { onDone(initStatus); });
  }
  void OpenAdInspector(ErrorCallback onClosed) override {
    pending.Add([this, onClosed] { onClosed(inspectorError); });
  }
  void Load(kit::AdFormat format, const std::string& unitId, const kit::AdRequest&, LoadCallback cb) override {
    // Appended in call order, which is what makes the first match in Answer the oldest load.
    loads.push_back({format, unitId, std::move(cb)});
  }
  std::shared_ptr<kit::BannerView> CreateBannerView(const std::string& unitId, kit::AdSize size,
                                                    kit::AdPosition) override {
    views.push_back(std::make_shared<BannerView>());
    viewUnits.push_back(unitId);
    viewSizes.push_back(size);
    return views.back();
  }
  /// Answers the oldest load of the format with an ad (returned) or an error.
  std::shared_ptr<FullScreenAd> Fill(kit::AdFormat format) {
    // The same object goes to the loader and back to the test, which can then watch shows and
    // destroyed or call Earn.
    auto ad = std::make_shared<FullScreenAd>(format);
    Answer(format, ad, std::nullopt);
    return ad;
  }
  void Fail(kit::AdFormat format, int code) { Answer(format, nullptr, kit::AdError{code, "No fill."}); }
  void Answer(kit::AdFormat format, std::shared_ptr<kit::FullScreenAd> ad, std::optional<kit::AdError> error) {
    for (auto it = loads.begin(); it != loads.end(); ++it) {
      if (it->format != format) continue;
      // The callback is moved out and its entry erased before the call, since a callback may start
      // the next load at once; that push_back would invalidate the iterator. With loads of formats
      // A, B, A, answering A leaves B, A plus whatever the callback adds.
      auto cb = std::move(it->callback);
      loads.erase(it);
      cb(std::move(ad), std::move(error));
      return;
    }
    // Answering a load that was not requested fails the test here, so a missing request cannot
    // pass unnoticed.
    ADD_FAILURE() << "no load in flight for " << kit::AdFormatName(format);
  }
  // Counts loads still waiting; an answered one has already left the list.
  int LoadsOf(kit::AdFormat format) const {
    int n = 0;
    for (auto& l : loads) n += l.format == format;
    return n;
  }

  Pending pending;
  std::optional<kit::InitializationStatus> initStatus = kit::InitializationStatus{{{"fake", kit::AdapterState::Ready}}};
  std::optional<kit::AdError> inspectorError;
  kit::RequestConfiguration configuration;
  std::vector<LoadRequest> loads;
  // The three view lists grow together: index i in each belongs to the same CreateBannerView call.
  std::vector<std::shared_ptr<BannerView>> views;
  std::vector<std::string> viewUnits;
  std::vector<kit::AdSize> viewSizes;
};

class ConsentService final : public kit::ConsentService {
 public:
  void Update(const kit::ConsentRequestParameters& p, Callback onDone) override {
    parameters = p;
    pending.Add([this, onDone] { onDone(updateError); });
  }
  bool CanRequestAds() const override { return canRequestAds; }
  void LoadAndShowConsentFormIfRequired(Callback onDone) override {
    ++forms;
    pending.Add([this, onDone] {
      // The user's answer takes effect on delivery and before onDone, so the callback already sees
      // the new CanRequestAds. With canRequestAds false, answerAccepts true and no formError it
      // turns true; with a formError it stays false.
      if (!formError) canRequestAds = answerAccepts;
      onDone(formError);
    });
  }

  Pending pending;
  kit::ConsentRequestParameters parameters;
  std::optional<kit::FormError> updateError, formError;
  bool canRequestAds = true;
  bool answerAccepts = true;
  int forms = 0;
};

class AnalyticsService final : public kit::AnalyticsService {
 public:
  void CheckDependencies(std::function<void(kit::DependencyResult)> onDone) override {
    pending.Add([this, onDone] { onDone(result); });
  }
  // Keeps the names in call order and drops the parameters.
  void LogEvent(const std::string& name, const kit::EventParameters&) override { events.push_back(name); }

  Pending pending;
  kit::DependencyResult result{kit::DependencyStatus::Available, {}};
  std::vector<std::string> events;
};

class RemoteConfigService final : public kit::RemoteConfigService {
 public:
  void SetDefaults(const std::map<std::string, std::string>& d, Done onDone) override {
    defaults = d;
    pending.Add([this, onDone] { onDone(defaultsError); });
  }
  void Fetch(double age, Done onDone) override {
    fetchAge = age;
    pending.Add([this, onDone] { onDone(fetchError); });
  }
  void Activate(std::function<void(std::optional<std::string>, bool)> onDone) override {
    pending.Add([this, onDone] { onDone(activateError, activated); });
  }
  std::string GetValue(const std::string& key) const override {
    // A set value answers for every key; without one the default of the key is used, and an
    // unknown key gives an empty string.
    if (value) return *value;
    auto it = defaults.find(key);
    return it == defaults.end() ? "" : it->second;
  }

  Pending pending;
  std::map<std::string, std::string> defaults;
  std::optional<std::string> defaultsError, fetchError, activateError, value;
  bool activated = true;
  // Negative until the first Fetch, so a test can tell that none has happened.
  double fetchAge = -1;
};

/// Every service replaced by a fake for the life of the object.
struct Installed {
  std::shared_ptr<AdService> ads = std::make_shared<AdService>();
  std::shared_ptr<ConsentService> consent = std::make_shared<ConsentService>();
  std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
  std::shared_ptr<RemoteConfigService> remote = std::make_shared<RemoteConfigService>();
  Installed() { Install(); }
  /// New fakes in place of the old ones.
  void Renew() {
    // Callbacks still queued in the old fakes are no longer reached by FlushAll, and counters and
    // settings start afresh. Pointers a test took from the old fakes do not follow.
    ads = std::make_shared<AdService>();
    consent = std::make_shared<ConsentService>();
    analytics = std::make_shared<AnalyticsService>();
    remote = std::make_shared<RemoteConfigService>();
    Install();
  }
  void Install() {
    kit::Services::SetAds(ads);
    kit::Services::SetConsent(consent);
    kit::Services::SetAnalytics(analytics);
    kit::Services::SetRemoteConfig(remote);
  }
  ~Installed() { kit::Services::Reset(); }
  void FlushAll() {
    // One round is not enough, because a result may queue work in a service flushed earlier: a
    // consent update started by a remote config result is delivered in the next round. Chains that
    // step back more often than the rounds allow stay pending, and ad loads are not touched at
    // all.
    for (int i = 0; i < 4; ++i) {
      consent->pending.Flush();
      ads->pending.Flush();
      analytics->pending.Flush();
      remote->pending.Flush();
    }
  }
};

}  // namespace fakes
