#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vesk {

/// Whether a scene reference that a step needs is there. A missing one (never set,
/// or its object destroyed) is logged once per component and reference name, as the
/// error "where: missing scene reference, name"; the caller then skips its step.
bool RequireRef(const eng::Component& owner, bool present, std::string_view where, std::string_view name);

template <class T>
bool RequireRef(const eng::Component& owner, const eng::Ref<T>& ref, std::string_view where, std::string_view name) {
  return RequireRef(owner, ref.IsValid(), where, name);
}

}  // namespace Vesk
