#include "kits/services/HouseAdPanel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "kits/services/HouseAdWidgets.h"

namespace kit {

namespace {

constexpr int kFullScreenSortOrder = 1000;

const char* Title(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "Welcome back to Fade Street";
    case AdFormat::Rewarded:
    case AdFormat::RewardedInterstitial: return "Watch to the end for your reward";
    default: return "Fade Street: the best cuts in town";
  }
}

std::string CountdownText(double seconds) {
  return "Reward in " + std::to_string(int(std::ceil(seconds)));
}

}  // namespace

HouseAdPanel* HouseAdPanel::Open(AdFormat format, double watchSeconds, std::function<void()> onClose,
                                 std::function<void()> onWatched) {
  eng::SceneObject* root = house::Overlay("HouseAd", kFullScreenSortOrder);
  eng::SceneObject* back = house::Backdrop("HouseAdBackground", root, {0.08f, 0.1f, 0.16f, 0.97f});
  house::Label(house::Box("HouseAdTitle", back, {0, 60}, {1000, 80}, {0.5f, 0.5f}), Title(format), 40);
  auto* panel = root->AddComponent<HouseAdPanel>();
  panel->onClose = std::move(onClose);
  bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  if (rewarded) {
    panel->onWatched = std::move(onWatched);
    panel->remaining = watchSeconds;
    panel->counting = true;
    panel->countdown =
        house::Label(house::Box("HouseAdCountdown", back, {0, -40}, {600, 50}, {0.5f, 0.5f}),
                     CountdownText(watchSeconds), 30);
  }
  eng::Ref<HouseAdPanel> self(panel);
  house::PushButton("HouseAdClose", back, {-20, -20}, {70, 70}, {1, 1}, {0.75f, 0.2f, 0.2f, 1}, "X", [self] {
    if (auto* p = self.Get()) {
      auto close = p->onClose;
      p->Close();
      if (close) close();
    }
  });
  return panel;
}

void HouseAdPanel::Close() { eng::Destroy(gameObject()); }

void HouseAdPanel::OnFrame() {
  if (!counting) return;
  // Real time: the panel holds the time scale at 0 while it is up.
  remaining -= eng::Time::UnscaledDeltaTime();
  if (auto* t = countdown.Get()) t->text = remaining > 0 ? CountdownText(remaining) : "Reward earned";
  if (remaining > 0) return;
  counting = false;
  if (onWatched) onWatched();
}

}  // namespace kit
