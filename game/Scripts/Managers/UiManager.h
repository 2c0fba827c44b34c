#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Managers/SceneRefs.h"

class TapSystem;
class SampleAi;

namespace Vesk {

class GameManager;
class PlayerManager;

/// The gameplay HUD: coins, messages, phone call, task panel, shop toggle,
/// garbage sale, tool inventory, then barber mode, zoom, orbit camera and pause.
class UiManager : public eng::Component {
 public:
  static constexpr int kStepOrder = -80;

  eng::Ref<GameManager> GM;
  std::vector<eng::Ref<eng::SceneObject>> movementkeys;
  eng::Ref<eng::SceneObject> miniGamesPanel;
  eng::Ref<eng::Button> backMiniPanelBTN;
  std::vector<eng::Ref<eng::Toggle>> minitaskToggleBTNs;
  eng::Ref<eng::SceneObject> watchVideoPanel;
  eng::Ref<TapSystem> tapSystem;
  eng::Ref<eng::SceneObject> pausePanel;
  eng::Ref<eng::SceneObject> completePanel;
  eng::Ref<eng::CanvasGroup> miniMap;
  eng::Ref<eng::SceneObject> coinBar;
  eng::Ref<eng::Text> coinText;
  eng::Ref<eng::Button> addCoin;
  std::shared_ptr<eng::AudioClip> upgradeCoins;
  eng::Ref<eng::SceneObject> contollerCnvs;
  eng::Ref<eng::Image> crossHair;
  eng::Ref<eng::Button> actionButton;
  eng::Ref<eng::Toggle> shopToggleBTN;
  eng::Ref<eng::Button> trashBinBTN;
  eng::Event<> doneCuttingEvent;
  uint32_t skinLayer = 0;
  eng::Ref<eng::SceneObject> instantPanel;
  eng::Ref<eng::Text> insTxt;
  eng::Ref<eng::SceneObject> inventryBar;
  std::vector<eng::Ref<eng::Button>> inventrysBTN;
  eng::Ref<eng::SceneObject> hairTypeBar;
  std::vector<eng::Ref<eng::Button>> hairTypeBTN;
  eng::Ref<eng::Slider> zoomSlider;
  eng::Ref<eng::SceneObject> toolBTN;
  bool toolPressed = false;
  eng::Ref<eng::SceneObject> selllingGarbage;
  eng::Ref<eng::Text> middleText;
  eng::Ref<eng::Button> sellBTN;
  eng::Ref<eng::Button> phoneAlert;
  eng::Ref<eng::AudioSource> phoneRing;
  eng::Ref<eng::SceneObject> phonePanel;
  eng::Ref<eng::Text> Instruction;
  eng::Ref<eng::Button> doneBTN;
  eng::Event<> miniGameEvent;

  /// Activation step: binds the inventory and add-coin buttons, selects tool 0, shows the balance.
  void OnEnable() override;
  /// Rewrites the coin text from "coin".
  void OnPhysicsStep() override;
  /// The orbit camera of barber mode.
  void OnLateFrame() override;

  // Coins, messages, panels, inventory
  /// Adds the signed delta to "coin" now; types the new balance 1 s later with a shake and a sound.
  void UpgradeCoins(int _price);
  /// Click sound 1, then shows or hides the watch-video panel.
  void UpgradeCoins(bool _status);
  /// A job award: always credited through UpgradeCoins(int).
  void AddCoins(int _x);
  /// 500 coins, credited only when the balance changed since the last credit through it or AddCoins.
  void AddCoins_Ad();
  void InstantDialogue(const std::string& _massage);
  /// Types the message in the colour over 1.5 s and hides the panel 2 s after the last typing ends.
  void InstantDialogue(const std::string& _massage, eng::Color _color);
  void EndInstanctDialogue();
  /// Rings the phone; answering types _str, ending the call runs _acion. While a call
  /// rings or is answered, a new one waits and rings when that call has ended.
  void AlertMiniGame(const std::string& _str, std::function<void()> _acion);
  /// Task panel shown (touch controls hidden) or touch controls shown, with a click.
  void Show_MiniTaskStatus(bool _Status);
  /// After _time s: Show_MiniTaskStatus(_Status), and the back button closes the panel and runs _compAction.
  void Show_MiniTaskStatus(bool _Status, float _time, std::function<void()> _compAction);
  /// Flips GM.shopOpen with a shake, a sound and a message.
  void HandleShop();
  /// Shows (typing the bin's value) or hides the garbage sale offer; binds the sell button either way.
  void SetupSellingGarbage(bool _status);
  /// Closes the offer, empties the bin's value and credits _price.
  void SellFunc(int _price);
  /// Shows or hides the inventory bar, then selects tool 0.
  void InventryHandle(bool _status);
  /// Selects an unlocked tool (shown alone); a locked one is only named, the selection stays.
  void InventryFunc(int _index);

  // Barber mode and pause menu
  /// Starts the hair-button sequence for the customer, or hides the hair-kind bar for none.
  void Set_HairSystem(eng::Ref<SampleAi> _ai);
  void End_HairSystem();
  /// Zoom slider at 0..20, value 20, shown or hidden, applied and bound.
  void Init_Zoom(bool _status);
  /// Barber camera field of view = _value + 30 (nothing while the player camera is the ray camera).
  void ZoomingSystem(float _value);
  void ActionFunc();
  void CuttingFunc(bool _Status);
  /// The shaver drag on the HUD's own layers and hit record.
  void DraggingObject();
  /// Interstitial request, time scale 0, listener volume 0, pause menu shown.
  void PauseFunc();
  /// Time scale 1, listener volume from "Music", pause menu hidden.
  void ResumeFunc();
  void HomeFunc();
  void ReplyFunc();
  /// Turns the orbit pivot and the camera by the look axes; rotY held in [-80, 80].
  void CameraRotation(eng::Transform* rotateParent, eng::Transform* childCam);
  /// Wraps once into [-360, 360], then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

 private:
  eng::Routine Show_MiniTaskStatusDelay(bool _Status, float _time, std::function<void()> _compAction);
  eng::Routine delayInstantPanelOffFunc();
  eng::Routine SetHairsButtonsDelay(eng::Ref<SampleAi> _simpleAi);
  void AnswerCall(std::string _str, std::function<void()> _acion);
  void EndCall(const std::function<void()>& _acion);
  void WriteCoinText(std::string_view where);
  /// Time scale 0 and the listener muted, as the pause menu holds them.
  void HoldTimeAndSound();
  void RestoreTimeAndSound();
  void LeaveTo(const std::string& scene, std::string_view where);

  /// The referenced object when it is there; a missing one is logged once and gives null.
  template <class T>
  T* Need(const eng::Ref<T>& ref, std::string_view where, std::string_view name) const {
    return NeedRef(*this, ref, where, name);
  }
  /// Shows or hides the object (or the widget's object) when it is there.
  template <class T>
  void Show(const eng::Ref<T>& ref, bool on, std::string_view where, std::string_view name) const {
    ShowRef(*this, ref, on, where, name);
  }
  /// GM's player manager; null, logged once, when GM or its player is missing.
  PlayerManager* Player(std::string_view where) const;
  /// A call on this HUD that does nothing once the HUD is gone (for listeners held by other objects).
  std::function<void()> Guarded(std::function<void(UiManager&)> call);

  eng::RaycastHit hit;
  int x = 0;
  float rotX = 0;
  float rotY = 0;
  static constexpr float RotationSpeed = 60;
  eng::RoutineId messageTimer = 0;
  struct Call {
    std::string text;
    std::function<void()> action;
  };
  /// From the ring to the end of the call.
  bool callOn = false;
  std::deque<Call> waitingCalls;
};

}  // namespace Vesk
