/*
 * Brings the stored sound state into the scene at start and stores each change made through it.
 * The two buttons call MusicStatus with 0 or 1, which swaps the visible button and sets the
 * listener volume. VolumeStatus cleans a new volume, stores it and restarts the audio manager.
 */
#include "game/frontend/Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"

namespace {
constexpr std::string_view kWhere = "Settings";
}  // namespace

using Vesk::Data;

// NaN is tested first because each comparison with it is false, so clamp would hand it through.
// 1.7 becomes 1.
float Settings::ClampVolume(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

void Settings::OnStart() {
  if (!AM) AM = Vesk::AudioManager::instance;
  // Without notifying: the slider's own listener would store the value again and restart the sources.
  if (auto* slider = Vesk::NeedRef(*this, volumeSlider, kWhere, "volumeSlider")) {
    slider->SetValueWithoutNotify(ClampVolume(Data::LoadDataFloat(Data::volumeData)));
  }
  Data::ButtonListener(Vesk::NeedRef(*this, Off_BTN, kWhere, "Off_BTN"), Vesk::WhileAlive(*this, &Settings::MusicStatus, 0));
  Data::ButtonListener(Vesk::NeedRef(*this, On_BTN, kWhere, "On_BTN"), Vesk::WhileAlive(*this, &Settings::MusicStatus, 1));
  if (settings) MusicStatus(Data::LoadData(Data::musicData));
}

void Settings::MusicStatus(int _on) {
  const bool on = _on == 1;
  Vesk::ShowRef(*this, Off_BTN, on, kWhere, "Off_BTN");
  Vesk::ShowRef(*this, On_BTN, !on, kWhere, "On_BTN");
  Data::SaveData(Data::musicData, on ? 1 : 0);
  eng::AudioListener::SetVolume(float(Data::LoadData(Data::musicData)));
}

void Settings::VolumeStatus(float _vol) {
  const float volume = ClampVolume(_vol);
  if (auto* slider = Vesk::NeedRef(*this, volumeSlider, kWhere, "volumeSlider")) slider->SetValueWithoutNotify(volume);
  Data::SaveDataFloat(Data::volumeData, volume);
  // The manager is passed no volume, so the new one has to be in the store before this call.
  if (auto* audio = AM.Get()) audio->OnStart();
}
