/*
 * Times three jobs, each in a small world of its own: baking a skinned mesh, stepping particles
 * and turning a screen point into a ray. Setup comes before the timing loop and no world frame is
 * run, so the cost shown is that of the called method.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// A hair-strand-like skinned piece: a capsule of ~2000 vertices bound to four stacked bones,
// each vertex blended between two of them (argument 2) or on one alone, as a body's parts are (1).
void BM_BakeSkinnedMesh(benchmark::State& state) {
  const bool blended = state.range(0) == 2;
  eng::World world;
  auto* o = world.CreateObject("strand");
  auto* skin = o->AddComponent<eng::SkinnedMeshRenderer>();
  auto mesh = eng::MeshFactory::Capsule(0.1f, 2, 40, 48);
  std::vector<eng::Transform*> bones;
  for (int b = 0; b < 4; ++b) {
    auto* t = world.CreateObject("bone")->transform();
    t->SetPosition({0, -1 + 0.5f * float(b), 0});
    bones.push_back(t);
    skin->bones.emplace_back(t);
    // Taken while the bone is unrotated, so it maps mesh space to the bone at rest. The turn of
    // bones[3] below must come later, or it would become part of the rest shape.
    mesh->bindPoses.push_back(t->WorldToLocal() * o->transform()->LocalToWorld());
  }
  for (const eng::Vec3& v : mesh->vertices) {
    eng::BoneWeight w;
    // The cap of 2.999 keeps int(f) at 2 or less, so int(f) + 1 stays within the four bones. A
    // vertex at y 0.3 gives f 2.6: bones 2 and 3 with weights 0.4 and 0.6.
    float f = eng::Clamp((v.y + 1) * 2, 0, 2.999f);
    w.boneIndex = {int(f), int(f) + 1, 0, 0};
    w.weight = blended ? std::array<float, 4>{1 - (f - float(int(f))), f - float(int(f)), 0, 0}
                       : std::array<float, 4>{1, 0, 0, 0};
    mesh->boneWeights.push_back(w);
  }
  skin->sharedMesh = mesh;
  bones[3]->SetLocalRotation(eng::AngleAxis(20, {1, 0, 0}));
  eng::Mesh baked;
  for (auto _ : state) {
    skin->BakeMesh(baked);
    benchmark::DoNotOptimize(baked.vertices.data());
  }
  state.counters["vertices"] = double(mesh->vertices.size());
}
BENCHMARK(BM_BakeSkinnedMesh)->Arg(1)->Arg(2);

void BM_ParticleStep1000(benchmark::State& state) {
  eng::World world;
  auto* ps = world.CreateObject("fx")->AddComponent<eng::ParticleSystem>();
  ps->gravityModifier = 1;
  // Long enough that no particle expires during the run, which keeps the count at 1000.
  ps->startLifetime = 1e6f;
  ps->Emit(1000);
  for (auto _ : state) ps->Simulate(1.0f / 60.0f);
}
BENCHMARK(BM_ParticleStep1000);

void BM_ScreenPointToRay(benchmark::State& state) {
  eng::World world;
  auto* cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
  cam->transform()->SetEulerAngles({10, 30, 0});
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cam->ScreenPointToRay(eng::Vec2(x, 360)));
    x = x > 1280 ? 0 : x + 1;
  }
}
BENCHMARK(BM_ScreenPointToRay);

}  // namespace

BENCHMARK_MAIN();
