#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/barbershop/ApplyCollideraAndScript.h"
#include "game/barbershop/HairPieceBatch.h"
#include "game/barbershop/SkinnedToMeshRenderer.h"
#include "kits/meshcut/CutTarget.h"
#include "scenes/SceneKit.h"
#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Palette.h"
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

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

float ElevationDegrees(eng::Vec3 n) { return glm::degrees(std::asin(eng::Clamp(n.y, -1, 1))); }

/// The mesh moved so that its bounds' middle is its origin; returns where that middle was.
eng::Vec3 Centre(eng::Mesh& mesh) {
  const eng::Vec3 middle = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
  for (eng::Vec3& v : mesh.vertices) v -= middle;
  return middle;
}

/// The kind's button picture: the head seen from the front, with only this kind of hair on it.
eng::SpritePtr Icon(const CustomerLook& look, const HairStyle& style, const std::string& name) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<eng::Texture>(kSize, kSize, name);
  texture->Fill(eng::Colors::Clear);
  const eng::Color skin = look.body.skin, hair = look.body.hair;
  const eng::Color rim = art::Shade(skin, 0.6f);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = (float(x) + 0.5f) / kSize * 2 - 1, v = (float(y) + 0.5f) / kSize * 2 - 1;
      const float d2 = (u * u) / 0.66f + (v * v) / 0.88f;
      if (d2 > 1) continue;
      const eng::Vec3 n{u / 0.81f, v / 0.94f, std::sqrt(std::max(0.0f, 1 - d2))};
      eng::Color c = style.region.Contains(eng::Normalize(n)) ? hair : (d2 > 0.88f ? rim : skin);
      if (std::abs(std::abs(n.x) - 0.36f) < 0.09f && std::abs(n.y - 0.08f) < 0.06f) c = {0.1f, 0.08f, 0.08f, 1};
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

/// Long locks that only the scissors cut (kit targets, no trigger): one over each ear and one of
/// the fringe, under "HairLocks" among the head hair's pieces, so they show while that kind is
/// cut. Each hangs from its root (its origin), which stays on the head when a cut drops the rest.
void AddLocks(eng::World& world, eng::SceneObject* pieces, const CustomerLook& look, const eng::MaterialPtr& material) {
  auto* holder = Child(world, "HairLocks", pieces);
  art::HairLay lay;
  lay.flow = art::HairFlow::Down;
  lay.thickness = 0.006f;
  lay.lift = 0.008f;
  lay.hang = 0.8f;
  lay.strands = 7;
  lay.spread = 0.014f;
  const eng::Vec3 roots[] = {{-1, 0.12f, 0.05f}, {1, 0.12f, 0.05f}, {-0.4f, 0.62f, 0.68f}};
  for (size_t i = 0; i < std::size(roots); ++i) {
    lay.length = i < 2 ? 0.11f : 0.075f;
    const eng::Vec3 root = art::HeadSurface(roots[i]);
    auto* lock = Child(world, "HairLock" + std::to_string(i), holder, root);
    eng::MeshPtr mesh = art::HairClump(roots[i], lay, art::Shade(look.body.hair, 1.05f), 700 + uint32_t(i));
    for (eng::Vec3& v : mesh->vertices) v -= root;
    AddMesh(lock, mesh, material);
    auto* target = lock->AddComponent<kit::CutTarget>();
    target->isCutting = true;
    target->capCut = false;  // bundles of open strands: nothing to close
    target->anchored = true;
  }
}

/// The pieces' parent shows them as one mesh while the kind is cut.
void Batch(eng::SceneObject* real, const eng::MaterialPtr& material) {
  real->AddComponent<eng::MeshFilter>();
  real->AddComponent<eng::MeshRenderer>()->SetMaterial(material);
  real->AddComponent<HairPieceBatch>();
}

}  // namespace

std::vector<eng::MeshPtr> HairClumps(const HairStyle& style, eng::Color colour) {
  std::vector<eng::MeshPtr> clumps;
  const std::vector<eng::Vec3> directions = RegionDirections(style.region, style.pieces);
  const uint32_t seed = uint32_t(style.kind) * 7919u + uint32_t(style.pieces);
  for (size_t i = 0; i < directions.size(); ++i) {
    clumps.push_back(art::HairClump(directions[i], style.lay, colour, seed + uint32_t(i) * 131u));
  }
  return clumps;
}

eng::MeshPtr HairMesh(const HairStyle& style, eng::Color colour) {
  art::MeshBuilder all;
  for (const eng::MeshPtr& clump : HairClumps(style, colour)) all.Add(clump, art::Place(art::kHeadCentre));
  return all.Build(std::string(NameOf(style.kind)) + "Look");
}

eng::MeshPtr HairLayer(const HairStyle& style, const art::BodyLook& body) {
  const bool head = style.kind == HairType::Head;
  // Shaded a little below the hair itself: the roots and what a clipper leaves read darker.
  const eng::Color colour = art::Shade(Mix(body.skin, body.hair, head ? 0.82f : 0.42f), head ? 0.85f : 1.0f);
  // Curls stand on a thick mass of their own; other hair lies close.
  const float lift = !head ? 0.0012f : style.lay.flow == art::HairFlow::Out ? 0.011f : 0.0025f;
  eng::MeshPtr shell = art::HairShell([&](eng::Vec3 d) { return style.region.Margin(d); }, lift, colour,
                                      uint32_t(style.kind) * 31u);
  for (eng::Vec3& v : shell->vertices) v += art::kHeadCentre;
  return shell;
}

HairMachanisum BuildHair(eng::World& world, const Body& body, SampleAi& ai, const HairStyle& style,
                         const CustomerLook& look) {
  const char* name = NameOf(style.kind);
  const auto material = Lit(eng::Colors::White);

  const std::vector<eng::MeshPtr> clumps = HairClumps(style, look.body.hair);
  art::MeshBuilder all;
  for (const eng::MeshPtr& clump : clumps) all.Add(clump, art::Place(art::kHeadCentre));
  auto* dummy = Child(world, name, body.head);
  AddMesh(dummy, all.Build(std::string(name) + "Look"), material);
  auto* real = Child(world, std::string(name) + "Pieces", body.head, art::kHeadCentre);
  real->SetActive(false);
  Batch(real, material);
  if (style.kind == HairType::Head) AddLocks(world, real, look, material);

  std::vector<eng::Ref<eng::MeshRenderer>> staticPieces;
  std::vector<eng::Ref<eng::SkinnedMeshRenderer>> skinnedPieces;
  for (size_t i = 0; i < clumps.size(); ++i) {
    eng::Mesh& shape = *clumps[i];
    const eng::Vec3 at = Centre(shape);
    auto* piece = Child(world, Numbered(name, int(i)), real, at);
    if (style.skinned) {
      skinnedPieces.emplace_back(SkinnedPiece(piece, shape, body, eng::Normalize(at), material));
    } else {
      AddMesh(piece, clumps[i], material);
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
