#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/nav/NavFixture.h"

namespace {

using eng::Vec3;
using test::Flat;
using NavMeshAgentTest = test::NavFixture;

struct Rect {
  Vec3 center, size;
  bool Contains(Vec3 p) const { return std::abs(p.x - center.x) < size.x / 2 && std::abs(p.z - center.z) < size.z / 2; }
};

struct WallCase {
  const char* what;
  std::vector<Rect> walls;
};

class WallTest : public test::NavFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, WalksAroundWallsToItsDestination) {
  Floor();
  for (const Rect& w : GetParam().walls) Box(w.center, w.size, false);
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* agent = Agent({0, 0, -4});
  agent->stoppingDistance = 0.3f;
  const Vec3 goal{0, 0, 4};
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->pathPending());

  std::vector<float> remaining;
  bool inWall = false;
  bool arrived = RunUntil([&] {
    for (const Rect& w : GetParam().walls) inWall |= w.Contains(Pos(agent));
    if (eng::Time::FrameCount() % 20 == 5) remaining.push_back(agent->remainingDistance());
    return Flat(Pos(agent), goal) <= 0.35f && agent->velocity() == Vec3(0);
  });
  EXPECT_TRUE(arrived) << Pos(agent).x << " " << Pos(agent).z;
  EXPECT_FALSE(inWall);
  EXPECT_NEAR(Pos(agent).y, 0, 0.06f);
  EXPECT_TRUE(agent->hasPath());
  ASSERT_GE(remaining.size(), 3u);
  EXPECT_GT(remaining.front(), 8.5f);  // along the path, not straight through the wall
  for (size_t i = 1; i < remaining.size(); ++i) EXPECT_LE(remaining[i], remaining[i - 1] + 0.01f) << i;
  EXPECT_LE(agent->remainingDistance(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, WallTest,
    ::testing::Values(WallCase{"ShortWall", {{{0, 1, 0}, {6, 2, 0.4f}}}},
                      WallCase{"DoorOf1m2", {{{-3.8f, 1, 0}, {12.4f, 2, 0.4f}}, {{6.8f, 1, 0}, {6.4f, 2, 0.4f}}}}),
    [](const ::testing::TestParamInfo<WallCase>& info) { return std::string(info.param.what); });

TEST_F(NavMeshAgentTest, SpeedZeroHoldsWithoutDriftAndResumes) {
  Floor();
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* agent = Agent({0, 0, -8});
  const Vec3 goal{0, 0, 8};
  agent->SetDestination(goal);
  world->RunSeconds(1);
  agent->speed = 0;
  world->RunFrames(1);
  const Vec3 held = Pos(agent);
  EXPECT_GT(held.z, -7.5f);

  // Another agent appears overlapping it, then heads for the very spot it stands on: it is not pushed.
  eng::NavMeshAgent* other = Agent(held + Vec3(0.2f, 0, 0), "Other");
  other->SetDestination(held);
  for (int i = 0; i < 300; ++i) {
    world->RunFrames(1);
    ASSERT_EQ(Pos(agent), held) << "frame " << i;
    ASSERT_EQ(agent->velocity(), Vec3(0));
  }
  EXPECT_LT(Flat(Pos(other), held), 1.0f);
  EXPECT_LT(eng::Distance(agent->destination(), goal), 0.06f);  // on the mesh surface
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), goal.z - held.z, 0.05f);

  agent->speed = 3.5f;
  EXPECT_TRUE(RunUntil([&] { return Flat(Pos(agent), goal) < 0.05f; }));

  // isStopped holds the same way.
  agent->SetDestination({0, 0, 0});
  world->RunSeconds(0.5f);
  agent->isStopped = true;
  world->RunFrames(1);
  const Vec3 stopped = Pos(agent);
  world->RunSeconds(1);
  EXPECT_EQ(Pos(agent), stopped);
}

// Walkers set the destination on every physics step.
struct Follower : eng::Component {
  eng::Ref<eng::NavMeshAgent> agent;
  Vec3 target{0};
  void OnPhysicsStep() override { agent->SetDestination(target); }
};

TEST_F(NavMeshAgentTest, SameDestinationEveryStepKeepsTheWalkSmooth) {
  // A serpentine, where a path searched anew keeps changing its mind.
  Floor();
  for (int i = 0; i < 4; ++i) Box({i % 2 ? 2.0f : -2.0f, 1, -6.0f + 4.0f * float(i)}, {16, 2, 0.4f}, false);
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* agent = Agent({0, 0, -9});
  auto* follower = agent->gameObject()->AddComponent<Follower>();
  follower->agent = agent;
  follower->target = {0, 0, 9};
  ASSERT_TRUE(RunUntil([&] { return agent->hasPath(); }, 10));
  EXPECT_GT(agent->remainingDistance(), 50);

  float best = agent->remainingDistance();
  float minSpeed = 100;
  int stalls = 0;
  bool arrived = RunUntil(
      [&] {
        float r = agent->remainingDistance();
        if (r < 1) return r < 0.05f;
        EXPECT_FALSE(agent->pathPending());
        if (r >= best) ++stalls;
        best = std::min(best, r);
        if (eng::Time::Now() > 1.0) minSpeed = std::min(minSpeed, glm::length(agent->velocity()));
        return false;
      },
      3600);
  EXPECT_TRUE(arrived) << Pos(agent).x << " " << Pos(agent).z;
  // A corridor shortcut can lengthen the path for a few frames; searching the
  // path anew on every step makes the walk lose ground again and again.
  EXPECT_LE(stalls, 10);
  EXPECT_GT(minSpeed, 1.0f);  // slows for the turns, never stops or restarts
}

TEST_F(NavMeshAgentTest, OffMeshDestinationsGoToTheNearestMeshPoint) {
  Floor();
  Box({3, 0.5f, 3}, {1, 1, 1}, false);  // a chair-sized obstacle
  ASSERT_TRUE(nav->Build());
  struct Case {
    const char* what;
    Vec3 target;
    Vec3 expected;
  };
  const float r = nav->settings.agentRadius;
  const Case cases[] = {
      {"beyond the floor's edge", {0, 0, 12}, {0, 0, 10 - r}},
      {"inside an obstacle", {3, 0.5f, 2.9f}, {3, 0, 2.5f - r}},
      {"above the floor", {-3, 1.5f, 2}, {-3, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::NavMeshAgent* agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination(c.target));
    EXPECT_LT(eng::Distance(agent->destination(), c.expected), 0.15f);
    EXPECT_TRUE(RunUntil([&] { return eng::Distance(Pos(agent), agent->destination()) < 0.05f; }));
    eng::Destroy(agent->gameObject());
  }

  eng::NavMeshAgent* agent = Agent({0, 0, 0});
  ASSERT_TRUE(agent->SetDestination({1, 0, 1}));
  EXPECT_FALSE(agent->SetDestination({60, 0, 0}));  // nothing near: the old destination stays
  EXPECT_LT(eng::Distance(agent->destination(), {1, 0, 1}), 0.06f);
}

TEST_F(NavMeshAgentTest, PositionsWrittenToTheTransformAreAdopted) {
  Floor();
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* agent = Agent({-6, 0, -6});
  const Vec3 goal{6, 0, 6};
  agent->SetDestination(goal);
  world->RunSeconds(1);

  // A jump (a respawn): the walk goes on from there.
  agent->transform()->SetPosition({6, 0, -6});
  world->RunFrames(2);
  EXPECT_LT(Flat(Pos(agent), {6, 0, -6}), 0.2f);
  world->RunSeconds(0.5f);
  EXPECT_GT(Pos(agent).z, -6);
  EXPECT_LT(std::abs(Pos(agent).x - 6), 0.5f);

  // A snap onto a seat above the floor while standing: the transform stays on the seat.
  agent->speed = 0;
  const Vec3 seat{2, 0.5f, -2};
  agent->transform()->SetPositionAndRotation(seat, eng::Euler(0, 90, 0));
  world->RunSeconds(1);
  EXPECT_EQ(Pos(agent), seat);
  agent->transform()->SetRotation(eng::Euler(0, 180, 0));  // turning alone changes nothing
  world->RunFrames(3);
  EXPECT_EQ(Pos(agent), seat);

  agent->speed = 3.5f;
  world->RunFrames(5);
  EXPECT_NEAR(Pos(agent).y, 0, 0.06f);
  EXPECT_LT(Flat(Pos(agent), seat), 0.5f);

  // A warp lands on the mesh at once, the pivot baseOffset above it, and keeps the destination.
  agent->baseOffset = 1;
  EXPECT_FALSE(agent->Warp({60, 0, 0}));
  ASSERT_TRUE(agent->Warp({-2, 3, 12}));
  EXPECT_LT(eng::Distance(Pos(agent), {-2, 1, 10 - nav->settings.agentRadius}), 0.15f);
  EXPECT_TRUE(RunUntil([&] { return Flat(Pos(agent), goal) < 0.05f; }));
  EXPECT_NEAR(Pos(agent).y, 1, 0.06f);
}

TEST_F(NavMeshAgentTest, TwoAgentsAvoidEachOther) {
  Floor();
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* a = Agent({-6, 0, 0}, "A");
  eng::NavMeshAgent* b = Agent({6, 0, 0.05f}, "B");
  a->SetDestination({6, 0, 0});
  b->SetDestination({-6, 0, 0});
  float closest = 100;
  bool done = RunUntil([&] {
    closest = std::min(closest, Flat(Pos(a), Pos(b)));
    return Flat(Pos(a), {6, 0, 0}) < 0.1f && Flat(Pos(b), {-6, 0, 0}) < 0.1f;
  });
  EXPECT_TRUE(done);
  EXPECT_GT(closest, 0.9f * (a->radius + b->radius));
}

TEST_F(NavMeshAgentTest, AgentsJoinWhenTheyCanAndLeaveWhenDisabled) {
  Floor();
  // Before the mesh exists the destination waits.
  eng::NavMeshAgent* early = Agent({-5, 0, 0}, "Early");
  ASSERT_TRUE(early->SetDestination({-5, 0, 5}));
  world->RunFrames(10);
  EXPECT_TRUE(early->pathPending());
  EXPECT_EQ(Pos(early), Vec3(-5, 0, 0));
  ASSERT_TRUE(nav->Build());
  EXPECT_TRUE(RunUntil([&] { return Flat(Pos(early), {-5, 0, 5}) < 0.05f; }));

  // A clone of an inactive template joins as it becomes active.
  auto* templ = world->CreateObject("Customer");
  templ->SetActive(false);
  templ->AddComponent<eng::NavMeshAgent>()->speed = 2.2f;
  auto* clone = world->Clone(*templ, {.position = Vec3(5, 0, -5)});
  auto* agent = clone->GetComponent<eng::NavMeshAgent>();
  EXPECT_EQ(nav->AgentCount(), 1);
  clone->SetActive(true);
  EXPECT_EQ(nav->AgentCount(), 2);
  EXPECT_EQ(agent->speed, 2.2f);
  agent->SetDestination({5, 0, 5});
  world->RunSeconds(1);
  EXPECT_GT(Pos(agent).z, -4);

  // Disabled: it stands; enabled again: it goes on to the same destination.
  agent->SetEnabled(false);
  const Vec3 parked = Pos(agent);
  world->RunSeconds(1);
  EXPECT_EQ(Pos(agent), parked);
  EXPECT_EQ(agent->velocity(), Vec3(0));
  EXPECT_EQ(nav->AgentCount(), 1);
  agent->SetEnabled(true);
  EXPECT_TRUE(RunUntil([&] { return Flat(Pos(agent), {5, 0, 5}) < 0.05f; }));

  // Destroyed while walking: it leaves the crowd, so another agent can take its last place.
  agent->SetDestination({5, 0, -5});
  world->RunFrames(10);
  const Vec3 last = Pos(agent);
  eng::Destroy(clone);
  world->RunFrames(1);
  EXPECT_EQ(nav->AgentCount(), 1);
  early->SetDestination(last);
  EXPECT_TRUE(RunUntil([&] { return Flat(Pos(early), last) < 0.05f; }));
}

TEST_F(NavMeshAgentTest, RemainingDistanceIsUnknownUntilThePathIsFound) {
  Floor();
  ASSERT_TRUE(nav->Build());
  eng::NavMeshAgent* agent = Agent({0, 0, 0});
  EXPECT_EQ(agent->remainingDistance(), 0);
  EXPECT_FALSE(agent->hasPath());
  agent->SetDestination({3, 0, 4});
  EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
  world->RunFrames(1);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance() + Flat(Pos(agent), {0, 0, 0}), 5, 0.05f);
}

}  // namespace
