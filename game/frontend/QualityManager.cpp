/*
 * Keeps the stored quality level, the engine's setting and the look of three buttons in step. A
 * button press and OnStart both go through SetQualityLevel, while ApplyStoredQuality reaches only
 * the engine and needs no instance.
 */
#include "game/frontend/QualityManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"

namespace {
constexpr std::string_view kWhere = "QualityManager";
}  // namespace

using Vesk::Data;

void QualityManager::OnStart() {
  // The index in both arrays is the level itself, so their order must match the numbers compared
  // in UpdateVisuals.
  const eng::Ref<eng::Button>* buttons[] = {&lowButton, &mediumButton, &highButton};
  const char* names[] = {"lowButton", "mediumButton", "highButton"};
  for (int level = 0; level <= kHighest; ++level) {
    // Beside the scene's own listeners, not replacing them.
    if (auto* button = Vesk::NeedRef(*this, *buttons[level], kWhere, names[level])) {
      button->onClick.AddListener(Vesk::WhileAlive(*this, &QualityManager::SetQualityLevel, level));
    }
  }
  // Takes the same path as a press, so a stored 7 is written back as 2 and the high button is
  // marked.
  SetQualityLevel(Data::LoadData(Data::Quality));
}

namespace {
// A stored level from another build or an edited file must not reach the renderer.
int HeldLevel(int stored) { return std::clamp(stored, 0, QualityManager::kHighest); }
}  // namespace

void QualityManager::ApplyStoredQuality() {
  eng::QualitySettings::SetQualityLevel(HeldLevel(Data::LoadData(Data::Quality)), true);
}

void QualityManager::SetQualityLevel(int _index) {
  // Clamped once, before use, so storage, buttons and engine receive the same value: 5 becomes 2,
  // -1 becomes 0.
  const int level = HeldLevel(_index);
  Data::SaveData(Data::Quality, level);
  UpdateVisuals(level);
  eng::QualitySettings::SetQualityLevel(level, true);
  Vesk::ShowRef(*this, settingPanel, false, kWhere, "settingPanel");
}

void QualityManager::UpdateVisuals(int selectedIndex) {
  SetButtonState(lowButton.Get(), selectedIndex == 0);
  SetButtonState(mediumButton.Get(), selectedIndex == 1);
  SetButtonState(highButton.Get(), selectedIndex == 2);
  Data::SoundClick(2);
}

void QualityManager::SetButtonState(eng::Button* button, bool isSelected) {
  if (!button) return;
  eng::Transform* t = button->transform();
  // Unselected buttons are tweened too, which brings the previously chosen one back from 1.1 to
  // 1.0.
  eng::Tweens::Scale(t, eng::Vec3(isSelected ? 1.1f : 1.0f), 1);
  // The children are tested one by one, so a button with a marker but no label still shows its
  // selection.
  if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(isSelected);
  if (t->childCount() > 1) {
    if (auto* label = t->GetChild(1)->gameObject()->GetComponent<eng::Text>()) {
      label->color = isSelected ? eng::Color{0, 0, 0, 1} : eng::Color{1, 1, 1, 1};
    }
  }
}
