#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// Three buttons that choose the graphics quality level 0 (low), 1 (medium) or 2
/// (high), kept under "currentQuality". Child 0 of each button is its selection
/// marker, child 1 carries its label.
class QualityManager : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> settingPanel;
  eng::Ref<eng::Button> lowButton;
  eng::Ref<eng::Button> mediumButton;
  eng::Ref<eng::Button> highButton;

  static constexpr int kHighest = 2;

  /// Hands the stored level (held within 0..2) to the engine without writing it: start-up does
  /// this, so the stored quality applies in whatever scene the game starts.
  static void ApplyStoredQuality();

  void OnStart() override;
  /// Stores and applies the level, clamped to 0..2, marks its button and closes the panel.
  void SetQualityLevel(int _index);
  void UpdateVisuals(int selectedIndex);
  void SetButtonState(eng::Button* button, bool isSelected);
};
