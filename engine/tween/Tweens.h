#pragma once
#include <functional>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"

namespace eng {

class Object;
class Transform;

/// Starts tweens in the current world's TweenSystem. Every tween reads its start
/// value at its own first update after its delay and dies with its target; many
/// may run on one property at once (see TweenSystem). The ease is OutQuad unless
/// set. A missing target is logged and gives an empty handle, as does a world
/// without a TweenSystem.
class Tweens {
 public:
  using FloatGetter = std::function<float()>;
  using FloatSetter = std::function<void(float)>;
  using TextGetter = std::function<std::string()>;
  using TextSetter = std::function<void(const std::string&)>;

  /// Moves the transform's world position to the point.
  static TweenRef Move(Transform* transform, Vec3 worldEnd, float duration);
  /// Moves the transform's local position to the point.
  static TweenRef LocalMove(Transform* transform, Vec3 localEnd, float duration);
  /// Turns the world rotation to the end rotation by the shortest path.
  static TweenRef Rotate(Transform* transform, Quat worldEnd, float duration);
  /// Turns the world rotation to Euler angles in degrees by the shortest path.
  static TweenRef Rotate(Transform* transform, Vec3 worldEuler, float duration);
  static TweenRef LocalRotate(Transform* transform, Quat localEnd, float duration);
  static TweenRef LocalRotate(Transform* transform, Vec3 localEuler, float duration);
  /// Scales the local scale to the end value.
  static TweenRef Scale(Transform* transform, Vec3 end, float duration);
  /// Shakes the local scale around its start value and ends exactly on it;
  /// see ShakePath for the path. Its ease is Linear unless set.
  static TweenRef ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  /// Tweens a float reached through getter and setter; the target is the object
  /// whose life bounds the tween (the functions are called only while it lives).
  static TweenRef To(Ref<Object> target, FloatGetter getter, FloatSetter setter, float endValue, float duration);
  /// Types the text through the setter, from empty to the whole text, revealing
  /// whole code points; with richText, tags come out whole and stay balanced.
  /// The setter is called only while the target lives.
  static TweenRef Text(Ref<Object> target, TextSetter setter, std::string text, float duration,
                       bool richText = true);
  /// As above, but typing over the text that from gives at the start: the typed
  /// part replaces the start text glyph for glyph, the rest of it shows behind
  /// (without its tags); the end is the text alone.
  static TweenRef Text(Ref<Object> target, TextGetter from, TextSetter setter, std::string text, float duration,
                       bool richText = true);
  /// Kills every tween of the target without callbacks; returns how many. The
  /// transform tweens' target is the transform, not its object.
  static int KillTarget(Ref<Object> target);
  /// Tweens neither completed nor killed whose target lives (waiting ones too).
  static int ActiveCount();
};

}  // namespace eng
