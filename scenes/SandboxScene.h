#pragma once

namespace eng {
class World;
struct Scene;
}  // namespace eng

namespace scenes {

/// A small scene for smoke runs of the engine: a few objects and nothing else.
inline constexpr const char* kSandboxScene = "Sandbox";
void BuildSandbox(eng::World& world, eng::Scene& scene);

}  // namespace scenes
