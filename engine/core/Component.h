#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class SceneObject;
class Transform;
class Collider;

/// Which steps a component type overrides, so the world only calls those.
enum StepFlags : uint32_t {
  kStepPhysics = 1u << 0,
  kStepFrame = 1u << 1,
  kStepLate = 1u << 2,
};

/// A behaviour attached to a scene object. The world calls, in this order of
/// life: OnCreate (once, when the object is first active), OnEnable/OnDisable
/// (as active-and-enabled changes), OnStart (once, before the first physics
/// step or frame), OnPhysicsStep / OnFrame / OnLateFrame, OnDestroy.
/// Components are copied when their object is cloned: keep them copyable and
/// hold other objects only through Ref.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject* gameObject() const { return owner; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledNow; }
  bool HasStarted() const { return started; }

  /// Runs the routine to its first wait and keeps it until it ends, is stopped,
  /// or this component is destroyed or its object deactivated. Returns 0 (and
  /// logs) when the object is inactive.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls method after delay seconds of scaled time, even while this
  /// component is disabled; the call dies with the component.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    ScheduleInvoke(KeyOf(method), Thunk(method), delay, -1);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    ScheduleInvoke(KeyOf(method), Thunk(method), delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(KeyOf(method));
  }
  void CancelInvoke();
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(KeyOf(method));
  }
  bool IsInvoking() const;

  // Steps, called by the world.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnAppPause(bool /*paused*/) {}

  /// Lower runs earlier within each step; ties run in creation order.
  int StepOrder() const { return stepOrder; }
  uint32_t StepMask() const { return stepMask; }
  uint64_t CreationSeq() const { return creationSeq; }

 private:
  friend class SceneObject;
  friend class World;
  template <class M>
  static std::string KeyOf(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  template <class T>
  static void (*Thunk(void (T::*)()))(Component*, const std::string&) {
    return [](Component* c, const std::string& key) {
      void (T::*m)();
      std::memcpy(&m, key.data(), sizeof(m));
      (static_cast<T*>(c)->*m)();
    };
  }
  void ScheduleInvoke(std::string key, void (*call)(Component*, const std::string&), float delay, float rate);
  void CancelInvokeKey(const std::string& key);
  bool IsInvokingKey(const std::string& key) const;

  SceneObject* owner = nullptr;
  bool enabledSelf = true;
  bool enabledNow = false;
  bool created = false;
  bool started = false;
  bool startQueued = false;
  int stepOrder = 0;
  uint32_t stepMask = 0;
  uint64_t creationSeq = 0;
  std::unique_ptr<Component> (*cloneFn)(const Component&) = nullptr;
};

namespace detail {
template <class T, class M>
constexpr bool Overrides(M T::*) {
  return !std::is_same_v<T, Component>;
}

template <class T>
uint32_t StepMaskOf() {
  uint32_t mask = 0;
  if (Overrides(&T::OnPhysicsStep)) mask |= kStepPhysics;
  if (Overrides(&T::OnFrame)) mask |= kStepFrame;
  if (Overrides(&T::OnLateFrame)) mask |= kStepLate;
  return mask;
}

template <class T>
int StepOrderOf() {
  if constexpr (requires { T::kStepOrder; }) {
    return T::kStepOrder;
  } else {
    return 0;
  }
}

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}
}  // namespace detail

}  // namespace eng
