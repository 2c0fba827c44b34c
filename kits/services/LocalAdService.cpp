/*
 * Plays the part of an ad network with ads drawn in the game itself. Loads, and events such as
 * opened and closed, go through ServiceQueue instead of running inside the call, so a caller can
 * attach its handlers after asking. Load hands over a full-screen ad, which shows once through a
 * HouseAdPanel and stops game time while it is up. A banner or card builds its objects in its
 * constructor and starts inactive, waiting for a load to fill it. Queued ad events hold weak
 * pointers, so dropping the last shared_ptr ends an ad and silences the events still waiting.
 */
#include "kits/services/LocalAdService.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "kits/services/HouseAdPanel.h"
#include "engine/ui/Widgets.h"
#include "kits/services/HouseAdCreative.h"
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
  // A strong pointer here would keep a dropped ad alive, and on screen, until the queue got to it.
  // The lock below then holds the ad for the length of the call, even if a handler drops the last
  // outside reference.
  std::weak_ptr<T> weak = target;
  ServiceQueue::Current().After(0, [weak, fn] {
    if (auto t = weak.lock()) fn(*t);
  });
}

// Moves from Loaded through Showing to Shown and never back, so one object is good for one
// showing. It must be owned by a shared_ptr, because Show and Closed call shared_from_this.
class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  explicit HouseFullScreenAd(AdFormat format) : format(format) {}
  ~HouseFullScreenAd() override { TakeDown(); }

  AdFormat Format() const override { return format; }
  bool CanShowAd() const override { return state == State::Loaded; }
  std::string ResponseInfo() const override { return std::string("house ad, ") + AdFormatName(format); }

  void Show(std::function<void(const Reward&)> onReward) override {
    if (!CanShowAd()) {
      // An ad still on screen also gets the "already been shown" text, since Showing is neither
      // Loaded nor Destroyed.
      AdError error{1, state == State::Destroyed ? "The ad has been destroyed." : "The ad has already been shown."};
      Later(shared_from_this(), [error](HouseFullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
      return;
    }
    // Set before the panel opens, so that a second Show fails the CanShowAd check above.
    state = State::Showing;
    // The panel's callbacks reach the ad through this weak pointer. Were they to own it, an open
    // panel would keep the ad alive, and dropping the ad could no longer take it off the screen.
    std::weak_ptr<HouseFullScreenAd> weak = shared_from_this();
    panel = HouseAdPanel::Open(
        format, ServiceSettings::Current().rewardedSeconds,
        [weak] {
          if (auto ad = weak.lock()) ad->Closed();
        },
        [weak, onReward] {
          // The reward is given straight from the panel's callback, not through Later, and only
          // while the ad still exists. An empty onReward is allowed.
          if (weak.lock() && onReward) onReward({"coins", 1});
        },
        [weak] {
          if (auto ad = weak.lock()) ad->OnAdClicked.Invoke();
        });
    // The game pauses from the frame the ad opens in, so a pause the caller makes
    // right after its request (the pause menu's) is the one given back at the close.
    // An ad closed at once still reports its opening first: both wait in the same queue.
    Later(shared_from_this(), [](HouseFullScreenAd& ad) {
      // False when the ad was closed before this step ran: the time scale is then left alone, but
      // the three events below are still raised.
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
    // Must come before the state change: TakeDown acts only in Showing, so marking the ad
    // Destroyed first would leave the panel up and the game stopped.
    TakeDown();
    state = State::Destroyed;
  }

 private:
  enum class State { Loaded, Showing, Shown, Destroyed };

  void Closed() {
    // The panel is already closing when it calls this, so the reference is dropped first to keep
    // TakeDown from calling Close on it again.
    panel = {};
    TakeDown();
    state = State::Shown;
    Later(shared_from_this(), [](HouseFullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
  }

  // Leaves the screen and gives the time scale back.
  void TakeDown() {
    // Makes repeated calls harmless, such as the destructor's after a Destroy.
    if (state != State::Showing) return;
    if (auto* p = panel.Get()) p->Close();
    panel = {};
    // Only a pause this ad made is undone. A game running at 0.5 is saved as 0.5, held at 0 and
    // set back to 0.5; an ad closed before its queued opening step never set paused, so nothing is
    // restored.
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

// A view can be filled many times, shown and hidden in between. What the caller wants
// (wantVisible) is kept apart from what was loaded, so that Hide also works before the first fill
// arrives.
class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(AdSize size, AdPosition position) {
    namespace ui = eng::ui;
    // Only this exact size gets the card layout; any other size is drawn as a strip.
    const bool mrec = size == AdSize::MediumRectangle();
    eng::World& world = eng::World::Current();
    root = ui::CanvasRoot(world, mrec ? "HouseMrec" : "HouseBanner", kViewSortOrder);
    // Keeps the view through scene loads, so it stays until Destroy or the destructor removes it.
    world.KeepAcrossLoads(root.Get());
    const eng::Vec2 box{float(size.width), float(size.height)};
    eng::SceneObject* view = ui::UiObject(world, mrec ? "MrecAd" : "BannerAd", root.Get(), {0, 0}, box, Anchor(position));
    mrec ? BuildMrec(world, view, box) : BuildBanner(world, view, box);
    root->SetActive(false);
  }
  ~HouseBannerView() override { Destroy(); }

  void LoadAd(const AdRequest&) override {
    std::weak_ptr<HouseBannerView> weak = shared_from_this();
    // The delay is read when the load starts but adFill when it ends, so switching adFill off in
    // between makes a load already under way fail.
    ServiceQueue::Current().After(ServiceSettings::Current().adLoadSeconds, [weak] {
      auto view = weak.lock();
      if (!view || view->destroyed) return;
      if (!ServiceSettings::Current().adFill) {
        view->loaded = false;
        view->OnBannerAdLoadFailed.Invoke({LocalAdService::kNoFillCode, "No fill."});
        return;
      }
      view->loaded = true;
      // Each fill may earn again: two fills of a visible view report two impressions, while Show,
      // Hide and Show on one fill report one.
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
    // The root belongs to the world, so there is nothing to remove once no world is current.
    if (eng::World::HasCurrent()) eng::Destroy(root);
  }
  std::string ResponseInfo() const override { return loaded ? "house ad" : ""; }

 private:
  /// A strip: the creative's picture, its headline and the "Ad" label.
  static void BuildBanner(eng::World& world, eng::SceneObject* view, eng::Vec2 box) {
    namespace ui = eng::ui;
    // The creative is picked here, during construction; a later LoadAd fills the view again
    // without changing it.
    const HouseAdCreative c = HouseAdCreatives::Next();
    ui::AddSurface(view, ui::theme::kPanelSolid, 8, 0);
    auto* picture = ui::UiObject(world, "Picture", view, {4, 4}, {box.y - 8, box.y - 8});
    ui::AddSurface(picture, c.tint, 6, 0)->raycastTarget = false;
    Show(world, picture, c, box.y - 12);
    // In a 320 by 50 box the headline starts at 54 and is 226 wide, ending at 280. The 40 left
    // over hold the chip, 30 wide and 6 in from the right edge.
    ui::Label(world, view, "Label", c.headline, {box.y + 4, 0}, {box.x - box.y - 44, box.y},
              ui::theme::kCaptionSize + 1, eng::TextAlignment::MiddleLeft, ui::kLeftMiddle, eng::FontFace::SemiBold);
    AdChip(world, view, {-6, 0}, ui::kRightMiddle);
  }
  /// A card: the picture across the top, the headline and a call to action under it.
  static void BuildMrec(eng::World& world, eng::SceneObject* view, eng::Vec2 box) {
    namespace ui = eng::ui;
    const HouseAdCreative c = HouseAdCreatives::Next();
    ui::AddSurface(view, ui::theme::kPanelSolid, 10, 6);
    auto* picture = ui::UiObject(world, "Picture", view, {0, -8}, {box.x - 16, 130}, ui::kTopCentre);
    ui::AddSurface(picture, c.tint, 8, 0)->raycastTarget = false;
    Show(world, picture, c, 116);
    AdChip(world, picture, {6, -6}, ui::kTopLeft);
    // In a 250-high box the picture and its gap take 138 from the top and leave 112. The headline
    // reaches from 62 to 108 above the bottom, and the button from 10 to 52.
    ui::Label(world, view, "Label", c.headline, {12, 62}, {box.x - 24, 46}, ui::theme::kBodySize,
              eng::TextAlignment::MiddleLeft, ui::kBottomLeft, eng::FontFace::Bold);
    auto* action = ui::UiObject(world, "Action", view, {0, 10}, {box.x - 24, 42}, ui::kBottomCentre);
    ui::AddSurface(action, ui::theme::kPrimary, 8, 0);
    ui::AddText(ui::Stretched(world, "Text", action), c.action, ui::theme::kBodySize, ui::theme::kText,
                eng::TextAlignment::MiddleCenter, eng::FontFace::SemiBold);
  }
  static void Show(eng::World& world, eng::SceneObject* frame, const HouseAdCreative& c, float size) {
    namespace ui = eng::ui;
    if (c.picture) {
      auto* image = ui::AddImage(ui::UiObject(world, "Image", frame, {0, 0}, {size, size}, ui::kCentre),
                                 eng::Colors::White);
      image->sprite = c.picture;
      image->raycastTarget = false;
    } else {
      // An icon is drawn at four fifths of the picture's size: 92.8 where the card would show a
      // picture of 116.
      ui::Icon(world, frame, "Image", c.icon.c_str(), {0, 0}, size * 0.8f, ui::kCentre);
    }
  }
  static void AdChip(eng::World& world, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 anchor) {
    namespace ui = eng::ui;
    auto* chip = ui::UiObject(world, "AdLabel", parent, pos, {30, 18}, anchor);
    ui::AddSurface(chip, ui::theme::kGold, 4, 0)->raycastTarget = false;
    ui::AddText(ui::Stretched(world, "Text", chip), "Ad", 12, ui::theme::kPanelSolid,
                eng::TextAlignment::MiddleCenter, eng::FontFace::Bold);
  }
  static eng::Vec2 Anchor(AdPosition p) {
    // Fractions of the parent, with x from the left and y from the bottom, so {0.5, 1} is the
    // middle of the top edge.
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
    // Called both after a fill and from Show, so whichever comes last makes the report. A view
    // filled while hidden reports nothing until it is shown.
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
    // The service keeps no reference of its own: the receiver must store the pointer, or the ad
    // ends with the callback.
    onLoaded(std::make_shared<HouseFullScreenAd>(format), std::nullopt);
  });
}

std::shared_ptr<BannerView> LocalAdService::CreateBannerView(const std::string&, AdSize size, AdPosition position) {
  return std::make_shared<HouseBannerView>(size, position);
}

}  // namespace kit
