#include "game/frontend/Splash.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "kits/services/ConnectivityCheck.h"
#include "kits/services/OnlineState.h"

namespace {
constexpr std::string_view kWhere = "Splash";
}  // namespace

void Splash::OnStart() { StartRoutine(CheckConnection()); }

eng::Routine Splash::CheckConnection() {
  Vesk::ShowRef(*this, InternetPanel, true, kWhere, "InternetPanel");
  kit::OnlineState online("Splash::CheckConnection");
  for (;;) {
    // Owned by the routine's frame: stopping the routine releases a request in flight.
    auto result = std::make_shared<std::optional<kit::HttpResult>>();
    kit::ConnectivityCheck check(TestUrl);
    check.Head(kRequestTimeout, [result](const kit::HttpResult& r) { *result = r; });
    // A named wait: a temporary with a destructor inside co_await is miscompiled by GCC 12.
    const eng::WaitUntil answered{[result] { return result->has_value(); }};
    co_await answered;
    if (online.Update(**result)) break;
    co_await eng::WaitForSeconds{kRetryDelay};
  }
  Vesk::ShowRef(*this, InternetPanel, false, kWhere, "InternetPanel");
  StartAnalyticsBoot();
  LoadMenu();
}

void Splash::StartAnalyticsBoot() {
  if (auto* analytics =
          Vesk::NeedRef(*this, AnalyticsManager::Instance, "Splash::StartAnalyticsBoot", "AnalyticsManager.Instance")) {
    // The gameplay scene may have started it already when it was the first scene.
    if (!analytics->BootStarted()) analytics->BootStart();
  }
}

void Splash::LoadMenu() { StartRoutine(LoadMainMenuAsync(Vesk::Data::SceneMainMenu)); }

eng::Routine Splash::LoadMainMenuAsync(std::string sName) {
  Vesk::ShowRef(*this, loadingScreen, true, kWhere, "loadingScreen");
  co_await eng::NextPhysicsStep{};

  const float duration = initialFakeLoadingDuration;
  // A duration that is not a positive number has nothing to divide by: the screen starts full.
  const bool timed = std::isfinite(duration) && duration > 0;
  if (!timed) {
    eng::Log::Warning("Splash::LoadMainMenuAsync: loading duration " + eng::FormatNumber(duration) +
                      " is not a positive number, the loading screen goes straight to its end");
  }
  float t = 0;
  size_t i = 0;
  std::shared_ptr<eng::AsyncLoad> load = eng::World::Current().LoadSceneAsync(sName);
  // An unknown scene is logged by the load; the splash stays as it is.
  if (!load) co_return;
  load->allowSceneActivation = false;
  const size_t count = fakeLoadingMessages.size();
  if (count > 0) ShowMessage(fakeLoadingMessages[0]);

  while ((timed && t < duration) || load->progress < 0.9f) {
    t += eng::Time::DeltaTime();
    const float p = timed ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
    ShowProgress(p);
    // One message per pass at most, so a long frame does not skip any.
    if (i + 1 < count && p >= float(i + 1) / float(count)) ShowMessage(fakeLoadingMessages[++i]);
    co_await eng::NextFrame{};
  }

  ShowProgress(1);
  ShowMessage("Ready!");
  co_await eng::WaitForSeconds{0.5f};
  load->allowSceneActivation = true;
}

void Splash::ShowProgress(float p) {
  if (auto* slider = Vesk::NeedRef(*this, loadingSlider, kWhere, "loadingSlider")) slider->SetValue(p);
  // Truncated, so "100%" only shows once the time is fully up.
  if (auto* text = Vesk::NeedRef(*this, loadingProgressText, kWhere, "loadingProgressText")) text->text = std::to_string(int(p * 100)) + "%";
}

void Splash::ShowMessage(const std::string& message) {
  if (auto* text = Vesk::NeedRef(*this, loadingMessageText, kWhere, "loadingMessageText")) text->text = message;
}
