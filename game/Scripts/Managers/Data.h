#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/EngineTypes.h"
#include "game/barbershop/FurnitureType.h"

namespace Vesk {

/// Names shared with the preference store, scenes, physics, input and animation,
/// the shared waits, and thin helpers over the preference store.
class Data {
 public:
  Data() = default;

  static inline std::string coin = "coin";
  static inline std::string profileName = "profile";
  static inline std::string currentWallpaper = "Wallpaper";
  static inline std::string Quality = "currentQuality";
  static inline std::string musicData = "Music";
  static inline std::string volumeData = "Volume";
  static inline std::string hair = "hair";
  static inline std::string Head = "Head";
  static inline std::string IgnoreRay = "Ignore Raycast";
  static inline std::string Input_Horizontal = "Horizontal";
  static inline std::string Input_Vertical = "Vertical";
  static inline std::string Input_Jump = "Jump";
  static inline std::string Input_Sprint = "Sprint";
  static inline std::string SceneMainMenu = "MainMenu";
  static inline std::string SceneGamePlay = "GamePlay";
  static inline std::string SceneController = "Controller";
  static inline std::string Anim_UseTool = "UseTool";

  // One wait object serves every routine that waits on it, at the same time.
  static inline const eng::WaitForSeconds waithalf{0.5f};
  static inline const eng::WaitForSeconds wait1{1.0f};
  static inline const eng::WaitForSeconds wait2{2.0f};
  static inline const eng::WaitForSeconds wait3{3.0f};
  static inline const eng::WaitForSeconds wait5{5.0f};

  /// Told after every integer write (SaveData, UpdateData, RemoveData): the key, the stored value
  /// before and the value written. One observer (the random player's coin ledger); empty: none.
  using IntWriteObserver = std::function<void(const std::string& key, int before, int after)>;
  static inline IntWriteObserver intWriteObserver;

  static int LoadData(const std::string& _fileName);
  static void SaveData(const std::string& _fileName, int _quantity);
  /// Stores the stored integer (0 when absent) plus _value, saturated at the integer limits.
  static void UpdateData(const std::string& _fileName, int _value);
  /// Stores 0; the key stays in the store.
  static void RemoveData(const std::string& _fileName);
  /// A one-time flag that guards a first-run grant or reset: whether the integer under key is
  /// not 0. A present entry that holds no integer is a damaged file, never a first time: it counts
  /// as done, is logged (a warning naming the key) and is stored as doneValue, so that later starts
  /// read it done too. Only an absent key (or 0) means a first time.
  static bool OnceDone(const std::string& key, int doneValue);
  static float LoadDataFloat(const std::string& _fileName);
  static void SaveDataFloat(const std::string& _fileName, float _quantity);

  /// Replace every code-added listener with the one action (scene-bound listeners stay).
  static void ButtonListener(eng::Button* _btn, std::function<void()> _action);
  static void EventListener(eng::Event<>& _event, std::function<void()> _action);
  static void SliderListener(eng::Slider* _slider, std::function<void(float)> _action);

  /// Click sound index through the music manager, when there is one.
  static void SoundClick(int index);
  /// Background music through the music manager; a missing clip or manager: nothing.
  static void SoundBackground(const std::shared_ptr<eng::AudioClip>& clip);
  /// Sets the source's volume to the stored "Volume" when it differs.
  static void SetVolume(eng::AudioSource* _source);

  /// Files each sitting point, in order, into the customer spawner's seat list
  /// (EnqueueWaypoint); without a spawner it logs and files nothing.
  static void AddWaypoints(const std::vector<eng::Ref<eng::Transform>>& _sittingPoints, FurnitureType _furnitureType);
  /// Chair: "Chair Add", inserted at the front. Couch: appended. Other kinds: nothing.
  /// A missing item logs "Tried to enqueue a null item!" and changes nothing.
  template <class T>
  static void EnqueueWaypoint(std::vector<eng::Ref<T>>& _GetList, const eng::Ref<T>& _SetItem,
                              FurnitureType _furnitureType) {
    if (!_SetItem) {
      eng::Log::Error("Tried to enqueue a null item!");
      return;
    }
    switch (_furnitureType) {
      case FurnitureType::Chair:
        eng::Log::Info("Chair Add");
        _GetList.insert(_GetList.begin(), _SetItem);
        break;
      case FurnitureType::Couch: _GetList.push_back(_SetItem); break;
      case FurnitureType::DressingTable:
      case FurnitureType::none: break;
    }
  }

  /// In-place shuffle: every permutation equally likely.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    Shuffle(list.data(), list.size());
  }
  template <class T, size_t N>
  static void ShuffleArray(T (&array)[N]) {
    Shuffle(array, N);
  }
  template <class T>
  static void ShuffleArray(std::vector<T>& array) {
    Shuffle(array.data(), array.size());
  }

 private:
  template <class T>
  static void Shuffle(T* items, size_t count) {
    int n = int(count);
    while (n > 1) {
      int k = eng::Random::Range(0, n);
      --n;
      std::swap(items[n], items[k]);
    }
  }
};

/// A timed repair job: Init starts the job after _time seconds.
class IMiniGame {
 public:
  virtual ~IMiniGame() = default;
  virtual void Init(int _time) = 0;
};

enum class EnterPoint { At_Start = 0, At_Last = 1 };

}  // namespace Vesk
