#include "kits/services/LocalAdService.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "kits/services/HouseAdPanel.h"
#include "kits/services/HouseAdWidgets.h"
#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

namespace {

constexpr int kViewSortOrder = 900;
// What one house ad "earns", in micros: house ads pay the game nothing real.
constexpr int64_t kHouseAdValueMicros = 1000;
const char* const kHouseCurrency = "USD";

// Raises an ad event in a later frame, unless the ad has gone by then.
template <class T, class F>
void Later(const std::shared_ptr<T>& target, F fn) {
  std::weak_ptr<T> weak = target;
  ServiceQueue::Current().After(0, [weak, fn] {
    if (auto t = weak.lock()) fn(*t);
  });
}

class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  explicit HouseFullScreenAd(AdFormat format) : format(format) {}
  ~HouseFullScreenAd() override { TakeDown(); }

  AdFormat Format() const override { return format; }
  bool CanShowAd() const override { return state == State::Loaded; }
  std::string ResponseInfo() const override { return std::string("house ad, ") + AdFormatName(format); }

  void Show(std::function<void(const Reward&)> onReward) override {
    if (!CanShowAd()) {
      AdError error{1, state == State::Destroyed ? "The ad has been destroyed." : "The ad has already been shown."};
      Later(shared_from_this(), [error](HouseFullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
      return;
    }
    state = State::Showing;
    std::weak_ptr<HouseFullScreenAd> weak = shared_from_this();
    panel = HouseAdPanel::Open(
        format, ServiceSettings::Current().rewardedSeconds,
        [weak] {
          if (auto ad = weak.lock()) ad->Closed();
        },
        [weak, onReward] {
          if (weak.lock() && onReward) onReward({"coins", 1});
        });
    // The game pauses from the frame the ad opens in, so a pause the caller makes
    // right after its request (the pause menu's) is the one given back at the close.
    // An ad closed at once still reports its opening first: both wait in the same queue.
    Later(shared_from_this(), [](HouseFullScreenAd& ad) {
      if (ad.state == State::Showing) {
        ad.savedTimeScale = eng::Time::TimeScale();
        ad.paused = true;
        eng::Time::SetTimeScale(0);
      }
      ad.OnAdFullScreenContentOpened.Invoke();
      ad.OnAdImpressionRecorded.Invoke();
      ad.OnAdPaid.Invoke({kHouseAdValueMicros, kHouseCurrency});
    });
  }

  void Destroy() override {
    TakeDown();
    state = State::Destroyed;
  }

 private:
  enum class State { Loaded, Showing, Shown, Destroyed };

  void Closed() {
    panel = {};
    TakeDown();
    state = State::Shown;
    Later(shared_from_this(), [](HouseFullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
  }

  // Leaves the screen and gives the time scale back.
  void TakeDown() {
    if (state != State::Showing) return;
    if (auto* p = panel.Get()) p->Close();
    panel = {};
    if (paused && eng::World::HasCurrent()) eng::Time::SetTimeScale(savedTimeScale);
    paused = false;
    state = State::Shown;
  }

  AdFormat format;
  State state = State::Loaded;
  float savedTimeScale = 1;
  bool paused = false;
  eng::Ref<HouseAdPanel> panel;
};

class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(AdSize size, AdPosition position) {
    bool mrec = size == AdSize::MediumRectangle();
    root = house::Overlay(mrec ? "HouseMrec" : "HouseBanner", kViewSortOrder);
    eng::SceneObject* box = house::Box(mrec ? "MrecAd" : "BannerAd", root.Get(), {0, 0},
                                       {float(size.width), float(size.height)}, Anchor(position));
    box->AddComponent<eng::Image>()->color = {0.95f, 0.8f, 0.25f, 1};
    eng::SceneObject* text = house::Box("Label", box, {0, 0}, {0, 0}, {0, 0});
    text->GetComponent<eng::UiRect>()->Stretch();
    house::Label(text, "Fade Street barber shop", mrec ? 24 : 16)->color = {0.1f, 0.1f, 0.1f, 1};
    root->SetActive(false);
  }
  ~HouseBannerView() override { Destroy(); }

  void LoadAd(const AdRequest&) override {
    std::weak_ptr<HouseBannerView> weak = shared_from_this();
    ServiceQueue::Current().After(ServiceSettings::Current().adLoadSeconds, [weak] {
      auto view = weak.lock();
      if (!view || view->destroyed) return;
      if (!ServiceSettings::Current().adFill) {
        view->loaded = false;
        view->OnBannerAdLoadFailed.Invoke({LocalAdService::kNoFillCode, "No fill."});
        return;
      }
      view->loaded = true;
      view->impressed = false;
      if (auto* r = view->root.Get()) r->SetActive(view->wantVisible);
      view->OnBannerAdLoaded.Invoke();
      view->ReportImpression();
    });
  }
  void Show() override {
    if (destroyed) return;
    wantVisible = true;
    if (auto* r = root.Get()) r->SetActive(true);
    ReportImpression();
  }
  void Hide() override {
    wantVisible = false;
    if (auto* r = root.Get()) r->SetActive(false);
  }
  void Destroy() override {
    if (destroyed) return;
    destroyed = true;
    if (eng::World::HasCurrent()) eng::Destroy(root);
  }
  std::string ResponseInfo() const override { return loaded ? "house ad" : ""; }

 private:
  static eng::Vec2 Anchor(AdPosition p) {
    switch (p) {
      case AdPosition::Top: return {0.5f, 1};
      case AdPosition::Bottom: return {0.5f, 0};
      case AdPosition::TopLeft: return {0, 1};
      case AdPosition::TopRight: return {1, 1};
      case AdPosition::BottomLeft: return {0, 0};
      case AdPosition::BottomRight: return {1, 0};
      case AdPosition::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 1};
  }
  // One impression and one payment per filled load, once the view is on screen.
  void ReportImpression() {
    auto* r = root.Get();
    if (!loaded || impressed || !r || !r->activeSelf()) return;
    impressed = true;
    Later(shared_from_this(), [](HouseBannerView& v) {
      v.OnAdImpressionRecorded.Invoke();
      v.OnAdPaid.Invoke({kHouseAdValueMicros, kHouseCurrency});
    });
  }

  eng::Ref<eng::SceneObject> root;
  bool loaded = false, impressed = false, destroyed = false;
  bool wantVisible = true;  // like the real service's views: on screen once filled, until hidden
};

}  // namespace

// House ads serve every device alike: test devices change nothing.
void LocalAdService::SetRequestConfiguration(const RequestConfiguration&) {}

void LocalAdService::Initialize(InitCallback onDone) {
  ServiceQueue::Current().After(0, [onDone] {
    onDone(InitializationStatus{{{"HouseAds", AdapterState::Ready}}});
  });
}

void LocalAdService::OpenAdInspector(ErrorCallback onClosed) {
  // House ads have nothing to inspect: the inspector closes at once.
  ServiceQueue::Current().After(0, [onClosed] { onClosed(std::nullopt); });
}

void LocalAdService::Load(AdFormat format, const std::string&, const AdRequest&, LoadCallback onLoaded) {
  ServiceQueue::Current().After(ServiceSettings::Current().adLoadSeconds, [format, onLoaded] {
    if (!ServiceSettings::Current().adFill) {
      onLoaded(nullptr, AdError{kNoFillCode, "No fill."});
      return;
    }
    onLoaded(std::make_shared<HouseFullScreenAd>(format), std::nullopt);
  });
}

std::shared_ptr<BannerView> LocalAdService::CreateBannerView(const std::string&, AdSize size, AdPosition position) {
  return std::make_shared<HouseBannerView>(size, position);
}

}  // namespace kit
