#include "game/frontend/Testing.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/townjobs/ElectricPlugs.h"

void Testing::OnPhysicsStep() {
  if (eng::Input::touchCount() == 0 || !eng::Input::GetMouseButtonDown(0) || !cam) return;
  // Input holds for a whole frame, and a long frame runs several physics steps: each sees the
  // same press, which counts once.
  if (eng::Time::FrameCount() == pressFrame) return;
  pressFrame = eng::Time::FrameCount();
  ray = cam->ScreenPointToRay(eng::Input::mousePosition());
  if (!eng::Physics::Raycast(ray, hit, 10)) return;
  eng::SceneObject* touched = hit.collider->gameObject();
  if (touched->GetComponent<ElectricPlugs>()) eng::Log::Info("Hit: " + touched->name);
}
