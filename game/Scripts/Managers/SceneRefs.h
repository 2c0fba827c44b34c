#pragma once
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Vesk {

/// Whether a scene reference that a step needs is there. A missing one (never set,
/// or its object destroyed) is logged once per component and reference name, as the
/// error "where: missing scene reference, name"; the caller then skips its step.
bool RequireRef(const eng::Component& owner, bool present, std::string_view where, std::string_view name);

template <class T>
bool RequireRef(const eng::Component& owner, const eng::Ref<T>& ref, std::string_view where, std::string_view name) {
  return RequireRef(owner, ref.IsValid(), where, name);
}

/// The referenced object when it is there; a missing one is logged once (RequireRef) and gives null.
template <class T>
T* NeedRef(const eng::Component& owner, const eng::Ref<T>& ref, std::string_view where, std::string_view name) {
  return RequireRef(owner, ref, where, name) ? ref.Get() : nullptr;
}

/// Shows or hides the referenced object (or the component's object) when it is there.
template <class T>
void ShowRef(const eng::Component& owner, const eng::Ref<T>& ref, bool on, std::string_view where,
             std::string_view name) {
  T* target = NeedRef(owner, ref, where, name);
  if constexpr (std::is_same_v<T, eng::SceneObject>) {
    if (target) target->SetActive(on);
  } else {
    if (target) target->gameObject()->SetActive(on);
  }
}

/// A call of the method with these arguments that does nothing once the component is
/// gone, for listeners that widgets of the scene hold.
template <class T, class... P, class... A>
std::function<void()> WhileAlive(T& component, void (T::*method)(P...), A... args) {
  return [self = eng::Ref<T>(&component), method, args...] {
    if (T* target = self.Get()) (target->*method)(args...);
  };
}

}  // namespace Vesk
