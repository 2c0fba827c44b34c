/*
 * Runs a tap-the-bar game: Re_Initialize resets the slider, shows the panel and binds the
 * callbacks, and OnFrame then turns taps into slider tweens. isActive gates the frame work;
 * Re_Initialize sets it and Complete clears it. The slider's own value is the only progress kept,
 * so the win test, the drain and the fill colour all read it from there.
 */
#include "game/Scripts/Interaction/TapSystem.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/TypeText.h"
#include "game/Scripts/Managers/UiManager.h"

namespace {

// An empty action leaves the event with no code-added listener, so a game started without a tap
// callback does not inherit the previous one.
void Rebind(eng::Event<>& event, std::function<void()> action) {
  event.RemoveAllListeners();
  if (action) event.AddListener(std::move(action));
}

}  // namespace

void TapSystem::Re_Initialize(const std::string& _instruction, bool _decrease, int _multiplier,
                              std::function<void()> _complete_Acion, std::function<void()> _duringTap) {
  constexpr const char* kWhere = "TapSystem::Re_Initialize";
  isActive = true;
  multiplier = _multiplier;
  reduction = _decrease;
  if (Vesk::RequireRef(*this, tapSlider, kWhere, "tapSlider")) {
    tapSlider->SetMinValue(0);
    tapSlider->SetMaxValue(100);
    tapSlider->SetValue(0);
  }
  ShowGame(true, kWhere);
  if (Vesk::RequireRef(*this, tapInstruction, kWhere, "tapInstruction")) {
    Vesk::TypeText(*tapInstruction, _instruction, 3);
  }
  Rebind(TapNow, std::move(_duringTap));
  Rebind(TapComplete, std::move(_complete_Acion));
}

void TapSystem::Re_Initialize(const std::string& _instruction, bool _decrease, int _multiplier,
                              std::function<void()> _complete_Acion) {
  Re_Initialize(_instruction, _decrease, _multiplier, std::move(_complete_Acion), nullptr);
}

void TapSystem::ShowGame(bool shown, const char* where) {
  if (Vesk::RequireRef(*this, tapPanel, where, "tapPanel")) tapPanel->SetActive(shown);
  if (!Vesk::RequireRef(*this, UI, where, "UI")) return;
  if (Vesk::RequireRef(*this, UI->contollerCnvs, where, "UI.contollerCnvs")) UI->contollerCnvs->SetActive(!shown);
}

void TapSystem::OnStart() {
  constexpr const char* kWhere = "TapSystem::OnStart";
  if (!Vesk::RequireRef(*this, tapSlider, kWhere, "tapSlider")) return;
  // The slider may have no fill rectangle; sliderImage is then null and OnFrame skips the
  // colouring.
  eng::UiRect* fill = tapSlider->fillRect.Get();
  sliderImage = fill ? fill->gameObject()->GetComponent<eng::Image>() : nullptr;
  if (Vesk::RequireRef(*this, sliderImage, kWhere, "tapSlider.fillRect image")) {
    sliderImage->color = sliderColor.Evaluate(0);
  }
}

void TapSystem::OnFrame() {
  if (!isActive || !Vesk::RequireRef(*this, tapSlider, "TapSystem::OnFrame", "tapSlider")) return;
  eng::Slider* slider = tapSlider.Get();
  auto value = [slider] { return slider->value(); };
  auto setValue = [slider](float v) { slider->SetValue(v); };

  bool pointerDown = eng::Input::GetMouseButtonDown(0);
  bool tap = pointerDown || (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began);
  if (tap) {
    // The win test reads the bar before this tap's own push, which only starts moving now.
    float before = slider->value();
    // With multiplier 10, a tap that reads 40 aims the bar at 50 over 0.15 s.
    eng::Tweens::To(eng::Ref<eng::Object>(slider), value, setValue, before + float(multiplier), 0.15f);
    TapNow.Invoke();
    // With a maximum of 100 and multiplier 10, a tap that reads 90 does not win although it aims
    // for 100; one that reads 95 does.
    if (before >= slider->maxValue() - 5) Complete();
  } else if (reduction) {
    // Each frame without a tap aims one unit below the current reading, so at 40 the target is 39,
    // one second away.
    eng::Tweens::To(eng::Ref<eng::Object>(slider), value, setValue, slider->value() - 1, 1.0f);
  }

  bool pressed = eng::Input::touchCount() > 0 || pointerDown;
  eng::Tweens::Scale(slider->transform(), eng::Vec3(pressed ? 1.3f : 1.0f), 1.0f);
  if (auto* image = sliderImage.Get()) image->color = sliderColor.Evaluate(slider->value() / 100);
}

void TapSystem::Complete() {
  // Cleared before the callbacks run, so a TapComplete listener that starts another game through
  // Re_Initialize leaves it active.
  isActive = false;
  ShowGame(false, "TapSystem::Complete");
  if (auto* effects = Vesk::SoundEffects::instance.Get()) effects->PlaySound(effects->dropPoint);
  // The integer Range leaves out its upper bound, so the award is 5 times 4 to 9, from 20 to 45
  // coins.
  int award = 5 * eng::Random::Range(4, 10);
  if (UI) UI->AddCoins(award);
  TapComplete.Invoke();
}
