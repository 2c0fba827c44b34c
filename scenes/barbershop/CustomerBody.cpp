#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/CustomerParts.h"

namespace scenes::barbershop::customer {

namespace {

constexpr eng::Vec3 kHips{0, 0.93f, 0};
constexpr eng::Vec3 kSeatedHips{0, 0.55f, -kSeatedHeadBack};

/// A drawn part: a mesh on a child at a local position.
eng::SceneObject* Part(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 at,
                       const eng::MeshPtr& mesh, const eng::MaterialPtr& material) {
  auto* o = Child(world, std::move(name), parent, at);
  AddMesh(o, mesh, material);
  return o;
}

/// A leg (thigh, shin, shoe) hanging from its hip joint; side -1 is the left.
void Leg(eng::World& world, eng::SceneObject* hips, float side, const eng::MaterialPtr& trousers,
         const eng::MaterialPtr& shoes) {
  const std::string s = side < 0 ? "L" : "R";
  auto* leg = Child(world, "Leg" + s, hips, {side * 0.09f, -0.04f, 0});
  Part(world, "Thigh" + s, leg, {0, -0.22f, 0}, eng::MeshFactory::Box({0.14f, 0.44f, 0.16f}), trousers);
  auto* shin = Child(world, "Shin" + s, leg, {0, -0.44f, 0});
  Part(world, "Calf" + s, shin, {0, -0.21f, 0}, eng::MeshFactory::Box({0.12f, 0.42f, 0.14f}), trousers);
  Part(world, "Shoe" + s, shin, {0, -0.43f, 0.04f}, eng::MeshFactory::Box({0.12f, 0.07f, 0.24f}), shoes);
}

/// An arm hanging from its shoulder; side -1 is the left.
void Arm(eng::World& world, eng::SceneObject* torso, float side, const eng::MaterialPtr& shirt,
         const eng::MaterialPtr& skin) {
  const std::string s = side < 0 ? "L" : "R";
  auto* arm = Child(world, "Arm" + s, torso, {side * 0.245f, 0.47f, 0});
  Part(world, "Sleeve" + s, arm, {0, -0.25f, 0}, eng::MeshFactory::Box({0.1f, 0.5f, 0.11f}), shirt);
  Part(world, "Hand" + s, arm, {0, -0.55f, 0}, eng::MeshFactory::Sphere(0.05f, 5, 8), skin);
}

/// Face details round the head sphere.
void Face(eng::World& world, eng::SceneObject* head, const eng::MaterialPtr& skin) {
  const eng::Vec3 c = kHeadCentre;
  const float r = kHeadRadius;
  Part(world, "Skull", head, c, eng::MeshFactory::Sphere(r, 10, 16), skin);
  Part(world, "Nose", head, c + eng::Vec3(0, -0.012f, r), eng::MeshFactory::Box({0.028f, 0.04f, 0.035f}), skin);
  const auto eye = Lit({0.08f, 0.07f, 0.07f});
  const auto eyeMesh = eng::MeshFactory::Sphere(0.014f, 4, 6);
  Part(world, "EyeL", head, c + eng::Vec3(-0.04f, 0.022f, 0.101f), eyeMesh, eye);
  Part(world, "EyeR", head, c + eng::Vec3(0.04f, 0.022f, 0.101f), eyeMesh, eye);
  const auto earMesh = eng::MeshFactory::Sphere(0.025f, 4, 6);
  Part(world, "EarL", head, c + eng::Vec3(-r, 0, 0), earMesh, skin);
  Part(world, "EarR", head, c + eng::Vec3(r, 0, 0), earMesh, skin);
  Part(world, "Mouth", head, c + eng::Vec3(0, -0.07f, 0.093f), eng::MeshFactory::Box({0.045f, 0.012f, 0.01f}),
       Lit({0.55f, 0.2f, 0.2f}));
}

eng::Quat Pitch(float degrees) { return eng::Euler(degrees, 0, 0); }

/// A clip that swings pairs of limbs: every key list is (time, x angle) for the path.
struct Swing {
  const char* path;
  std::vector<std::pair<float, float>> keys;
};

eng::AnimationClipPtr SwingClip(std::string name, float length, const std::vector<Swing>& swings) {
  auto clip = std::make_shared<eng::AnimationClip>(std::move(name), length, true);
  for (const Swing& s : swings) {
    for (auto [time, angle] : s.keys) clip->AddRotationKey(s.path, time, Pitch(angle));
  }
  return clip;
}

/// Legs and arms swinging against each other: legs by `legs` degrees, knees bent by `knees`
/// on the back swing, arms by `arms`, the torso leaning forward by `lean`.
eng::AnimationClipPtr Gait(std::string name, float period, float legs, float knees, float arms, float lean) {
  const float h = period / 2, q = period / 4;
  auto clip = SwingClip(std::move(name), period,
                        {{"Hips/LegL", {{0, legs}, {h, -legs}, {period, legs}}},
                         {"Hips/LegR", {{0, -legs}, {h, legs}, {period, -legs}}},
                         {"Hips/LegL/ShinL", {{0, knees}, {q, 0}, {h, 0}, {h + q, knees * 0.3f}, {period, knees}}},
                         {"Hips/LegR/ShinR", {{0, 0}, {q, knees * 0.3f}, {h, knees}, {h + q, 0}, {period, 0}}},
                         {"Hips/Torso/ArmL", {{0, -arms}, {h, arms}, {period, -arms}}},
                         {"Hips/Torso/ArmR", {{0, arms}, {h, -arms}, {period, arms}}},
                         {"Hips/Torso", {{0, lean}, {period, lean}}}});
  for (float t : {0.0f, q, h, h + q, period}) {
    const bool low = t == 0 || t == h || t == period;
    clip->AddPositionKey("Hips", t, kHips + eng::Vec3(0, low ? 0 : 0.02f, 0));
  }
  return clip;
}

eng::AnimationClipPtr IdleClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle", 2.4f, true);
  for (auto [t, a] : {std::pair{0.0f, 0.0f}, {0.6f, 2.0f}, {1.8f, -2.0f}, {2.4f, 0.0f}}) {
    clip->AddRotationKey("Hips/Torso", t, eng::Euler(0, 0, a));
    clip->AddRotationKey("Hips/Torso/Head", t, eng::Euler(0, a * 3, 0));
    clip->AddRotationKey("Hips/Torso/ArmL", t, Pitch(-a));
    clip->AddRotationKey("Hips/Torso/ArmR", t, Pitch(a));
  }
  return clip;
}

/// Thighs forward, shins down, hands on the lap, the hips on the seat.
eng::AnimationClipPtr SitClip() {
  auto clip = SwingClip("Sit", 1, {{"Hips/LegL", {{0, -90}}}, {"Hips/LegR", {{0, -90}}},
                                   {"Hips/LegL/ShinL", {{0, 90}}}, {"Hips/LegR/ShinR", {{0, 90}}},
                                   {"Hips/Torso/ArmL", {{0, -45}}}, {"Hips/Torso/ArmR", {{0, -45}}}});
  clip->AddPositionKey("Hips", 0, kSeatedHips);
  return clip;
}

}  // namespace

Body BuildBody(eng::World& world, eng::SceneObject* holder, const CustomerLook& look) {
  const auto skin = Lit(look.skin), shirt = Lit(look.shirt), trousers = Lit(look.trousers), shoes = Lit(look.shoes);
  Body body;
  body.root = Child(world, "Customer" + look.name, holder);
  auto* hips = Child(world, "Hips", body.root, kHips);
  Part(world, "Pelvis", hips, {0, 0, 0}, eng::MeshFactory::Box({0.34f, 0.16f, 0.22f}), trousers);
  Leg(world, hips, -1, trousers, shoes);
  Leg(world, hips, 1, trousers, shoes);
  auto* torso = Child(world, "Torso", hips, {0, 0.08f, 0});
  Part(world, "Chest", torso, {0, 0.25f, 0}, eng::MeshFactory::Box({0.38f, 0.5f, 0.22f}), shirt);
  Part(world, "Neck", torso, {0, 0.53f, 0}, eng::MeshFactory::Cylinder(0.05f, 0.08f, 8), skin);
  Arm(world, torso, -1, shirt, skin);
  Arm(world, torso, 1, shirt, skin);
  body.bag = Part(world, "Backpack", torso, {0, 0.28f, -0.17f}, eng::MeshFactory::Box({0.3f, 0.36f, 0.12f}),
                  Lit(look.bag));
  body.head = Child(world, "Head", torso, {0, 0.55f, 0});
  Face(world, body.head, skin);
  body.jaw = Child(world, "Jaw", body.head, kHeadCentre + eng::Vec3(0, -0.05f, 0.03f));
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
        {"Walking", Gait("Walk", 0.8f, 25, 35, 20, 2)},
        {"Running", Gait("Run", 0.55f, 40, 70, 40, 9)},
        {"Sitting", SitClip()},
    };
    for (const auto& [name, clip] : states) c->AddParameter(name, eng::AnimatorParameterType::Bool);
    for (const auto& [name, clip] : states) {
      const int state = c->AddState(name, clip);
      c->AddAnyStateTransition(state).When(name, eng::AnimatorConditionMode::If).CrossFade(0.15f);
    }
    return c;
  }();
  return shared;
}

}  // namespace scenes::barbershop::customer
