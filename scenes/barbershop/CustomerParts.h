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

/// The objects of a body that the rest of the template needs.
struct Body {
  eng::SceneObject* root = nullptr;  ///< pivot at the feet, facing +Z
  eng::SceneObject* head = nullptr;  ///< the head bone (the neck's top)
  eng::SceneObject* jaw = nullptr;   ///< a second bone in the head, for skinned face hair
  eng::SceneObject* bag = nullptr;   ///< worn while walking, put away while sitting
};

/// The skeleton's bones under a root named after the look, under holder, and the body on them as
/// one skinned mesh: the look's clothes, the face, and the short layer of every kind of hair the
/// look has (what a clipper leaves). withHair adds the hair itself to the same mesh (people
/// whose hair is never cut); a customer's cuttable hair is built by BuildHair.
Body BuildBody(eng::World& world, eng::SceneObject* holder, const CustomerLook& look, bool withHair);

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

/// The clumps of one kind of hair, one mesh each, in the head bone's space.
std::vector<eng::MeshPtr> HairClumps(const HairStyle& style, eng::Color colour);
/// Every clump of the kind in one mesh, in the head bone's space.
eng::MeshPtr HairMesh(const HairStyle& style, eng::Color colour);
/// The short layer under the kind's clumps, in the head bone's space: close-cropped hair for the
/// head, a shadow of stubble for the face.
eng::MeshPtr HairLayer(const HairStyle& style, const art::BodyLook& body);

/// One kind of hair on the body: its static look, its cuttable pieces and the
/// converter that makes them cuttable. Returns the customer's record of the kind.
HairMachanisum BuildHair(eng::World& world, const Body& body, SampleAi& ai, const HairStyle& style,
                         const CustomerLook& look);

}  // namespace scenes::barbershop::customer
