// Ray casts against a town-sized static scene, and one physics step with moving bodies and triggers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using eng::Vec3;

constexpr float kTownSize = 400;

eng::BoxCollider* AddBox(eng::World& world, Vec3 position, Vec3 size, bool trigger = false) {
  auto* o = world.CreateObject("box");
  o->transform()->SetPosition(position);
  auto* box = o->AddComponent<eng::BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  return box;
}

/// A ground plate and a grid of buildings of random sizes and turns.
void BuildTown(eng::World& world, int buildings, std::mt19937& rng) {
  // Centred at y -0.5 with height 1, so the top face lies at y 0, where the buildings stand.
  AddBox(world, {0, -0.5f, 0}, {kTownSize, 1, kTownSize});
  std::uniform_real_distribution<float> size(2, 12), height(3, 30), turn(0, 90);
  // Rounding up gives a square grid with room for them all: 1000 buildings make side 32 and pitch
  // 400 / 33, about 12.1, with outer centres near -187.9 and 187.9. With 0 buildings side is 0,
  // but the loop that divides by it does not run.
  int side = int(std::ceil(std::sqrt(float(buildings))));
  float pitch = kTownSize / float(side + 1);
  for (int i = 0; i < buildings; ++i) {
    Vec3 p(-kTownSize / 2 + pitch * float(i % side + 1), 0, -kTownSize / 2 + pitch * float(i / side + 1));
    float h = height(rng);
    auto* box = AddBox(world, {p.x, h / 2, p.z}, {size(rng), h, size(rng)});
    box->transform()->SetRotation(eng::Euler(0, turn(rng), 0));
  }
}

void BM_RaycastTown(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  eng::World world;
  world.AddSystem<eng::PhysicsWorld>();
  std::mt19937 rng(7);
  BuildTown(world, int(state.range(0)), rng);
  world.Frame(0.02f);
  std::uniform_real_distribution<float> coord(-kTownSize / 2, kTownSize / 2), angle(0, 6.2831853f), eye(1, 2);
  std::vector<eng::Ray> rays(1024);
  for (auto& r : rays) {
    float a = angle(rng);
    // The ray drops 0.05 for each unit of horizontal travel, so from an eye height of 1 to 2 it
    // meets y 0 after 20 to 40 units, unless a building stops it or the plate ends first.
    r = {{coord(rng), eye(rng), coord(rng)}, eng::Normalize(Vec3(std::cos(a), -0.05f, std::sin(a)))};
  }
  size_t i = 0, hits = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    hits += eng::Physics::Raycast(rays[i++ % rays.size()], hit, 50);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
  state.counters["colliders"] = double(state.range(0) + 1);
  state.counters["hit_share"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastTown)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

/// Steers its dynamic body round a circle, as a walker would.
class CircleDriver : public eng::Component {
 public:
  Vec3 centre{0, 0, 0};
  float radius = 10, speed = 4;
  void OnPhysicsStep() override {
    auto* rb = gameObject()->GetComponent<eng::Rigidbody>();
    Vec3 p = rb->position() - centre;
    Vec3 along = eng::Normalize(Vec3(-p.z, 0, p.x));
    // The pull equals the distance error: at (12, 0, 0) with radius 10 it is 2 towards the centre,
    // added to 4 along z. Inside the circle the factor is negative and pushes outwards.
    Vec3 inward = eng::Normalize(Vec3(-p.x, 0, -p.z)) * (glm::length(Vec3(p.x, 0, p.z)) - radius);
    Vec3 v = along * speed + inward;
    // Vertical velocity is passed through, so falling and landing stay with the physics step.
    rb->SetVelocity({v.x, rb->velocity().y, v.z});
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  eng::World world;
  world.AddSystem<eng::PhysicsWorld>();
  std::mt19937 rng(11);
  BuildTown(world, int(state.range(0)), rng);
  // A clear square in the middle of the town for the traffic.
  for (auto* c : eng::Physics::OverlapBox({0, 10, 0}, {30, 9.5f, 30})) world.Destroy(c->gameObject());
  const int bodies = 50, triggers = 20;
  for (int i = 0; i < bodies; ++i) {
    float a = 6.2831853f * float(i) / bodies;
    // Radii cycle through 8, 12, 16, 20 and 24, with ten walkers on each.
    float r = 8 + float(i % 5) * 4;
    auto* o = world.CreateObject("walker");
    o->transform()->SetPosition({r * std::cos(a), 0.6f, r * std::sin(a)});
    o->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    o->AddComponent<eng::Rigidbody>()->SetFreezeRotation(true);
    auto* d = o->AddComponent<CircleDriver>();
    d->radius = r;
  }
  for (int i = 0; i < triggers; ++i) {
    float a = 6.2831853f * float(i) / triggers;
    // The boxes are not turned: the first covers x 12.5 to 15.5 and z -6 to 6, so a walker
    // circling at radius 16 is inside it at z 5, where x is about 15.2.
    AddBox(world, {14 * std::cos(a), 1, 14 * std::sin(a)}, {3, 2, 12}, true);
  }
  // Untimed frames let the walkers, started 0.1 above the ground, drop and get moving first.
  world.RunFrames(30);
  for (auto _ : state) world.Frame(0.02f);  // exactly one physics step plus one frame
  state.counters["colliders"] = double(state.range(0) + 1 + bodies + triggers);
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
