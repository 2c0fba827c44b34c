/*
 * Gives each Object a slot in a process-wide table, so a stored index and generation can be
 * checked before use. Constructors take a reserved handle if one is queued, otherwise a freed or
 * new slot; retiring the handle frees the slot again. The tables are plain statics without a lock.
 */
#include "engine/core/Object.h"

#include <deque>

namespace eng {

namespace {
std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> list;
  return list;
}
std::deque<HandleTable::Handle>& ReservedQueue() {
  static std::deque<HandleTable::Handle> queue;
  return queue;
}
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  // Starts with one entry to fill index 0, which stands for no object.
  static std::vector<Slot> slots(1);
  return slots;
}

uint32_t HandleTable::TakeSlot() {
  auto& slots = Slots();
  auto& free = FreeList();
  if (!free.empty()) {
    uint32_t index = free.back();
    free.pop_back();
    return index;
  }
  slots.emplace_back();
  return static_cast<uint32_t>(slots.size() - 1);
}

HandleTable::Handle HandleTable::Allocate(Object* object) {
  // Reserved handles go out first in, first out, so objects must be constructed in the order their
  // handles were queued.
  auto& queue = ReservedQueue();
  if (!queue.empty()) {
    Handle h = queue.front();
    queue.pop_front();
    Slots()[h.index].object = object;
    return h;
  }
  auto& slots = Slots();
  uint32_t index = TakeSlot();
  slots[index].object = object;
  return {index, slots[index].generation};
}

HandleTable::Handle HandleTable::Reserve() {
  auto& slots = Slots();
  uint32_t index = TakeSlot();
  slots[index].object = nullptr;
  return {index, slots[index].generation};
}

void HandleTable::QueueReserved(Handle h) { ReservedQueue().push_back(h); }

void HandleTable::Release(uint32_t index) {
  auto& slots = Slots();
  if (index == 0 || index >= slots.size()) return;
  slots[index].object = nullptr;
  // Makes old handles stale before reuse: after slot 5 goes from generation 1 to 2, {5, 1}
  // resolves to null.
  ++slots[index].generation;
  FreeList().push_back(index);
}

Object::Object() {
  auto h = HandleTable::Allocate(this);
  handleIndex = h.index;
  handleGeneration = h.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { RetireHandle(); }

void Object::RetireHandle() {
  // The handle may be retired before the destructor runs; a second release would put the slot on
  // the free list twice and give it to two objects.
  if (!alive) return;
  alive = false;
  HandleTable::Release(handleIndex);
}

}  // namespace eng
