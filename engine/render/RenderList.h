#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

/// Enabled components of one kind, in the order they were enabled. Each kind
/// adds itself in OnEnable and removes itself in OnDisable, so the renderer
/// enumerates without searching the scene. Main thread only.
template <class T>
class RenderList {
 public:
  /// The live members (a destroyed one is left out even before its OnDisable ran).
  static std::vector<T*> Live() {
    std::erase_if(entries, [](const Entry& e) { return !e.ref.IsValid(); });
    std::vector<T*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.raw);
    return out;
  }
  static void Add(T* member) {
    Remove(member);
    entries.push_back({Ref<T>(member), member});
  }
  static void Remove(const T* member) {
    std::erase_if(entries, [&](const Entry& e) { return e.raw == member; });
  }

 private:
  // The raw pointer identifies a member in OnDisable, when its handle may already be retired.
  struct Entry {
    Ref<T> ref;
    T* raw;
  };
  static inline std::vector<Entry> entries;
};

}  // namespace eng
