#pragma once
#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace eng {
class World;
struct Scene;
}  // namespace eng

namespace scenes {

/// A test scene for smoke runs of the engine and the renderer: a camera tagged
/// "MainCamera", a sun with shadows, a ground plane, a lit cube, a line, a
/// sprite and a few widgets. Tests look for the cube where these say. The button
/// "Button" counts its clicks in its "Label": "Press", then "Pressed 1", "Pressed 2", ...
inline constexpr const char* kSandboxScene = "Sandbox";
inline constexpr eng::Vec3 kSandboxCameraPosition{0, 2.5f, -4};
inline constexpr eng::Vec3 kSandboxCubePosition{0, 0.5f, 3};
inline constexpr eng::Color kSandboxCubeColor{0.85f, 0.2f, 0.15f};
/// The widget panel, in canvas units (pixels on a 1280 x 720 screen) from the bottom left.
inline constexpr eng::Vec2 kSandboxPanelPosition{20, 560};
inline constexpr eng::Vec2 kSandboxPanelSize{360, 140};
inline constexpr eng::Color kSandboxPanelColor{0.15f, 0.2f, 0.45f};
void BuildSandbox(eng::World& world, eng::Scene& scene);

}  // namespace scenes
