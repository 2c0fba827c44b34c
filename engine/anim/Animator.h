#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

/// Plays an animator controller on its object: holds the parameter values,
/// runs the state machine and writes the sampled poses to the transforms the
/// clips name. Updated by the AnimatorSystem after routines, on scaled time.
/// Without a controller, or with one that has no parameters, it is valid and
/// parameter calls only warn (once per name).
class Animator final : public Component {
 public:
  Animator() = default;
  /// Copies the controller; the copy starts in the default state with default values.
  Animator(const Animator& other);

  const AnimatorControllerPtr& controller() const { return controllerPtr; }
  /// Parameters take their defaults and the default state becomes current.
  void SetController(AnimatorControllerPtr controller);

  /// Parameter access by exact name. A name that is not a parameter of that
  /// type logs a warning (once per name) and does nothing; getters then return 0/false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Sets a trigger; it stays set until a transition that tests it fires.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  int parameterCount() const { return int(parameters().size()); }
  /// The controller's parameters in declaration order (empty without a controller).
  const std::vector<AnimatorParameter>& parameters() const;
  /// The current state's name, "" without states; during a cross-fade, the state being left.
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view stateName) const;

  /// Enabling restarts the default state (parameter values are kept).
  void OnEnable() override;

 private:
  friend class AnimatorSystem;
  struct Binding {
    std::string path;
    Ref<Transform> target;
    LocalPose rest;  ///< what states that do not animate a property write
    bool position = false, rotation = false, scale = false;
    std::vector<int> trackOfState;  ///< track index in each state's clip, -1 for none
  };

  /// Moves the clocks by dt seconds, fires at most one transition and writes the poses.
  /// dt <= 0 changes nothing (time scale 0 freezes animators).
  void Advance(float dt);
  int Find(std::string_view name, AnimatorParameterType type, const char* method) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  const AnimatorTransition* PickTransition() const;
  void Begin(const AnimatorTransition& t);
  void ResetState();
  void Bind();
  LocalPose PoseOf(const Binding& b, int state, float elapsed) const;
  void WritePose();
  float StateLength(int state) const;

  AnimatorControllerPtr controllerPtr;
  std::vector<double> values;
  std::vector<Binding> bindings;
  bool bound = false;
  int current = -1;
  float currentTime = 0;
  int next = -1;
  float nextTime = 0;
  float fadeElapsed = 0;
  float fadeDuration = 0;
  bool registered = false;
  mutable std::unordered_set<std::string> warnedNames;
};

}  // namespace eng
