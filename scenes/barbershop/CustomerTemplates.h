#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/Ai_System/SampleAi.h"
#include "scenes/barbershop/HairRegion.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

// The shop's customers: dormant templates that the spawner clones.
namespace scenes::barbershop {

/// How one kind of hair is made.
struct HairStyle {
  HairType kind = HairType::None;
  HairRegion region;
  int pieces = 0;          ///< at least this many cuttable pieces
  eng::Vec3 pieceSize{0};  ///< a tuft: width, height off the skin, depth
  /// Skinned pieces baked by SkinnedToMeshRenderer; otherwise static pieces made cuttable by ApplyCollideraAndScript.
  bool skinned = false;
};

/// One customer template: colours and the three kinds of hair in HairType order.
struct CustomerLook {
  std::string name;
  eng::Color skin, shirt, trousers, shoes, bag, hairColor;
  std::array<HairStyle, 3> hair;
};

/// The looks of the templates, at least four.
const std::vector<CustomerLook>& CustomerLooks();

/// Seated, the middle of the head is this far above the seat point and this far behind it.
inline constexpr float kSeatedHeadHeight = 1.3f;
inline constexpr float kSeatedHeadBack = 0.02f;

/// One template per look under holder (an inactive object, so they stay dormant).
std::vector<SampleAi*> BuildCustomers(eng::World& world, eng::SceneObject* holder);

}  // namespace scenes::barbershop
