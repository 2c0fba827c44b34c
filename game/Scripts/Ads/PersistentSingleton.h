#pragma once
#include "engine/core/Ref.h"
#include "engine/core/World.h"

/// The rule of the persistent ad-side managers, run at creation: the first one
/// becomes the instance and lives across scene loads; a later copy, made while the
/// instance is alive, destroys its own object at once. Returns whether self won.
template <class T>
bool BecomePersistentInstance(eng::Ref<T>& instance, T* self) {
  if (instance && instance.Get() != self) {
    eng::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  eng::World::Current().KeepAcrossLoads(self->gameObject());
  return true;
}
