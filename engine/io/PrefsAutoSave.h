#pragma once
#include "engine/core/WorldSystem.h"

namespace eng {

/// Saves the preference store on every scene load, on pause and on quit.
class PrefsAutoSave : public WorldSystem {
 public:
  void OnSceneLoaded(int sceneId) override;
  void OnAppPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace eng
