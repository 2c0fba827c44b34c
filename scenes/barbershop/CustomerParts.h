#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Ai_System/Ai_System.h"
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

/// What a walking body moves and shows itself with.
struct WalkerParts {
  eng::Animator* animator = nullptr;
  eng::NavMeshAgent* agent = nullptr;
  eng::Rigidbody* body = nullptr;
  eng::CapsuleCollider* collider = nullptr;
};
/// On the body's root: an animator with Controller(), a navigation agent, a body without gravity
/// that does not turn, and a trigger capsule (seats see it, and nothing is pushed by its walk).
WalkerParts AddWalkerParts(eng::SceneObject* root);

/// The walker component W on the root, after its parts, wired to them.
template <class W>
W* AddWalker(eng::SceneObject* root) {
  const WalkerParts parts = AddWalkerParts(root);
  W* walker = root->AddComponent<W>();
  walker->m_Body = parts.body;
  walker->m_Anim = parts.animator;
  walker->m_Collider = parts.collider;
  walker->m_Agent = parts.agent;
  return walker;
}

/// One kind of hair on the body: its static look, its cuttable pieces and the
/// converter that makes them cuttable. Returns the customer's record of the kind.
HairMachanisum BuildHair(eng::World& world, const Body& body, SampleAi& ai, const HairStyle& style,
                         const CustomerLook& look);

}  // namespace scenes::barbershop::customer
