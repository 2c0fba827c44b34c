#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vesk {

/// Scene references that a step uses: a missing one is logged once per component
/// and reference, as "<where>: missing scene reference, <name>" at error level,
/// and the caller skips its step.
class SceneRefs {
 public:
  /// The referenced object, or null (logged once) when it is missing.
  template <class T>
  static T* Require(const eng::Component& owner, const eng::Ref<T>& ref, std::string_view where,
                    std::string_view name) {
    if (T* object = ref.Get()) return object;
    ReportMissing(owner, where, name);
    return nullptr;
  }
  template <class T>
  static T* Require(const eng::Component& owner, T* object, std::string_view where, std::string_view name) {
    if (object) return object;
    ReportMissing(owner, where, name);
    return nullptr;
  }
  /// Logs the missing reference unless this component already reported it.
  static void ReportMissing(const eng::Component& owner, std::string_view where, std::string_view name);
};

}  // namespace Vesk
