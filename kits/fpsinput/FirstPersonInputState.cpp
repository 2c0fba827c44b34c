/*
 * Copies the touch axes into the movement fields on each frame while feeding is on, and leaves
 * analogMovement untouched.
 */
#include "kits/fpsinput/FirstPersonInputState.h"

#include "kits/touch/TouchInput.h"

namespace kit {

void FirstPersonInputState::OnFrame() {
  if (!feedFromTouchInput) return;
  move = {TouchInput::GetAxis("Horizontal"), TouchInput::GetAxis("Vertical")};
  jump = TouchInput::GetAxis("Jump") != 0;
  sprint = TouchInput::GetAxis("Sprint") != 0;
}

}  // namespace kit
