#include "game/Scripts/Ads/ConnectivityChecker.h"

#include <optional>

#include "game/Scripts/Ads/AnalyticsManager.h"
#include "kits/services/ConnectivityCheck.h"
#include "kits/services/OnlineState.h"

void ConnectivityChecker::OnStart() {
  const auto* switches = AnalyticsManager::Switches();
  if (switches && switches->isInternetPanel) StartRoutine(CheckInternetConnection());
}

// A routine stops when its object goes inactive (not when only the component is
// disabled): the request in flight goes with it.
void ConnectivityChecker::OnDisable() {
  if (!gameObject()->activeInHierarchy()) request.reset();
}

eng::Routine ConnectivityChecker::CheckInternetConnection() {
  static const eng::WaitForRealSeconds pause{3.0f};
  constexpr float kTimeoutSeconds = 5;
  kit::OnlineState online("ConnectivityChecker::CheckInternetConnection");
  for (;;) {
    co_await pause;
    auto result = std::make_shared<std::optional<kit::HttpResult>>();
    request = std::make_shared<kit::ConnectivityCheck>();
    request->Get(kTimeoutSeconds, [result](const kit::HttpResult& r) { *result = r; });
    // A named wait: a temporary with a destructor inside co_await is miscompiled by GCC 12.
    const eng::WaitUntil answered{[result] { return result->has_value(); }};
    co_await answered;
    const kit::HttpResult& r = **result;
    // No answer, or an HTTP error status: offline. Any other answer counts as online.
    haveInternet = online.Update(r);
    if (auto* panel = InternetPanel.Get()) panel->SetActive(!haveInternet);
    request.reset();
  }
}
