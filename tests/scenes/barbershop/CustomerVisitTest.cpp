// Customers in the whole gameplay scene, headless.
#include <algorithm>
#include <fstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/barbershop/ManHead.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/GameTest.h"

namespace {

using Vesk::AI::States;

// Plays the gameplay scene from saved data and layout files. The scenes are registered in SetUp,
// and a test calls Load before it touches the spawner or the managers.
class CustomerVisitTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterScenes(*world);
  }
  /// The shop with the given chair and couch layouts (JSON arrays of points), for a returning player.
  void Load(const std::string& chairs, const std::string& couches) {
    // The saved values and both layout files are written before the scene loads, so they are in
    // place whenever the shop reads them.
    Vesk::Data::SaveData("TutorailOnce", 5);
    Vesk::Data::SaveData("FirstTimeDataSave", 1);
    // The array is spliced in as raw text, so the caller passes complete JSON, brackets included.
    std::ofstream(dataDir.path() / "barberShop_Chair.json") << R"({"furnituresPlacing": )" << chairs << "}";
    std::ofstream(dataDir.path() / "barberShop_Couch.json") << R"({"furnituresPlacing": )" << couches << "}";
    ASSERT_TRUE(world->LoadScene(Vesk::Data::SceneGamePlay));
    world->RunFrames(1);
  }
  // Dereferences the instance without a check, so it is for use after Load.
  static Ai_Manager& Spawner() { return *Ai_Manager::instance.Get(); }
};

TEST_F(CustomerVisitTest, OpenShopBringsACustomerWhoWalksToTheChairSitsAndIsBoundToItsHead) {
  Load(R"([{"designNumber": 0, "haveFurniture": true}])", R"([{"designNumber": 0, "haveFurniture": true}])");
  // One chair seat plus the two seats of couch design 0; the chair's seat comes first.
  ASSERT_EQ(Spawner().wayPoints.size(), 3u);
  // Opened through the switch in the UI, so the link from the toggle to shopOpen is covered too.
  Vesk::GameManager::instance->UI->shopToggleBTN->SetIsOn(true);
  ASSERT_TRUE(Vesk::GameManager::instance->shopOpen);

  auto* head = world->FindObject("ChairHead")->GetComponent<ManHead>();
  // The spawner looks every 3 s; the walk from the farthest spawn point takes about 10 s.
  SampleAi* first = nullptr;
  // At most 1800 frames, 30 s at 60 frames a second, ending early once the customer sits.
  for (int frame = 0; frame < 60 * 30 && !(first && first->isSitting); ++frame) {
    world->RunFrames(1);
    // Taken once and kept, so later arrivals do not change which customer is followed.
    if (!first && !Spawner().currentAi_s.empty()) first = Spawner().currentAi_s[0].Get();
  }
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->isSitting) << "still " << first->dis << " from the seat";
  world->RunFrames(5);
  EXPECT_EQ(first->currentState, States::Sitting);
  // Exact equality: the customer has to be put on the seat, not merely stop near it.
  EXPECT_EQ(first->transform()->position(), Spawner().wayPoints[0]->position());
  EXPECT_EQ(head->sampleAi.Get(), first);
  EXPECT_FALSE(first->m_Collider->enabled()) << "put away while sitting";
}

TEST_F(CustomerVisitTest, WaitingCustomersSitOnBothCouchSeatsWithTheirPartsPutAway) {
  Load(R"([{"designNumber": 0, "haveFurniture": true}])", R"([{"designNumber": 0, "haveFurniture": true}])");
  Vesk::GameManager::instance->UI->shopToggleBTN->SetIsOn(true);
  // The size test matters: all_of is true for an empty queue, which would end the wait before
  // anyone arrived.
  auto seated = [&] {
    const auto& queue = Spawner().currentAi_s;
    return queue.size() == 3 && std::all_of(queue.begin(), queue.end(), [](const auto& c) { return c->isSitting; });
  };
  for (int frame = 0; frame < 60 * 45 && !seated(); ++frame) world->RunFrames(1);
  world->RunFrames(5);
  // Checked again because the loop above also ends when its 2700 frames run out.
  ASSERT_EQ(Spawner().currentAi_s.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SampleAi& customer = *Spawner().currentAi_s[i];
    SCOPED_TRACE("seat " + std::to_string(i) + ", " + Spawner().wayPoints[i]->parent()->gameObject()->name);
    ASSERT_TRUE(customer.isSitting) << "still " << customer.dis << " from the seat";
    EXPECT_EQ(customer.currentState, States::Sitting);
    EXPECT_EQ(customer.transform()->position(), Spawner().wayPoints[i]->position());
    EXPECT_TRUE(customer.m_Anim->GetBool("Sitting"));
    for (const auto& part : customer.offDuringSittingState) EXPECT_FALSE(part->activeSelf());
  }
}

TEST_F(CustomerVisitTest, EverySeatOfAFullShopIsWithinOneMetreOfTheWalkFromEverySpawnPoint) {
  // Design 1 everywhere: three chairs with one seat each and two couches with three make the 9
  // waypoints expected below.
  const std::string owned = R"({"designNumber": 1, "haveFurniture": true})";
  Load("[" + owned + "," + owned + "," + owned + "]", "[" + owned + "," + owned + "]");
  auto* nav = world->GetSystem<eng::NavMeshSystem>();
  ASSERT_TRUE(nav->HasMesh());
  ASSERT_EQ(Spawner().wayPoints.size(), 9u);
  for (const auto& seat : Spawner().wayPoints) {
    const eng::Vec3 at = seat->position();
    // The seat itself need not lie on the walkable mesh, so paths are tested to the point found
    // within 1 m of it.
    const auto reach = nav->SamplePosition(at, 1.0f);
    ASSERT_TRUE(reach) << seat->parent()->gameObject()->name << " at " << at.x << ", " << at.z;
    for (const auto& spawn : Spawner().spawnPoints) EXPECT_TRUE(nav->PathExists(spawn->position(), reach->position));
  }
}

}  // namespace
