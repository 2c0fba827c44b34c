#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"

namespace eng {

/// Objects the renderer draws with a coloured rim (the highlight effect): the
/// highlight kit adds and removes them; mesh and skinned mesh renderers on a
/// listed object or any of its descendants get the rim. A destroyed object
/// drops out by itself. Main thread only.
class Highlights {
 public:
  struct Entry {
    Ref<SceneObject> object;
    Color rim;  ///< alpha is the strength, 0..1
  };
  /// Lists the object with the rim colour, or changes the colour of a listed one.
  static void Set(SceneObject* object, Color rim) {
    if (!object) return;
    for (Entry& e : entries) {
      if (e.object.Get() == object) {
        e.rim = rim;
        return;
      }
    }
    entries.push_back({Ref<SceneObject>(object), rim});
  }
  static void Remove(const SceneObject* object) {
    std::erase_if(entries, [&](const Entry& e) { return !e.object.IsValid() || e.object.Get() == object; });
  }
  static void Clear() { entries.clear(); }
  /// The live entries.
  static const std::vector<Entry>& Live() {
    std::erase_if(entries, [](const Entry& e) { return !e.object.IsValid(); });
    return entries;
  }

 private:
  static inline std::vector<Entry> entries;
};

}  // namespace eng
