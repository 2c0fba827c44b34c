/*
 * Builds a skinned human body out of simple solids coloured from a BodyLook. Each bone gets its
 * own builder, filled in that bone's local space with the joint at the origin; BodyMesh then moves
 * the parts to their rest joints and ties their vertices to that one bone. Part positions and bind
 * poses both come from the offsets in Skeleton, so they agree when an offset changes. Facial
 * features are placed by casting rays at the same two ellipsoids that form the head.
 */
#include "scenes/art/People.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"
#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"

namespace scenes::art {

namespace {

constexpr float kPi = 3.14159265f;

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  // The result is always opaque, whatever the alphas of a and b, and t is not clamped.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

/// A limb from its joint (y = 0) down to -length, radius r0 at the joint and r1 at the end, both ends rounded.
eng::MeshPtr Limb(float length, float r0, float r1, int sides = 8) {
  // The profile runs upward from the bottom pole. The half balls go beyond the nominal length, so
  // the limb spans from -length - r1 up to r0 and overlaps its neighbours at the joints.
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= 2; ++i) {  // the lower end's half ball, from its pole up
    const float a = kPi / 2 * float(i) / 2;
    profile.push_back({r1 * std::sin(a), -length - r1 * std::cos(a)});
  }
  for (int i = 1; i <= 2; ++i) {  // the middle, bulging a little above the middle
    const float t = float(i) / 3;
    // Both middle rings, at thirds of the length, get the same factor: 1 + 0.06 * 0.866, about
    // 1.05.
    const float bulge = 1 + 0.06f * std::sin(kPi * t);
    profile.push_back({(r1 + (r0 - r1) * t) * bulge, -length * (1 - t)});
  }
  for (int i = 0; i <= 2; ++i) {  // the joint's half ball, up to its pole
    const float a = kPi / 2 * float(i) / 2;
    profile.push_back({r0 * std::cos(a), r0 * std::sin(a)});
  }
  return Lathe(profile, sides, false);
}

/// Where a ray from the origin along d leaves the ellipsoid round centre with half-size h.
float ExitDistance(eng::Vec3 d, eng::Vec3 centre, eng::Vec3 h) {
  // Dividing by the half-size turns the ellipsoid into a unit sphere, which leaves a quadratic in
  // the distance; the larger root is the exit. For half-size 2 round the origin, a = 0.25, b = 0
  // and c = -1, so the result is 0.5 / 0.25 = 2.
  const eng::Vec3 dn = d / h, cn = centre / h;
  const float a = glm::dot(dn, dn), b = glm::dot(dn, cn), c = glm::dot(cn, cn) - 1;
  // A ray that misses has a negative discriminant; clamping it avoids the square root of a
  // negative number and yields the closest approach instead.
  const float disc = std::max(0.0f, b * b - a * c);
  return a > 0 ? (b + std::sqrt(disc)) / a : 0;
}

// Relative to the skull's centre, not to the head joint: Face adds kHeadCentre, and HeadSurface
// puts the skull at the origin.
constexpr eng::Vec3 kJawCentre{0, -0.05f, 0.02f};
constexpr eng::Vec3 kJaw{0.079f, 0.074f, 0.088f};

/// A point on the face, (x, y) across it from the head's middle, lifted off the skin by lift.
eng::Vec3 OnFace(float x, float y, float lift = 0) {
  // x and y only aim the ray through a plane 0.1 in front of the centre; the point lands at
  // exactly (x, y) only where the skin is also 0.1 deep.
  const eng::Vec3 p = HeadSurface({x, y, 0.1f});
  // An ellipsoid's normal is the point divided by its squared half-sizes. The skull's sizes serve
  // here for the jaw as well.
  const eng::Vec3 n = glm::normalize(p / (kSkull * kSkull));
  return kHeadCentre + p + n * lift;
}

void Face(MeshBuilder& b, const BodyLook& look) {
  const eng::Color skin = look.skin;
  b.Add(eng::MeshFactory::Sphere(1, 12, 18), Place(kHeadCentre, {}, kSkull), skin);
  b.Add(eng::MeshFactory::Sphere(1, 9, 16), Place(kHeadCentre + kJawCentre, {}, kJaw), skin);
  // Ears, a little behind the middle of the sides.
  for (float side : {-1.0f, 1.0f}) {
    const eng::Vec3 at = kHeadCentre + eng::Vec3(side * (kSkull.x - 0.006f), -0.006f, -0.012f);
    b.Add(eng::MeshFactory::Sphere(1, 6, 10), Place(at, {0, side * 12, 0}, {0.014f, 0.031f, 0.021f}), skin);
    b.Add(eng::MeshFactory::Sphere(1, 5, 8), Place(at + eng::Vec3(side * 0.006f, 0, 0.003f), {0, side * 12, 0},
                                                 {0.007f, 0.022f, 0.013f}),
          Shade(skin, 0.82f));
  }
  // Eyes: whites, irises, pupils and a glint, under a dark upper lid line.
  const eng::Color lash = Mix(Shade(look.hair, 0.6f), {0.1f, 0.07f, 0.06f, 1}, 0.5f);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * 0.036f, y = 0.008f;
    // Each eye layer must stick out past the one beneath it. Lift plus half thickness gives about
    // 7 mm for the white, 9 for the iris, 9.7 for the pupil and 11 for the glint, so changing one
    // lift can bury a layer.
    const eng::Vec3 white = OnFace(x, y, -0.003f);
    b.Add(eng::MeshFactory::Sphere(1, 6, 10), Place(white, {0, side * 12, 0}, {0.0175f, 0.0125f, 0.01f}),
          palette::kTrim);
    const eng::Vec3 front = OnFace(x, y, 0.0055f);
    b.Add(eng::MeshFactory::Sphere(1, 5, 8), Place(front, {}, {0.0085f, 0.0085f, 0.0035f}), look.eyes);
    b.Add(eng::MeshFactory::Sphere(1, 4, 6), Place(OnFace(x, y, 0.0082f), {}, {0.0042f, 0.0042f, 0.0015f}),
          {0.06f, 0.05f, 0.05f, 1});
    // The offset is not multiplied by side, so both eyes show the glint on the same side, as from
    // one light.
    b.Add(eng::MeshFactory::Sphere(1, 3, 5), Place(OnFace(x - 0.003f, y + 0.003f, 0.0094f), {}, eng::Vec3(0.0016f)),
          eng::Colors::White);
    std::vector<eng::Vec3> lid;
    for (int i = 0; i <= 4; ++i) {
      const float t = float(i) / 4 * 2 - 1;
      // The lid arches from about 1.6 mm above the eye's middle at its corners to 9.5 mm at its
      // centre. The tube below takes one radius for each of these five points.
      lid.push_back(OnFace(x + t * 0.017f, y + 0.0105f * (1 - t * t * 0.75f) - 0.001f, 0.0045f));
    }
    b.Add(Tube(lid, {0.0018f, 0.0028f, 0.003f, 0.0028f, 0.0018f}, 4), eng::Mat4(1), lash);
    std::vector<eng::Vec3> brow;
    for (int i = 0; i <= 3; ++i) {
      const float t = float(i) / 3;
      // The brow runs outward from 0.016 to 0.058 beside the middle, mirrored by side. The sine
      // starts at 0.3 pi, so the arch peaks about 0.29 of the way along and falls to nothing at
      // the outer end.
      brow.push_back(OnFace(x - side * 0.02f + side * 0.042f * t, 0.034f + 0.008f * std::sin(kPi * (0.3f + 0.7f * t)),
                            0.003f));
    }
    b.Add(Tube(brow, {0.0055f, 0.006f, 0.005f, 0.0035f}, 5), eng::Mat4(1), Shade(look.hair, 0.9f));
  }
  // Nose: bridge and tip, with the wings of the nostrils.
  b.Add(RoundedBox({0.022f, 0.05f, 0.026f}, 0.01f, 1), Place(OnFace(0, -0.012f, -0.002f), {-14, 0, 0}), skin);
  b.Add(eng::MeshFactory::Sphere(1, 6, 8), Place(OnFace(0, -0.034f, 0.012f), {}, {0.012f, 0.011f, 0.011f}), skin);
  for (float side : {-1.0f, 1.0f}) {
    b.Add(eng::MeshFactory::Sphere(1, 5, 6), Place(OnFace(side * 0.013f, -0.037f, 0.003f), {}, eng::Vec3(0.0085f)),
          Shade(skin, 0.95f));
  }
  // Mouth: upper and lower lip round the face, a dark line between them.
  const eng::Color lip = Mix(skin, {0.62f, 0.27f, 0.26f, 1}, 0.4f);
  auto lipLine = [&](float y, float lift, float width) {
    std::vector<eng::Vec3> line;
    for (int i = 0; i <= 4; ++i) line.push_back(OnFace((float(i) / 4 * 2 - 1) * width, y, lift));
    return line;
  };
  b.Add(Tube(lipLine(-0.061f, 0.0, 0.022f), {0.002f, 0.0045f, 0.005f, 0.0045f, 0.002f}, 5), eng::Mat4(1), lip);
  b.Add(Tube(lipLine(-0.07f, -0.001f, 0.018f), {0.002f, 0.005f, 0.006f, 0.005f, 0.002f}, 5), eng::Mat4(1),
        Shade(lip, 1.06f));
  // Midway between the lips at -0.061 and -0.07, and lifted further than either so that it isn't
  // swallowed by them.
  b.Add(Tube(lipLine(-0.0655f, 0.0035f, 0.021f), {0.0012f, 0.0018f, 0.0018f, 0.0018f, 0.0012f}, 4), eng::Mat4(1),
        {0.3f, 0.12f, 0.11f, 1});
}

/// Arm hanging from the shoulder joint, in the arm bone's space.
void UpperArm(MeshBuilder& b, eng::Color sleeve) {
  b.Add(eng::MeshFactory::Sphere(1, 6, 10), Place({0.004f, -0.012f, 0}, {}, {0.05f, 0.055f, 0.052f}), sleeve);
  b.Add(Limb(kUpperArm, 0.049f, 0.042f), eng::Mat4(1), sleeve);
}

void Forearm(MeshBuilder& b, const BodyLook& look, eng::Color sleeve) {
  // An alpha of 0 in the jacket colour means no jacket is worn. With one, the forearm is covered
  // even when the shirt has short sleeves.
  const bool bare = look.shortSleeves && look.jacket.a <= 0;
  // Shortened by 0.02, but the rounded end adds 0.034, so it finishes 0.014 below the wrist joint,
  // inside the palm.
  b.Add(Limb(kForearm - 0.02f, 0.041f, 0.034f), eng::Mat4(1), bare ? look.skin : sleeve);
  if (!bare) b.Add(Lathe({{0.041f, -0.025f}, {0.041f, 0}}, 10, true), Place({0, -kForearm + 0.025f, 0}), Shade(sleeve, 0.85f));
  // The hand: palm facing the thigh, fingers down, the thumb to the front.
  const eng::Color skin = look.skin;
  const float wrist = -kForearm - 0.005f;
  b.Add(RoundedBox({0.034f, 0.085f, 0.078f}, 0.015f, 1), Place({0, wrist - 0.04f, 0.004f}), skin);
  for (int f = 0; f < 4; ++f) {
    // The fingers go from front to back at z = 0.027, 0.009, -0.009 and -0.027, the outer two
    // shorter and each tilted 3 degrees more than the last.
    const float z = 0.027f - 0.018f * float(f);
    const float length = f == 0 || f == 3 ? 0.04f : 0.047f;
    b.Add(Limb(length, 0.0095f, 0.0085f, 5), Place({0.003f, wrist - 0.078f, z}, {4 + 3 * float(f), 0, 0}), skin);
  }
  b.Add(Limb(0.045f, 0.012f, 0.01f, 5), Place({0.006f, wrist - 0.02f, 0.04f}, {-35, 0, 0}), skin);
}

void Thigh(MeshBuilder& b, const BodyLook& look) {
  const eng::Color c = look.skirt ? look.skin : look.trousers;
  b.Add(Limb(kThigh, 0.077f + 0.006f * look.build, 0.058f), eng::Mat4(1), c);
}

void Shin(MeshBuilder& b, const BodyLook& look) {
  const eng::Color c = look.skirt ? look.skin : look.trousers;
  // Shortened so that the rounded end stops at 0.037 above the sole's underside, hidden in the
  // shoe's upper, which spans 0.01 to 0.08.
  b.Add(Limb(kShin - 0.08f, 0.057f, 0.043f), eng::Mat4(1), c);
  if (!look.skirt) b.Add(Lathe({{0.05f, -kShin + 0.09f}, {0.056f, -kShin + 0.06f}}, 10, true), eng::Mat4(1), Shade(c, 0.9f));
  // The shoe: upper, toe cap, a darker sole and heel.
  const eng::Color sole = Shade(look.shoes, 0.55f);
  b.Add(RoundedBox({0.095f, 0.07f, 0.2f}, 0.03f, 1), Place({0, -kShin + 0.045f, 0.035f}), look.shoes);
  b.Add(eng::MeshFactory::Sphere(1, 6, 10), Place({0, -kShin + 0.035f, 0.12f}, {}, {0.048f, 0.032f, 0.06f}), look.shoes);
  // The sole is centred half its thickness above -kShin, so its underside lies exactly there. With
  // the hip offsets that puts the ground contact at 0.88 - kThigh - kShin in the body's space.
  b.Add(RoundedBox({0.102f, 0.022f, 0.27f}, 0.009f, 1), Place({0, -kShin + 0.011f, 0.05f}), sole);
}

void Pelvis(MeshBuilder& b, const BodyLook& look) {
  // Build widens the pelvis sideways only. The fixed z scale flattens the round lathe into an
  // oval, so the buckle's depth below needs no build term.
  const float w = 1 + 0.08f * look.build;
  b.Add(Lathe({{0, -0.1f}, {0.1f, -0.095f}, {0.145f, -0.055f}, {0.15f, 0.0f}, {0.142f, 0.085f}, {0.142f, 0.085f},
               {0, 0.085f}},
              12, false),
        Place({}, {}, {w, 1, 0.68f}), look.trousers);
  if (look.skirt) {
    b.Add(Lathe({{0.29f, -0.36f}, {0.17f, 0.04f}, {0.155f, 0.085f}}, 14, false),
          Place({}, {}, {w, 1, 0.78f}), look.trousers);
    // A disc that closes the skirt from below at the hem's height, a touch narrower than the hem
    // so it does not show past the edge.
    b.Add(Lathe({{0.2897f, -0.36f}, {0.0f, -0.36f}}, 14, false), Place({}, {}, {w, 1, 0.78f}), Shade(look.trousers, 0.7f));
  } else {
    // The belt with its buckle.
    b.Add(Lathe({{0.148f, 0.045f}, {0.148f, 0.085f}}, 12, false),
          Place({}, {}, {w * 1.01f, 1, 0.69f}), {0.22f, 0.15f, 0.1f, 1});
    b.Add(RoundedBox({0.04f, 0.032f, 0.01f}, 0.004f), Place({0, 0.065f, 0.148f * 0.69f + 0.003f}), palette::kCoinGold);
  }
}

void Chest(MeshBuilder& b, const BodyLook& look) {
  const bool jacket = look.jacket.a > 0;
  const eng::Color outer = jacket ? look.jacket : look.shirt;
  const float w = 1 + 0.1f * look.build, depth = 0.62f + 0.05f * look.build;
  const std::vector<ProfilePoint> profile = {{0.142f, -0.03f}, {0.143f, 0.1f}, {0.156f, 0.24f}, {0.17f, 0.35f},
                                             {0.166f, 0.42f}, {0.12f, 0.485f}, {0.06f, 0.515f}, {0, 0.52f}};
  b.Add(Lathe(profile, 14, false), Place({}, {}, {w, 1, depth}), outer);
  // The collar round the neck, and the neck itself.
  b.Add(eng::MeshFactory::Torus(0.052f, 0.013f, 5, 12), Place({0, 0.5f, 0.005f}, {-8, 0, 0}), Shade(look.shirt, 1.08f));
  // The neck reaches from 0.46 to 0.66 with its rounded ends, past the head joint at 0.57, so no
  // gap opens when the head turns a little.
  b.Add(Limb(0.1f, 0.05f, 0.05f, 10), Place({0, 0.61f, 0}), look.skin);
  // The chest's front at the profile radius 0.156, about 0.097 for a build of 0. Lapels, placket
  // and buttons are placed from it and so follow the build.
  const float front = 0.156f * depth;
  if (jacket) {
    // The open front shows the shirt; lapels either side of it.
    b.Add(RoundedBox({0.085f, 0.3f, 0.02f}, 0.008f), Place({0, 0.3f, front + 0.012f}, {-4, 0, 0}), look.shirt);
    for (float side : {-1.0f, 1.0f}) {
      b.Add(RoundedBox({0.035f, 0.2f, 0.016f}, 0.006f), Place({side * 0.056f, 0.35f, front + 0.016f}, {-6, 0, side * 14}),
            Shade(look.jacket, 0.82f));
    }
  } else {
    // A placket with buttons down the shirt's front.
    b.Add(RoundedBox({0.028f, 0.36f, 0.006f}, 0.002f), Place({0, 0.25f, front + 0.002f}, {-3, 0, 0}), Shade(look.shirt, 0.9f));
    for (int i = 0; i < 4; ++i) {
      b.Add(eng::MeshFactory::Sphere(1, 3, 6), Place({0, 0.36f - 0.09f * float(i), front + 0.005f}, {}, {0.006f, 0.006f, 0.003f}),
            palette::kTrim);
    }
  }
}

/// One part per bone, each built in its bone's space.
std::array<MeshBuilder, kBoneCount> Parts(const BodyLook& look) {
  std::array<MeshBuilder, kBoneCount> parts;
  const eng::Color sleeve = look.jacket.a > 0 ? look.jacket : look.shirt;
  Pelvis(parts[size_t(Bone::Hips)], look);
  Chest(parts[size_t(Bone::Torso)], look);
  for (Bone leg : {Bone::LegL, Bone::LegR}) Thigh(parts[size_t(leg)], look);
  for (Bone shin : {Bone::ShinL, Bone::ShinR}) Shin(parts[size_t(shin)], look);
  for (Bone arm : {Bone::ArmL, Bone::ArmR}) UpperArm(parts[size_t(arm)], sleeve);
  for (Bone arm : {Bone::ForearmL, Bone::ForearmR}) Forearm(parts[size_t(arm)], look, sleeve);
  Face(parts[size_t(Bone::Head)], look);
  return parts;
}

/// Appends a part on one bone: from the bone's space at rest into the body's, with a little shade
/// on faces turned down (a soft occlusion that costs nothing at run time).
void Append(eng::Mesh& body, const eng::Mesh& part, Bone bone) {
  const eng::Vec3 joint = JointAtRest(bone);
  // Must be read before vertices are added, since it shifts the part's indices past those already
  // in the body.
  const auto base = uint32_t(body.vertices.size());
  for (size_t v = 0; v < part.vertices.size(); ++v) {
    const eng::Vec3 n = v < part.normals.size() ? part.normals[v] : eng::Vec3(0, 1, 0);
    eng::Color c = v < part.colors.size() ? part.colors[v] : eng::Colors::White;
    // Faces turned up keep their full colour, upright ones get 0.9 of it and faces turned down
    // 0.8.
    const float light = 0.9f + 0.1f * n.y;
    c = {c.r * light, c.g * light, c.b * light, c.a};
    body.vertices.push_back(part.vertices[v] + joint);
    body.normals.push_back(n);
    body.uv.push_back(v < part.uv.size() ? part.uv[v] : eng::Vec2(0));
    body.colors.push_back(c);
    eng::BoneWeight w;
    // One bone at full weight moves the part as a rigid piece; nothing bends across a joint, which
    // is why the limbs overlap there.
    w.boneIndex = {int(bone), 0, 0, 0};
    w.weight = {1, 0, 0, 0};
    body.boneWeights.push_back(w);
  }
  std::vector<uint32_t> tris = body.GetTriangles(0);
  // All of the part's sub-meshes are flattened into the body's sub-mesh 0, so the body is drawn
  // with a single material and differs only by vertex colour.
  for (uint32_t i : part.AllTriangles()) tris.push_back(base + i);
  body.SetTriangles(std::move(tris), 0);
}

}  // namespace

const std::array<BoneSpec, kBoneCount>& Skeleton() {
  // Entries are looked up by the Bone value, so their order must match that enum. Bone::Count as
  // the parent marks the root, and offsets are measured from the parent's joint.
  static const std::array<BoneSpec, kBoneCount> bones = {{
      {"Hips", Bone::Count, {0, 0.93f, 0}},
      {"LegL", Bone::Hips, {-0.09f, -0.05f, 0}},
      {"ShinL", Bone::LegL, {0, -kThigh, 0}},
      {"LegR", Bone::Hips, {0.09f, -0.05f, 0}},
      {"ShinR", Bone::LegR, {0, -kThigh, 0}},
      {"Torso", Bone::Hips, {0, 0.08f, 0}},
      {"ArmL", Bone::Torso, {-0.19f, 0.44f, 0}},
      {"ForearmL", Bone::ArmL, {0, -kUpperArm, 0}},
      {"ArmR", Bone::Torso, {0.19f, 0.44f, 0}},
      {"ForearmR", Bone::ArmR, {0, -kUpperArm, 0}},
      {"Head", Bone::Torso, {0, 0.57f, 0}},
  }};
  return bones;
}

eng::Vec3 JointAtRest(Bone bone) {
  eng::Vec3 at{0};
  // Adding offsets is enough because bones have no rotation at rest. The head comes to 0.57 + 0.08
  // + 0.93 = 1.58 high. The walk ends only at Bone::Count, so the parents must not form a loop.
  for (Bone b = bone; b != Bone::Count; b = Skeleton()[size_t(b)].parent) at += Skeleton()[size_t(b)].offset;
  return at;
}

eng::Vec3 HeadSurface(eng::Vec3 direction) {
  const eng::Vec3 d = eng::Normalize(direction);
  // A direction that normalises to zero has no exit point, so the crown of the skull stands in for
  // it.
  if (d == eng::Vec3(0)) return {0, kSkull.y, 0};
  // The skull's centre lies inside the jaw ellipsoid too, so a ray leaves both, and the farther
  // exit is the visible skin.
  const float t = std::max(ExitDistance(d, {0, 0, 0}, kSkull), ExitDistance(d, kJawCentre, kJaw));
  return d * t;
}

eng::MeshPtr BodyMesh(const BodyLook& look) {
  auto body = std::make_shared<eng::Mesh>();
  body->name = "Body";
  std::array<MeshBuilder, kBoneCount> parts = Parts(look);
  for (int b = 0; b < kBoneCount; ++b) {
    if (!parts[size_t(b)].Empty()) Append(*body, *parts[size_t(b)].Build("Part"), Bone(b));
  }
  for (int b = 0; b < kBoneCount; ++b) {
    // The inverse of the rest pose, a plain shift back to the joint. The list is in bone order
    // because the vertices' bone indices point into it.
    body->bindPoses.push_back(glm::translate(eng::Mat4(1), -JointAtRest(Bone(b))));
  }
  return body;
}

// The part must be in the head bone's space, with the head joint at its origin, as the face is. It
// then follows the head rigidly and gets the same downward shading.
void AddToHead(eng::Mesh& body, const eng::Mesh& part) { Append(body, part, Bone::Head); }

}  // namespace scenes::art
