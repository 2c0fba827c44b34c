/*
 * Enters lights into the render list while they are enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderList.h"

namespace eng {

void Light::OnEnable() { RenderList<Light>::Add(this); }
void Light::OnDisable() { RenderList<Light>::Remove(this); }

}  // namespace eng
