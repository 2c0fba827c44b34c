#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/Ai_System/SampleAi.h"
#include "scenes/art/Hair.h"
#include "scenes/art/People.h"
#include "scenes/barbershop/HairRegion.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

// The shop's customers: dormant templates that the spawner clones.
namespace scenes::barbershop {

/// How one kind of hair is made: clumps of strands (each clump a cuttable piece) over the
/// region, on a short layer of the same hair that stays when the clumps are cut.
struct HairStyle {
  HairType kind = HairType::None;
  HairRegion region;
  int pieces = 0;  ///< at least this many clumps
  art::HairLay lay;
  /// Skinned pieces baked by SkinnedToMeshRenderer; otherwise static pieces made cuttable by ApplyCollideraAndScript.
  bool skinned = false;
};

/// One person's look: the body, a bag, and up to three kinds of hair in HairType order (a kind
/// None is no hair of that kind).
struct CustomerLook {
  std::string name;
  art::BodyLook body;
  eng::Color bag;
  std::array<HairStyle, 3> hair;
};

/// The looks of the templates, at least four.
const std::vector<CustomerLook>& CustomerLooks();
/// The looks of the people in the street: head hair only, never cut.
const std::vector<CustomerLook>& PedestrianLooks();

/// Seated, the middle of the head is this far above the seat point and this far behind it.
inline constexpr float kSeatedHeadHeight = 1.33f;
inline constexpr float kSeatedHeadBack = 0.02f;

/// One template per look under holder (an inactive object, so they stay dormant).
std::vector<SampleAi*> BuildCustomers(eng::World& world, eng::SceneObject* holder);

}  // namespace scenes::barbershop
