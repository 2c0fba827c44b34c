#include <cmath>
#include <cstdio>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/barbershop/ApplyCollideraAndScript.h"
#include "game/barbershop/SkinnedToMeshRenderer.h"
#include "kits/meshcut/CutTarget.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/CustomerParts.h"

namespace scenes::barbershop::customer {

namespace {

/// The static look's name; the pieces are "<name>000"..., their parent "<name>Pieces".
const char* NameOf(HairType kind) {
  switch (kind) {
    case HairType::Mustache: return "Mustache";
    case HairType::Beard: return "Beard";
    default: return "HeadHair";
  }
}

std::string Numbered(const char* prefix, int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", n);
  return prefix + std::string(buffer);
}

float ElevationDegrees(eng::Vec3 n) { return glm::degrees(std::asin(eng::Clamp(n.y, -1, 1))); }

/// The kind's button picture: the head seen from the front, with only this kind of hair on it.
eng::SpritePtr Icon(const CustomerLook& look, const HairStyle& style, const std::string& name) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<eng::Texture>(kSize, kSize, name);
  texture->Fill(eng::Colors::Clear);
  const eng::Color rim{look.skin.r * 0.6f, look.skin.g * 0.6f, look.skin.b * 0.6f, 1};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = (float(x) + 0.5f) / kSize * 2 - 1, v = (float(y) + 0.5f) / kSize * 2 - 1;
      const float d2 = (u * u + v * v) / 0.81f;
      if (d2 > 1) continue;
      const eng::Vec3 n{u / 0.9f, v / 0.9f, std::sqrt(1 - d2)};
      eng::Color c = style.region.Contains(n) ? look.hairColor : (d2 > 0.88f ? rim : look.skin);
      if (std::abs(std::abs(n.x) - 0.35f) < 0.08f && std::abs(n.y - 0.19f) < 0.08f) c = {0.1f, 0.08f, 0.08f, 1};
      texture->SetPixel(x, y, c);
    }
  }
  return eng::Sprite::FromTexture(texture, name);
}

/// A piece as a skinned mesh on the head and jaw bones, weighted towards the jaw the lower it sits.
eng::SkinnedMeshRenderer* SkinnedPiece(eng::SceneObject* piece, const eng::Mesh& shape, const Body& body,
                                       eng::Vec3 direction, const eng::MaterialPtr& material) {
  auto mesh = std::make_shared<eng::Mesh>(shape);
  const float jaw = eng::Clamp01((-ElevationDegrees(direction) - 15) / 45);
  eng::BoneWeight weight;
  weight.boneIndex = {0, 1, 0, 0};
  weight.weight = {1 - jaw, jaw, 0, 0};
  mesh->boneWeights.assign(mesh->vertices.size(), weight);
  const eng::Mat4 toWorld = piece->transform()->LocalToWorld();
  mesh->bindPoses = {body.head->transform()->WorldToLocal() * toWorld, body.jaw->transform()->WorldToLocal() * toWorld};
  auto* renderer = piece->AddComponent<eng::SkinnedMeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->bones = {body.head->transform(), body.jaw->transform()};
  renderer->rootBone = body.head->transform();
  renderer->SetMaterial(material);
  return renderer;
}

/// Long locks that only the scissors cut (kit targets, no trigger): one over each ear and a
/// fringe, under "HairLocks" among the head hair's pieces, so they show while that kind is cut.
void AddLocks(eng::World& world, eng::SceneObject* pieces, const eng::MaterialPtr& material) {
  auto* holder = Child(world, "HairLocks", pieces);
  const struct {
    eng::Vec3 at, size;
  } locks[] = {{{-0.128f, -0.035f, 0.015f}, {0.022f, 0.15f, 0.03f}},
               {{0.128f, -0.035f, 0.015f}, {0.022f, 0.15f, 0.03f}},
               {{0, 0.055f, 0.118f}, {0.07f, 0.07f, 0.014f}}};
  for (size_t i = 0; i < std::size(locks); ++i) {
    auto* lock = Child(world, "HairLock" + std::to_string(i), holder, locks[i].at);
    AddMesh(lock, eng::MeshFactory::Box(locks[i].size), material);
    lock->AddComponent<kit::CutTarget>()->isCutting = true;
  }
}

}  // namespace

HairMachanisum BuildHair(eng::World& world, const Body& body, SampleAi& ai, const HairStyle& style,
                         const CustomerLook& look) {
  const char* name = NameOf(style.kind);
  const auto material = Lit(look.hairColor);
  const float r = kHeadRadius, lift = style.pieceSize.y / 2;

  auto* dummy = Child(world, name, body.head, kHeadCentre);
  AddMesh(dummy, RegionShell(style.region, r + style.pieceSize.y * 0.55f), material);
  auto* real = Child(world, std::string(name) + "Pieces", body.head, kHeadCentre);
  real->SetActive(false);
  if (style.kind == HairType::Head) AddLocks(world, real, material);

  const eng::MeshPtr shape = eng::MeshFactory::Box(style.pieceSize);
  std::vector<eng::Ref<eng::MeshRenderer>> staticPieces;
  std::vector<eng::Ref<eng::SkinnedMeshRenderer>> skinnedPieces;
  const std::vector<eng::Vec3> directions = RegionDirections(style.region, style.pieces);
  for (size_t i = 0; i < directions.size(); ++i) {
    const eng::Vec3 n = directions[i];
    auto* piece = Child(world, Numbered(name, int(i)), real, n * (r + lift));
    piece->transform()->SetLocalRotation(glm::rotation(eng::Vectors::Up, n));
    if (style.skinned) {
      skinnedPieces.emplace_back(SkinnedPiece(piece, *shape, body, n, material));
    } else {
      AddMesh(piece, shape, material);
      staticPieces.emplace_back(piece->GetComponent<eng::MeshRenderer>());
    }
  }

  if (style.skinned) {
    auto* converter = Child(world, std::string(name) + "Converter", body.root)
                          ->AddComponent<SkinnedToMeshRenderer>();
    converter->ai = &ai;
    converter->parent = real->transform();
    converter->skinnedMeshRenderer = std::move(skinnedPieces);
    converter->hairType = style.kind;
  } else {
    auto* converter = body.root->AddComponent<ApplyCollideraAndScript>();
    converter->ai = &ai;
    converter->hairType = style.kind;
    converter->meshRenderer = std::move(staticPieces);
  }

  HairMachanisum record;
  record.hairType = style.kind;
  record.hairPng = Icon(look, style, look.name + name);
  record.dummyHairs = dummy;
  record.realHairs = real;
  return record;
}

}  // namespace scenes::barbershop::customer
