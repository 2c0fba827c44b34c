/*
 * Evaluates a gradient from two independent key lists, one for colour and one for alpha. SetKeys
 * clamps and sorts both lists, which Segment relies on when it walks them to find the keys around
 * t.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

namespace {
template <class Key>
void SortKeys(std::vector<Key>& keys) {
  for (auto& k : keys) k.time = Clamp01(k.time);
  // Stable, so keys that share a time keep their given order; at that time the jump goes to the
  // last of them.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// Index of the last key at or before t (keys sorted, not empty) and the blend towards the next one.
template <class Key>
std::pair<size_t, float> Segment(const std::vector<Key>& keys, float t) {
  if (t <= keys.front().time) return {0, 0.0f};
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    float t0 = keys[i].time, t1 = keys[i + 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives a blend of 0.25.
    if (t < t1) return {i, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f};
  }
  return {keys.size() - 1, 0.0f};
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SortKeys(colors);
  SortKeys(alphas);
  colorKeyList = std::move(colors);
  alphaKeyList = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  Color out = Colors::White;
  if (!colorKeyList.empty()) {
    auto [i, f] = Segment(colorKeyList, t);
    const Color& a = colorKeyList[i].color;
    // On the last key the index stays in range, and a and b are the same key.
    const Color& b = colorKeyList[std::min(i + 1, colorKeyList.size() - 1)].color;
    out = Color::Lerp(a, b, f);
  }
  // The alpha of the colour keys is dropped; only alpha keys can change it from opaque.
  out.a = 1;
  if (!alphaKeyList.empty()) {
    auto [i, f] = Segment(alphaKeyList, t);
    out.a = Lerp(alphaKeyList[i].alpha, alphaKeyList[std::min(i + 1, alphaKeyList.size() - 1)].alpha, f);
  }
  return out;
}

}  // namespace eng
