#pragma once

/// A trigger volume that reacts to the player or the clipper: entered on every
/// physics step of an overlap, exited once when it ends.
class ITriggerable {
 public:
  virtual ~ITriggerable() = default;
  virtual void OnTriggerEntered() = 0;
  virtual void OnTriggerExited() = 0;
};
