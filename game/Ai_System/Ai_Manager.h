#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class SampleAi;
namespace Vesk {
class GameManager;
}

/// The customer spawner and the shop's seat list. While the shop is open it
/// tries every 3 s to clone one more customer, while fewer are present than
/// there are seats and than maxCustomers; customer i of currentAi_s owns seat
/// wayPoints[i]. Customer templates are kept inactive; their clones are activated.
class Ai_Manager : public eng::Component {
 public:
  std::vector<eng::Ref<SampleAi>> customers;
  std::vector<eng::Ref<eng::Transform>> spawnPoints;
  /// Chair seats first, then couch seats (filed by Data::AddWaypoints); never shrinks.
  std::vector<eng::Ref<eng::Transform>> wayPoints;
  eng::Ref<eng::Transform> ai_Parent;
  int maxCustomers = 3;
  std::vector<eng::Ref<SampleAi>> currentAi_s;
  eng::Ref<Vesk::GameManager> GM;
  static inline eng::Ref<Ai_Manager> instance;

  /// Becomes instance when that is empty.
  void OnCreate() override;
  /// Starts the start-up routine, which awaits the game manager and then the spawn passes.
  void OnStart() override;
  /// Gives every customer present the one seat of its queue position again;
  /// those on couch seats snap anew.
  void ReSetupWaypoints();

 private:
  eng::Routine StartUp();
  eng::Routine SpawningAi(eng::Ref<SampleAi> _customer, int _index);
  /// One customer cloned at a random spawn point and given the seat of its queue position.
  void Spawn(eng::Ref<SampleAi>& _customer, int& _index);
};
