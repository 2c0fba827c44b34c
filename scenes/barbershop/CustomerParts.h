#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/MathUtil.h"
#include "scenes/barbershop/CustomerTemplates.h"

// The pieces of a customer template, built by CustomerBody.cpp and CustomerHair.cpp.
namespace scenes::barbershop::customer {

/// Head sphere: its middle in the head bone's space, and its radius.
inline constexpr eng::Vec3 kHeadCentre{0, 0.12f, 0};
inline constexpr float kHeadRadius = 0.115f;

/// The objects of a body that the rest of the template needs.
struct Body {
  eng::SceneObject* root = nullptr;  ///< pivot at the feet, facing +Z
  eng::SceneObject* head = nullptr;  ///< the head bone (the neck's top)
  eng::SceneObject* jaw = nullptr;   ///< a second bone in the head, for skinned face hair
  eng::SceneObject* bag = nullptr;   ///< worn while walking, put away while sitting
};

/// Legs, torso, arms and head in the look's colours, under holder.
Body BuildBody(eng::World& world, eng::SceneObject* holder, const CustomerLook& look);

/// The bools "Idle", "Walking", "Running", "Sitting" (in this order), each making its looping clip play.
eng::AnimatorControllerPtr Controller();

/// One kind of hair on the body: its static look, its cuttable pieces and the
/// converter that makes them cuttable. Returns the customer's record of the kind.
HairMachanisum BuildHair(eng::World& world, const Body& body, SampleAi& ai, const HairStyle& style,
                         const CustomerLook& look);

}  // namespace scenes::barbershop::customer
