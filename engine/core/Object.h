#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Base of everything a Ref can point at (scene objects and components).
/// Each Object owns one slot of the process-wide handle table; the slot's
/// generation changes when the object is destroyed, so every Ref to it goes
/// stale at that moment even though the memory lives until the end of the frame.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }  // identity is never copied
  virtual ~Object();

  uint32_t HandleIndex() const { return handleIndex; }
  uint32_t HandleGeneration() const { return handleGeneration; }
  /// False once Destroy was called on the object (or its owner).
  bool IsAlive() const { return alive; }

 protected:
  /// Ends the object's handle: every Ref to it reads as missing from now on.
  void RetireHandle();

 private:
  friend class HandleTable;
  friend class World;
  uint32_t handleIndex = 0;
  uint32_t handleGeneration = 0;
  bool alive = true;
};

/// Process-wide table of live objects, indexed by handle. Slot 0 is never used,
/// so a default Ref (index 0) is always missing.
class HandleTable {
 public:
  struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
  };

  /// The live object behind a handle, or null when it was destroyed or reused.
  static Object* Resolve(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.object : nullptr;
  }

  /// Reserves a slot whose object is supplied later by the next Object
  /// constructor on this thread (used by cloning to know handles in advance).
  static Handle Reserve();
  static void QueueReserved(Handle h);

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static Handle Allocate(Object* object);
  /// A free slot (reused or new), with no object in it yet.
  static uint32_t TakeSlot();
  static void Release(uint32_t index);
};

}  // namespace eng
