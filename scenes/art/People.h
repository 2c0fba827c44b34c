#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

// People: one skeleton for everyone and a body built on it as one skinned mesh, painted with
// vertex colours (skin, clothes, shoes, the face), so that a person is a single draw.
namespace scenes::art {

/// The bones, parents before children. Rest pose: standing, facing +z, feet on y = 0, no bone turned.
enum class Bone { Hips, LegL, ShinL, LegR, ShinR, Torso, ArmL, ForearmL, ArmR, ForearmR, Head, Count };
inline constexpr int kBoneCount = int(Bone::Count);

/// A bone's object name, its parent (Count for the root's child) and its joint relative to the parent's.
struct BoneSpec {
  const char* name;
  Bone parent;
  eng::Vec3 offset;
};
/// Every bone, in Bone order. The paths of animation clips follow these names ("Hips/Torso/ArmL").
const std::array<BoneSpec, kBoneCount>& Skeleton();
/// A bone's joint in the body's space at rest.
eng::Vec3 JointAtRest(Bone bone);

/// Limb lengths of the skeleton, for the poses built on it.
inline constexpr float kThigh = 0.43f, kShin = 0.45f, kUpperArm = 0.28f, kForearm = 0.25f;

/// The head in its bone's space: the middle of the skull, and its half-size (x across, y up, z to the face).
inline constexpr eng::Vec3 kHeadCentre{0, 0.12f, 0};
inline constexpr eng::Vec3 kSkull{0.098f, 0.118f, 0.108f};
/// Where the head's surface is in the direction (from kHeadCentre, any length): skull and jaw.
eng::Vec3 HeadSurface(eng::Vec3 direction);

/// What a person wears and how they are built.
struct BodyLook {
  eng::Color skin, shirt, trousers, shoes;
  eng::Color hair;  ///< brows (and whatever hair is added to the head)
  eng::Color eyes = {0.29f, 0.2f, 0.13f, 1};
  /// A jacket over the shirt (its colour), open at the front; alpha 0 for none.
  eng::Color jacket = {0, 0, 0, 0};
  bool shortSleeves = false;
  /// A skirt in the trousers' colour over bare legs, in place of trousers.
  bool skirt = false;
  /// Wider shoulders and waist (0 slim .. 1 broad).
  float build = 0.5f;
};

/// The body as a skinned mesh in the body's space: every vertex on one bone of Skeleton(), one
/// bind pose per bone (the inverse of its joint's rest position). Parts that are to be on other
/// bones' meshes (hair) can be added to the head with AddToHead.
eng::MeshPtr BodyMesh(const BodyLook& look);
/// Appends part (in the head bone's space) to a body mesh, on the head bone.
void AddToHead(eng::Mesh& body, const eng::Mesh& part);

}  // namespace scenes::art
