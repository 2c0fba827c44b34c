/*
 * Reads and writes preferences, and passes small requests on to the audio manager and the customer
 * spawner. SaveData, UpdateData and RemoveData all go through WriteInt, which is where
 * intWriteObserver is told, so an integer written straight to the store would go unseen by it.
 * Float writes have no observer. The listener helpers clear the code-added listeners before adding
 * the new one, so repeated setup does not stack actions.
 */
#include "game/Scripts/Managers/Data.h"

#include <algorithm>
#include <climits>

#include "engine/audio/AudioSource.h"
#include "engine/io/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Scripts/Managers/AudioManager.h"

namespace Vesk {

int Data::LoadData(const std::string& _fileName) { return eng::Prefs::GetInt(_fileName); }

namespace {

void WriteInt(const std::string& key, int value) {
  // Read before the write, because the observer needs the old value as well.
  const int before = eng::Prefs::GetInt(key);
  eng::Prefs::SetInt(key, value);
  if (Data::intWriteObserver) Data::intWriteObserver(key, before, value);
}

}  // namespace

void Data::SaveData(const std::string& _fileName, int _quantity) { WriteInt(_fileName, _quantity); }

void Data::UpdateData(const std::string& _fileName, int _value) {
  // Summed wide: a balance near the limit stays at the limit instead of wrapping round.
  const long long sum = (long long)eng::Prefs::GetInt(_fileName) + _value;
  // A balance of 2147483600 plus 100 would be 2147483700, so the limit 2147483647 is stored.
  WriteInt(_fileName, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

void Data::RemoveData(const std::string& _fileName) { WriteInt(_fileName, 0); }

bool Data::OnceDone(const std::string& key, int doneValue) {
  // Any nonzero integer counts as done, not just doneValue.
  if (!eng::Prefs::HasNonInt(key)) return LoadData(key) != 0;
  // Taken for a first time, a damaged flag would grant or reset again what the player already has.
  eng::Log::Warning("Data::OnceDone: damaged one-time flag counted as done, " + key);
  SaveData(key, doneValue);
  return true;
}

float Data::LoadDataFloat(const std::string& _fileName) { return eng::Prefs::GetFloat(_fileName); }

void Data::SaveDataFloat(const std::string& _fileName, float _quantity) { eng::Prefs::SetFloat(_fileName, _quantity); }

void Data::ButtonListener(eng::Button* _btn, std::function<void()> _action) {
  if (!_btn) return;
  _btn->onClick.RemoveAllListeners();
  _btn->onClick.AddListener(std::move(_action));
}

void Data::EventListener(eng::Event<>& _event, std::function<void()> _action) {
  _event.RemoveAllListeners();
  _event.AddListener(std::move(_action));
}

void Data::SliderListener(eng::Slider* _slider, std::function<void(float)> _action) {
  if (!_slider) return;
  _slider->onValueChanged.RemoveAllListeners();
  _slider->onValueChanged.AddListener(std::move(_action));
}

void Data::SoundClick(int index) {
  if (auto* audio = AudioManager::instance.Get()) audio->ClickButton(index);
}

void Data::SoundBackground(const std::shared_ptr<eng::AudioClip>& clip) {
  // Returning here leaves the current music as it is when no clip is given.
  if (!clip) return;
  if (auto* audio = AudioManager::instance.Get()) audio->PlayBackground(clip);
}

void Data::AddWaypoints(const std::vector<eng::Ref<eng::Transform>>& _sittingPoints, FurnitureType _furnitureType) {
  Ai_Manager* spawner = Ai_Manager::instance.Get();
  if (!spawner) {
    eng::Log::Error("Data::AddWaypoints: no customer spawner, " + std::string(FurnitureTypeName(_furnitureType)));
    return;
  }
  // Chairs are inserted at the front one by one, so points A, B, C end up as C, B, A ahead of the
  // older entries; couches keep their order at the back.
  for (const auto& point : _sittingPoints) EnqueueWaypoint(spawner->wayPoints, point, _furnitureType);
}

void Data::SetVolume(eng::AudioSource* _source) {
  if (!_source) return;
  float stored = LoadDataFloat(volumeData);
  // An exact comparison is enough, since it only skips a set that would change nothing.
  if (stored != _source->volume()) _source->SetVolume(stored);
}

}  // namespace Vesk
