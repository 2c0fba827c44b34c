#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

/// An event with two listener lists: scene-bound listeners (added by scene
/// builders, kept by clones, rewired with them) and listeners added by code.
/// Invoking runs the scene-bound ones first. RemoveAllListeners removes only
/// code-added listeners, as the game's "replace the listener" helpers expect.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint32_t;

  Event() = default;
  /// A copy keeps only the scene-bound listeners; code-added ones are runtime state.
  Event(const Event& other) : bound(other.bound) {}
  Event& operator=(const Event& other) {
    bound = other.bound;
    added.clear();
    return *this;
  }

  ListenerId AddListener(Listener fn) {
    added.push_back({++lastId, std::move(fn)});
    return lastId;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(added, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { added.clear(); }
  /// Scene-bound listener. Capture Refs by value so clones rewire them.
  void AddBound(Listener fn) { bound.push_back(std::move(fn)); }

  void Invoke(Args... args) const {
    // Copies: a listener may rebind the event while it runs.
    auto boundCopy = bound;
    auto addedCopy = added;
    for (auto& fn : boundCopy) fn(args...);
    for (auto& e : addedCopy) e.fn(args...);
  }

  size_t BoundCount() const { return bound.size(); }
  size_t AddedCount() const { return added.size(); }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  std::vector<Listener> bound;
  std::vector<Entry> added;
  ListenerId lastId = 0;
};

}  // namespace eng
