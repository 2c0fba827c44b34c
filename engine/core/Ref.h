#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"

namespace eng {

/// Remaps handles while a template is being cloned: every Ref copied while a
/// remap is active and pointing into the template is rewired to the clone.
class CloneRemap {
 public:
  struct Target {
    uint32_t index;
    uint32_t generation;
  };
  explicit CloneRemap(std::unordered_map<uint64_t, Target> map);
  ~CloneRemap();
  CloneRemap(const CloneRemap&) = delete;
  CloneRemap& operator=(const CloneRemap&) = delete;

  static void Apply(uint32_t& index, uint32_t& generation) {
    if (active) active->Rewire(index, generation);
  }
  static uint64_t Key(uint32_t index, uint32_t generation) {
    return (uint64_t(index) << 32) | generation;
  }

 private:
  void Rewire(uint32_t& index, uint32_t& generation) const;
  std::unordered_map<uint64_t, Target> map;
  CloneRemap* previous;
  static thread_local CloneRemap* active;
};

/// Weak handle to an Object. Reads as missing (null) once the object was
/// destroyed; never owns. T may be an interface the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* object) { Assign(object); }
  Ref(const Ref& other) : index(other.index), generation(other.generation) {
    CloneRemap::Apply(index, generation);
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) {
    Assign(other.Get());
    if (!other.IsValid()) {
      index = other.RawIndex();
      generation = other.RawGeneration();
    }
  }
  Ref& operator=(const Ref& other) {
    index = other.index;
    generation = other.generation;
    CloneRemap::Apply(index, generation);
    return *this;
  }

  /// The object, or null when it is missing.
  T* Get() const {
    Object* o = HandleTable::Resolve(index, generation);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  bool IsValid() const { return Get() != nullptr; }
  /// Never pointed at anything (as opposed to pointing at a destroyed object).
  bool IsEmpty() const { return index == 0; }
  explicit operator bool() const { return IsValid(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  /// Same identity (both may be stale).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return index == other.RawIndex() && generation == other.RawGeneration();
  }
  bool operator==(std::nullptr_t) const { return !IsValid(); }
  bool operator==(const T* object) const { return Get() == object; }

  uint32_t RawIndex() const { return index; }
  uint32_t RawGeneration() const { return generation; }

 private:
  void Assign(const T* object) {
    if (!object) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
      o = object;
    } else {
      o = dynamic_cast<const Object*>(object);
    }
    if (!o || !o->IsAlive()) return;
    index = o->HandleIndex();
    generation = o->HandleGeneration();
  }

  uint32_t index = 0;
  uint32_t generation = 0;
};

/// A Ref to the same object seen as another type (null when it is not one).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  U* raw = ref.Get();
  if (!raw) return {};
  if constexpr (std::is_base_of_v<Object, U>) {
    return Ref<T>(dynamic_cast<T*>(static_cast<Object*>(raw)));
  } else {
    return Ref<T>(dynamic_cast<T*>(raw));
  }
}

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  size_t operator()(const eng::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>()((uint64_t(r.RawIndex()) << 32) | r.RawGeneration());
  }
};
