/*
 * Builds the tracks that read and write animated values and hands them, wrapped in a Tween, to the
 * current world's TweenSystem. ValueTrack blends between two values, ShakeScaleTrack adds offsets
 * from a ShakePath, and TextTrack composes strings from TypedText. The public starters all end in
 * Start, which checks the target and the system. Tracks take their start value in Begin, not when
 * built, so a delayed tween starts from whatever is current by then.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TypedText.h"

namespace eng {

namespace {

// One overload per animated type lets ValueTrack stay generic; rotations go through Slerp.
float Blend(float a, float b, float p) { return Lerp(a, b, p); }
Vec3 Blend(Vec3 a, Vec3 b, float p) { return Lerp(a, b, p); }
Quat Blend(Quat a, Quat b, float p) { return Slerp(a, b, p); }  // shortest path

template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
      : get(std::move(get)), set(std::move(set)), end(end) {}
  void Begin() override { start = get(); }
  // Blends from the stored start, not from the current value, so writes by other tweens do not add
  // up.
  void Apply(float p) override { set(Blend(start, end, p)); }

 private:
  std::function<T()> get;
  std::function<void(T)> set;
  T start{}, end;
};

class ShakeScaleTrack final : public TweenTrack {
 public:
  ShakeScaleTrack(Transform* transform, float duration, float strength, int vibrato, float randomness, bool fadeOut)
      : transform(transform),
        duration(duration),
        strength(strength),
        vibrato(vibrato),
        randomness(randomness),
        fadeOut(fadeOut) {}
  void Begin() override {
    start = transform->localScale();
    // Built here, so the random numbers are drawn only when the shake starts.
    path = ShakePath(duration, strength, vibrato, randomness, fadeOut);
  }
  // path.At(1) is zero, so the last write restores start exactly.
  void Apply(float p) override { transform->SetLocalScale(start + path.At(p)); }

 private:
  Transform* transform;
  float duration, strength;
  int vibrato;
  float randomness;
  bool fadeOut;
  Vec3 start{};
  ShakePath path;
};

class TextTrack final : public TweenTrack {
 public:
  // In this list richText is the parameter; the member of that name is declared last and still
  // unset when typed is built.
  TextTrack(Tweens::TextGetter from, Tweens::TextSetter set, std::string text, bool richText)
      : from(std::move(from)), set(std::move(set)), typed(std::move(text), richText), richText(richText) {}
  void Begin() override {
    if (from) behind = TypedText(from(), richText);
  }
  void Apply(float p) override {
    // Truncates, so a glyph appears only when its whole share of p has passed. Typing "Hello" over
    // "abcdefg" at p = 0.5 gives n = 2 and "He" + "cdefg"; at n = 5 the leftover "fg" is dropped.
    // An empty text clears the old one at the first write.
    int n = int(p * float(typed.GlyphCount()));
    set(n >= typed.GlyphCount() ? typed.Typed(n) : typed.Typed(n) + behind.Rest(n));
  }

 private:
  Tweens::TextGetter from;
  Tweens::TextSetter set;
  TypedText typed, behind;
  bool richText;
};

// On either failure the track is destroyed unused, and the empty handle makes later set-up calls
// do nothing.
TweenRef Start(const char* method, const Object* target, float duration, std::unique_ptr<TweenTrack> track) {
  if (!target) {
    Log::Warning(std::string(method) + ": no target");
    return {};
  }
  auto* system = World::Current().GetSystem<TweenSystem>();
  if (!system) {
    Log::Error(std::string(method) + ": no tween system in the world");
    return {};
  }
  return system->Add(std::make_shared<Tween>(Ref<Object>(target), duration, std::move(track)));
}

template <class T>
TweenRef StartTransform(const char* method, Transform* t, T (Transform::*get)() const, void (Transform::*set)(T),
                        T end, float duration) {
  // The lambdas may keep the raw pointer because t is also the tween's target, which Tween::Step
  // checks before using the track. A null t is only stored here; Start turns it away before any
  // call.
  return Start(method, t, duration,
               std::make_unique<ValueTrack<T>>([t, get] { return (t->*get)(); }, [t, set](T v) { (t->*set)(v); },
                                               end));
}

}  // namespace

TweenRef Tweens::Move(Transform* t, Vec3 worldEnd, float duration) {
  return StartTransform("Tweens::Move", t, &Transform::position, &Transform::SetPosition, worldEnd, duration);
}

TweenRef Tweens::LocalMove(Transform* t, Vec3 localEnd, float duration) {
  return StartTransform("Tweens::LocalMove", t, &Transform::localPosition, &Transform::SetLocalPosition, localEnd,
                        duration);
}

TweenRef Tweens::Rotate(Transform* t, Quat worldEnd, float duration) {
  return StartTransform("Tweens::Rotate", t, &Transform::rotation, &Transform::SetRotation, worldEnd, duration);
}

TweenRef Tweens::Rotate(Transform* t, Vec3 worldEuler, float duration) {
  // The angles become a quaternion first, so whole turns are lost: from zero, 270 degrees about
  // one axis turns 90 the other way, and 360 does not turn at all.
  return Rotate(t, Euler(worldEuler), duration);
}

TweenRef Tweens::LocalRotate(Transform* t, Quat localEnd, float duration) {
  return StartTransform("Tweens::LocalRotate", t, &Transform::localRotation, &Transform::SetLocalRotation, localEnd,
                        duration);
}

TweenRef Tweens::LocalRotate(Transform* t, Vec3 localEuler, float duration) {
  return LocalRotate(t, Euler(localEuler), duration);
}

TweenRef Tweens::Scale(Transform* t, Vec3 end, float duration) {
  return StartTransform("Tweens::Scale", t, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

TweenRef Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  auto track = std::make_unique<ShakeScaleTrack>(t, duration, strength, vibrato, randomness, fadeOut);
  // OutQuad would rush the even segments, reaching 0.75 of the path at half time; the path has its
  // own fade.
  return Start("Tweens::ShakeScale", t, duration, std::move(track)).SetEase(Ease::Linear);
}

TweenRef Tweens::To(Ref<Object> target, FloatGetter getter, FloatSetter setter, float endValue, float duration) {
  auto track = std::make_unique<ValueTrack<float>>(std::move(getter), std::move(setter), endValue);
  return Start("Tweens::To", target.Get(), duration, std::move(track));
}

TweenRef Tweens::Text(Ref<Object> target, TextSetter setter, std::string text, float duration, bool richText) {
  return Text(target, nullptr, std::move(setter), std::move(text), duration, richText);
}

TweenRef Tweens::Text(Ref<Object> target, TextGetter from, TextSetter setter, std::string text, float duration,
                      bool richText) {
  auto track = std::make_unique<TextTrack>(std::move(from), std::move(setter), std::move(text), richText);
  return Start("Tweens::Text", target.Get(), duration, std::move(track));
}

int Tweens::KillTarget(Ref<Object> target) {
  auto* system = World::Current().GetSystem<TweenSystem>();
  // An empty target or a missing system gives 0 without a search.
  return system && target ? system->KillTarget(target.Get()) : 0;
}

int Tweens::ActiveCount() {
  auto* system = World::Current().GetSystem<TweenSystem>();
  return system ? system->ActiveCount() : 0;
}

}  // namespace eng
