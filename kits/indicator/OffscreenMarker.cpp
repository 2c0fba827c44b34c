/*
 * Keeps the list of enabled markers in eng::RenderList by adding each one on enable and removing
 * it on disable.
 */
#include "kits/indicator/OffscreenMarker.h"

#include "engine/render/RenderList.h"

namespace kit {

std::vector<OffscreenMarker*> OffscreenMarker::Enabled() { return eng::RenderList<OffscreenMarker>::Live(); }

void OffscreenMarker::OnEnable() { eng::RenderList<OffscreenMarker>::Add(this); }
void OffscreenMarker::OnDisable() { eng::RenderList<OffscreenMarker>::Remove(this); }

}  // namespace kit
