#pragma once
#include <utility>

#include "engine/core/Ref.h"

/// Wraps a service callback so that it runs fn(target, args...) only while the
/// target component still exists: results may arrive after it has gone.
template <class T, class F>
auto Guarded(T* target, F fn) {
  eng::Ref<T> ref(target);
  return [ref, fn](auto&&... args) {
    if (T* t = ref.Get()) fn(*t, std::forward<decltype(args)>(args)...);
  };
}
