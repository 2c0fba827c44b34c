#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// The 32 named layers of the game. Built-in: 0 "Default", 1 "TransparentFX",
/// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game's own start at 8.
class Layers {
 public:
  static constexpr int kCount = 32;
  /// Layer index of a name, -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  /// Names a free or existing slot (scene set-up).
  static void SetName(int layer, std::string name);
  /// Bit mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kAll = 0xffffffffu;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  /// Default mask of ray casts: everything but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastMask = ~(1u << kIgnoreRaycast);
};

}  // namespace eng
