#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Gradient.h"
#include "game/EngineTypes.h"

namespace Vesk {
class UiManager;
}

/// The tap-to-fill mini-game of the repair jobs: each tap pushes a 0..100 bar up,
/// the bar may drain between taps, and a tap that finds it at 95 or more wins:
/// a small coin award through the HUD, then the job's completion callback.
class TapSystem : public eng::Component {
 public:
  eng::Ref<Vesk::UiManager> UI;
  eng::Ref<eng::SceneObject> tapPanel;
  eng::Ref<eng::Text> tapInstruction;
  eng::Ref<eng::Slider> tapSlider;
  eng::Gradient sliderColor;
  eng::Event<> TapNow;
  eng::Event<> TapComplete;

  /// Starts (or restarts) a game; the callbacks replace the ones code bound before.
  void Re_Initialize(const std::string& _instruction, bool _decrease, int _multiplier,
                     std::function<void()> _complete_Acion, std::function<void()> _duringTap);
  void Re_Initialize(const std::string& _instruction, bool _decrease, int _multiplier,
                     std::function<void()> _complete_Acion);

  void OnStart() override;
  void OnFrame() override;

 private:
  /// The panel shown and the touch controls hidden, or the other way round.
  void ShowGame(bool shown, const char* where);
  void Complete();

  eng::Ref<eng::Image> sliderImage;
  bool isActive = false;
  int multiplier = 0;
  bool reduction = false;
};
