/*
 * Turns a mouse or one-finger drag into a cut line. Each frame OnFrame records the drag's start
 * and current end, both as screen positions and as points from the camera, and on release it
 * checks tool, cutting state and length before asking the player for the cutting animation. The
 * animation's callback then runs Cut, which passes the line and the camera position to the base
 * class.
 */
#include "game/barbershop/MouseBehaviour.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"

void MouseBehaviour::SetStart(eng::Vec2 screen) {
  inputPosStart = {screen, 0};
  if (Vesk::RequireRef(*this, cam, "MouseBehaviour::OnFrame", "cam")) _from = NearPoint(*cam, screen);
}

void MouseBehaviour::SetEnd(eng::Vec2 screen) {
  inputPosEnd = {screen, 0};
  if (Vesk::RequireRef(*this, cam, "MouseBehaviour::OnFrame", "cam")) _to = NearPoint(*cam, screen);
  // Whole pixels only: a drag of 50.9 becomes 50 and fails the test for more than 50, while 51
  // passes.
  distanceDrag = std::trunc(glm::length(inputPosStart - inputPosEnd));
}

void MouseBehaviour::OnFrame() {
  GameCutterBase::OnFrame();
  const bool touchMode = eng::Input::touchSupported() && eng::Input::touchCount() > 0;
  const eng::Touch touch = touchMode ? eng::Input::GetTouch(0) : eng::Touch{};
  const eng::Vec2 position = touchMode ? touch.position : eng::Input::mousePosition();
  if (touchMode ? touch.phase == eng::TouchPhase::Began : eng::Input::GetMouseButtonDown(0)) {
    _isDragging = true;
    SetStart(position);
  }
  if (_isDragging) {
    // Also runs in the frame of the press, where start and end coincide and the distance is 0, and
    // in the frame of the release, so the length tested below includes the last movement.
    SetEnd(position);
  } else {
    distanceDrag = 0;
  }

  if (!Vesk::GameManager::instance) return;
  if (!GM) GM = Vesk::GameManager::instance;
  if (!_isDragging) return;
  Vesk::PlayerManager* player = GM->player.Get();
  if (!Vesk::RequireRef(*this, player != nullptr, "MouseBehaviour::OnFrame", "GM.player")) return;
  // Another tool leaves the drag going: a release with the scissors back ends it.
  if (player->currentTool.toolsType != Vesk::ToolsType::Scissors) return;
  const bool released = touchMode ? touch.phase == eng::TouchPhase::Ended : eng::Input::GetMouseButtonUp(0);
  if (!released) return;
  if (GM->isCutting && distanceDrag > 50) {
    eng::Ref<MouseBehaviour> self(this);
    // The callback looks the component up again when it runs, so nothing is cut if it is gone by
    // then.
    player->CuttingAnim(_from, [self] {
      if (auto* scissors = self.Get()) scissors->Cut();
    });
    if (player->beingBarber) {
      if (auto* effects = Vesk::SoundEffects::instance.Get()) effects->PlaySound(effects->scissors);
    }
  }
  // Reached on a release with the scissors even when the drag was too short or cutting is off, so
  // the next press starts afresh.
  _isDragging = false;
}

void MouseBehaviour::Cut() {
  if (!cam) return;
  CutActiveTargets(_from, _to, cam->transform()->position(), true);
}

void MouseBehaviour::Cut(eng::Vec3 fromScreenPos, eng::Vec3 toScreenPos) {
  if (!cam) return;
  _from = cam->ScreenToWorldPoint(fromScreenPos);
  _to = cam->ScreenToWorldPoint(toScreenPos);
  Cut();
}
