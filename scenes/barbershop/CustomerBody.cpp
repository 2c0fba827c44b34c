#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scenes/SceneKit.h"
#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"
#include "scenes/barbershop/CustomerParts.h"

namespace scenes::barbershop::customer {

namespace {

constexpr float kPi = 3.14159265f;
constexpr eng::Vec3 kHips{0, 0.93f, 0};
/// Seated: the hips just above the seat's top, a little forward of the seat point, so that with
/// the torso leant back the head's middle comes where the chair's head expects it.
constexpr eng::Vec3 kSeatedHips{0, 0.56f, 0.03f};
constexpr float kSeatedLean = -5;

const char* const kPaths[art::kBoneCount] = {
    "Hips",           "Hips/LegL",          "Hips/LegL/ShinL",      "Hips/LegR",
    "Hips/LegR/ShinR", "Hips/Torso",         "Hips/Torso/ArmL",      "Hips/Torso/ArmL/ForearmL",
    "Hips/Torso/ArmR", "Hips/Torso/ArmR/ForearmR", "Hips/Torso/Head"};

const char* PathOf(art::Bone bone) { return kPaths[int(bone)]; }

/// A bone's pose at a moment: Euler angles in degrees, and for the hips a position.
using Pose = std::function<eng::Vec3(float phase)>;

/// A looping clip keyed 16 times per period from functions of the phase (0..2 pi).
eng::AnimationClipPtr Sampled(std::string name, float period, const std::vector<std::pair<art::Bone, Pose>>& turns,
                              const std::function<eng::Vec3(float)>& hips = {}) {
  auto clip = std::make_shared<eng::AnimationClip>(std::move(name), period, true);
  constexpr int kKeys = 16;
  for (int k = 0; k <= kKeys; ++k) {
    const float t = period * float(k) / kKeys, phase = 2 * kPi * float(k % kKeys) / kKeys;
    for (const auto& [bone, pose] : turns) clip->AddRotationKey(PathOf(bone), t, eng::Euler(pose(phase)));
    if (hips) clip->AddPositionKey(PathOf(art::Bone::Hips), t, hips(phase));
  }
  return clip;
}

/// How much a knee bends through a stride, the leg being furthest back at phase 0: most early in
/// the swing forward, nearly straight as the heel comes down, a little while the leg takes the weight.
float KneeBend(float phase) {
  const float p = std::fmod(phase + 2 * kPi, 2 * kPi);
  if (p < kPi) return std::pow(std::sin(p * 0.95f + 0.15f), 1.4f) * (1 - 0.35f * p / kPi);
  return 0.18f * std::max(0.0f, std::sin(2 * (p - kPi)));
}

/// A stride: legs by `legs` degrees, knees bending up to `knees`, arms swinging by `arms` against
/// the legs with elbows bent by `elbows`, the torso leant by `lean` and twisting with the arms, the
/// hips rising by `bob` over each foot.
eng::AnimationClipPtr Gait(std::string name, float period, float legs, float knees, float arms, float elbows,
                           float lean, float bob) {
  using art::Bone;
  auto leg = [=](float side) { return [=](float p) { return eng::Vec3(side * legs * std::cos(p), 0, 0); }; };
  auto knee = [=](float shift) { return [=](float p) { return eng::Vec3(knees * KneeBend(p + shift), 0, 0); }; };
  auto arm = [=](float side) {
    return [=](float p) { return eng::Vec3(-side * arms * std::cos(p), 0, side * 5); };
  };
  auto forearm = [=](float side) {
    return [=](float p) { return eng::Vec3(-elbows - 0.5f * arms * std::max(0.0f, side * std::cos(p)), 0, 0); };
  };
  return Sampled(std::move(name), period,
                 {{Bone::LegL, leg(1)},
                  {Bone::LegR, leg(-1)},
                  {Bone::ShinL, knee(0)},
                  {Bone::ShinR, knee(kPi)},
                  {Bone::ArmL, arm(1)},
                  {Bone::ArmR, arm(-1)},
                  {Bone::ForearmL, forearm(1)},
                  {Bone::ForearmR, forearm(-1)},
                  {Bone::Torso, [=](float p) { return eng::Vec3(lean, 4 * std::cos(p), 0); }},
                  {Bone::Head, [=](float p) { return eng::Vec3(-lean * 0.6f, -4 * std::cos(p), 0); }}},
                 [=](float p) {
                   const float s = std::sin(p);
                   return kHips + eng::Vec3(0.012f * std::sin(p), bob * s * s - bob * 0.5f, 0);
                 });
}

/// Standing: breathing, weight moving from foot to foot, the head looking round now and then.
eng::AnimationClipPtr IdleClip() {
  using art::Bone;
  return Sampled("Idle", 4.8f,
                 {{Bone::Torso, [](float p) { return eng::Vec3(1.2f * std::sin(2 * p), 0, 1.2f * std::sin(p)); }},
                  {Bone::Head, [](float p) { return eng::Vec3(2 * std::sin(p + 1), 14 * std::sin(p) * std::abs(std::sin(p)), 0); }},
                  {Bone::ArmL, [](float p) { return eng::Vec3(-2 - 2 * std::sin(2 * p), 0, -5); }},
                  {Bone::ArmR, [](float p) { return eng::Vec3(-2 - 2 * std::sin(2 * p), 0, 5); }},
                  {Bone::ForearmL, [](float) { return eng::Vec3(-12, 0, 0); }},
                  {Bone::ForearmR, [](float) { return eng::Vec3(-12, 0, 0); }},
                  {Bone::LegL, [](float p) { return eng::Vec3(0, 0, -2 * std::sin(p)); }},
                  {Bone::LegR, [](float p) { return eng::Vec3(0, 0, -2 * std::sin(p)); }}},
                 [](float p) { return kHips + eng::Vec3(0.015f * std::sin(p), -0.004f * std::abs(std::sin(p)), 0); });
}

/// Seated: thighs on the seat, shins down, hands on the armrests, leant back. The torso and the
/// head hold still: a customer keeps still for the barber, and every hair piece's trigger sits on
/// the head, so a moving head would move hundreds of triggers on every physics step.
eng::AnimationClipPtr SitClip() {
  using art::Bone;
  return Sampled("Sit", 4,
                 {{Bone::LegL, [](float) { return eng::Vec3(-86, 4, 0); }},
                  {Bone::LegR, [](float) { return eng::Vec3(-86, -4, 0); }},
                  {Bone::ShinL, [](float) { return eng::Vec3(78, 0, 0); }},
                  {Bone::ShinR, [](float) { return eng::Vec3(80, 0, 0); }},
                  {Bone::Torso, [](float) { return eng::Vec3(kSeatedLean, 0, 0); }},
                  {Bone::Head, [](float) { return eng::Vec3(-kSeatedLean, 0, 0); }},
                  {Bone::ArmL, [](float) { return eng::Vec3(-18, 0, -11); }},
                  {Bone::ArmR, [](float) { return eng::Vec3(-18, 0, 11); }},
                  {Bone::ForearmL, [](float) { return eng::Vec3(-38, 0, 0); }},
                  {Bone::ForearmR, [](float) { return eng::Vec3(-38, 0, 0); }}},
                 [](float) { return kSeatedHips; });
}

/// A backpack with a flap, a pocket and straps over the shoulders, in the torso's space.
eng::MeshPtr Backpack(eng::Color colour) {
  art::MeshBuilder b;
  b.Add(art::RoundedBox({0.29f, 0.36f, 0.12f}, 0.04f, 2), art::Place({0, 0.28f, -0.175f}), colour);
  b.Add(art::RoundedBox({0.3f, 0.1f, 0.135f}, 0.035f, 2), art::Place({0, 0.43f, -0.178f}, {-6, 0, 0}), art::Shade(colour, 0.85f));
  b.Add(art::RoundedBox({0.2f, 0.13f, 0.05f}, 0.02f, 2), art::Place({0, 0.2f, -0.245f}), art::Shade(colour, 0.9f));
  for (float side : {-1.0f, 1.0f}) {
    b.Add(art::Tube({{side * 0.1f, 0.44f, -0.12f}, {side * 0.11f, 0.5f, 0.0f}, {side * 0.12f, 0.42f, 0.115f},
                     {side * 0.12f, 0.22f, 0.1f}},
                    {0.012f}, 4),
          eng::Mat4(1), art::Shade(colour, 0.6f));
  }
  return b.Build("Backpack");
}

}  // namespace

Body BuildBody(eng::World& world, eng::SceneObject* holder, const CustomerLook& look, bool withHair) {
  Body body;
  body.root = Child(world, "Customer" + look.name, holder);
  eng::SceneObject* bones[art::kBoneCount] = {};
  for (int b = 0; b < art::kBoneCount; ++b) {
    const art::BoneSpec& spec = art::Skeleton()[size_t(b)];
    eng::SceneObject* parent = spec.parent == art::Bone::Count ? body.root : bones[int(spec.parent)];
    bones[b] = Child(world, spec.name, parent, spec.offset);
  }
  body.head = bones[int(art::Bone::Head)];
  body.jaw = Child(world, "Jaw", body.head, art::kHeadCentre + eng::Vec3(0, -0.05f, 0.03f));

  eng::MeshPtr mesh = art::BodyMesh(look.body);
  for (const HairStyle& style : look.hair) {
    if (style.kind == HairType::None) continue;
    art::AddToHead(*mesh, *HairLayer(style, look.body));
    if (withHair) art::AddToHead(*mesh, *HairMesh(style, look.body.hair));
  }
  auto* renderer = Child(world, "Body", body.root)->AddComponent<eng::SkinnedMeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  for (eng::SceneObject* bone : bones) renderer->bones.emplace_back(bone->transform());
  renderer->rootBone = bones[int(art::Bone::Hips)]->transform();
  renderer->SetMaterial(Lit(eng::Colors::White));

  body.bag = Child(world, "Backpack", bones[int(art::Bone::Torso)]);
  AddMesh(body.bag, Backpack(look.bag), Lit(eng::Colors::White));
  return body;
}

WalkerParts AddWalkerParts(eng::SceneObject* root) {
  WalkerParts parts;
  parts.animator = root->AddComponent<eng::Animator>();
  parts.animator->SetController(Controller());
  parts.agent = root->AddComponent<eng::NavMeshAgent>();
  parts.agent->radius = 0.3f;
  parts.agent->height = 1.8f;
  parts.body = root->AddComponent<eng::Rigidbody>();
  parts.body->SetUseGravity(false);
  parts.body->SetFreezeRotation(true);
  parts.collider = root->AddComponent<eng::CapsuleCollider>();
  parts.collider->SetCenter({0, 0.95f, 0});
  parts.collider->SetHeight(1.5f);
  parts.collider->SetRadius(0.25f);
  parts.collider->SetTrigger(true);
  return parts;
}

eng::AnimatorControllerPtr Controller() {
  static const eng::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<eng::AnimatorController>("Customer");
    const std::pair<const char*, eng::AnimationClipPtr> states[] = {
        {"Idle", IdleClip()},
        {"Walking", Gait("Walk", 1.0f, 24, 62, 20, 14, 3, 0.03f)},
        {"Running", Gait("Run", 0.62f, 38, 95, 38, 70, 10, 0.06f)},
        {"Sitting", SitClip()},
    };
    for (const auto& [name, clip] : states) c->AddParameter(name, eng::AnimatorParameterType::Bool);
    for (const auto& [name, clip] : states) {
      const int state = c->AddState(name, clip);
      c->AddAnyStateTransition(state).When(name, eng::AnimatorConditionMode::If).CrossFade(0.2f);
    }
    return c;
  }();
  return shared;
}

}  // namespace scenes::barbershop::customer
