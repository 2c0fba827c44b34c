#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

class TapSystem;
class SampleAi;

namespace Vesk {

class GameManager;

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

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  // Coins, messages, panels, inventory
  void UpgradeCoins(int _price);
  void UpgradeCoins(bool _status);
  void AddCoins(int _x);
  void AddCoins_Ad();
  void InstantDialogue(const std::string& _massage);
  void InstantDialogue(const std::string& _massage, eng::Color _color);
  void EndInstanctDialogue();
  void AlertMiniGame(const std::string& _str, std::function<void()> _acion);
  void Show_MiniTaskStatus(bool _Status);
  void Show_MiniTaskStatus(bool _Status, float _time, std::function<void()> _compAction);
  void HandleShop();
  void SetupSellingGarbage(bool _status);
  void SellFunc(int _price);
  void InventryHandle(bool _status);
  void InventryFunc(int _index);

  // Barber mode and pause menu
  void Set_HairSystem(eng::Ref<SampleAi> _ai);
  void End_HairSystem();
  void Init_Zoom(bool _status);
  void ZoomingSystem(float _value);
  void ActionFunc();
  void CuttingFunc(bool _Status);
  void DraggingObject();
  void PauseFunc();
  void ResumeFunc();
  void HomeFunc();
  void ReplyFunc();
  void CameraRotation(eng::Transform* rotateParent, eng::Transform* childCam);
  static float ClampAngle(float angle, float min, float max);

 private:
  eng::Routine Show_MiniTaskStatusDelay(bool _Status, float _time, std::function<void()> _compAction);
  eng::Routine delayInstantPanelOffFunc();
  eng::Routine SetHairsButtonsDelay(eng::Ref<SampleAi> _simpleAi);
  void AnswerCall(std::string _str, std::function<void()> _acion);

  eng::RaycastHit hit;
  int x = 0;
  float rotX = 0;
  float rotY = 0;
  static constexpr float RotationSpeed = 60;
  std::vector<eng::RoutineId> messageTimers;
};

}  // namespace Vesk
