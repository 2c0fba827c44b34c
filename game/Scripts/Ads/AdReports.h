#pragma once
#include <string>

/// What the ad wrapper tells the rest of the game when an ad reports.
namespace AdReports {

/// Restarts the timed-interstitial countdown; skipped when there is no pacing manager.
void AdEnded();
/// Sends the paid event; skipped (silently) without an initialised analytics manager.
void Paid(const std::string& eventName);

}  // namespace AdReports
