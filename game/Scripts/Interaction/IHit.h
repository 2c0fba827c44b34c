#pragma once

/// Look-at interaction: the player's look ray found this object (true) or
/// finds nothing usable while this is the last target (false); DoTask on the action button.
class IHit {
 public:
  virtual ~IHit() = default;
  virtual void Hit_Activity(bool isHit) = 0;
  virtual void DoTask() = 0;
};
