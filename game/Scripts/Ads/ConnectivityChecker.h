#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace kit {
class ConnectivityCheck;
}

/// While the game runs, checks every 3 s of real time that the device is online and
/// shows the no-internet panel while it is not; each change between online and
/// offline is logged once (kit::OnlineState). The endpoint is the services'
/// connectivity setting (kit::ConnectivityCheck).
class ConnectivityChecker : public eng::Component {
 public:
  bool haveInternet = false;
  eng::Ref<eng::SceneObject> InternetPanel;

  void OnStart() override;
  void OnDisable() override;

 private:
  eng::Routine CheckInternetConnection();
  std::shared_ptr<kit::ConnectivityCheck> request;  // the request in flight, if any
};
