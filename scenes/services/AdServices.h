#pragma once

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace scenes {

/// Makes the persistent ad side once per process, kept across scene loads: the
/// analytics manager first (the others read its switches when they are made), then
/// the ad wrapper with the services' settings applied, the facade, and the pacing
/// manager with its "SHOWING AD" overlay. A second call finds them and does nothing.
void MakeAdServices(eng::World& world);
/// The ad parts each scene that asks for ads carries: AdsFunction, RewardedNotify with
/// its two notices, and the connectivity watchdog with its no-internet panel.
void AddAdSceneParts(eng::World& world);
/// The medium-rectangle ad shows while the panel is active.
void ShowMrecWhileActive(eng::SceneObject* panel);
/// Starts the analytics and remote-configuration boot, once per process.
void StartServicesBootOnce();

}  // namespace scenes
