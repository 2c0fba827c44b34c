#include "kits/timeline/Timeline.h"

#include <algorithm>

namespace kit {

double Timeline::Duration() const {
  // A length of 0 counts as set; only a negative one is derived from the tracks.
  if (length >= 0) return length;
  double end = 0;
  for (const auto& t : transforms) {
    for (const auto& k : t.keys) end = std::max(end, k.time);
  }
  for (const auto& a : activations) {
    for (const auto& s : a.spans) end = std::max(end, s.end);
  }
  for (const auto& a : audio) {
    // A cue starting at 4 with a 2.5-second clip ends at 6.5; without a clip it counts by its
    // start.
    for (const auto& c : a.cues) end = std::max(end, c.start + (c.clip ? double(c.clip->length()) : 0.0));
  }
  for (const auto& s : signals) {
    for (const auto& m : s.markers) end = std::max(end, m.time);
  }
  return end;
}

}  // namespace kit
