#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class SampleAi;
namespace Vesk {
class GameManager;
}

/// The customer spawner and the shop's seat list.
class Ai_Manager : public eng::Component {
 public:
  std::vector<eng::Ref<SampleAi>> customers;
  std::vector<eng::Ref<eng::Transform>> spawnPoints;
  std::vector<eng::Ref<eng::Transform>> wayPoints;
  eng::Ref<eng::Transform> ai_Parent;
  int maxCustomers = 3;
  std::vector<eng::Ref<SampleAi>> currentAi_s;
  eng::Ref<Vesk::GameManager> GM;
  static inline eng::Ref<Ai_Manager> instance;

  void OnCreate() override;
  void OnStart() override;
  void ReSetupWaypoints();

 private:
  eng::Routine StartUp();
  eng::Routine SpawningAi(eng::Ref<SampleAi> _customer, int _index);
};
