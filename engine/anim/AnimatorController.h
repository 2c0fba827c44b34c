#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  /// Starting value: the number for Float and Int, non-zero for a true Bool (Triggers start unset).
  float defaultValue = 0;
};

enum class AnimatorConditionMode {
  If,       ///< Bool is true, or Trigger is set
  IfNot,    ///< Bool is false
  Greater,  ///< Float or Int above the threshold
  Less,     ///< Float or Int below the threshold
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode;
  float threshold = 0;
};

/// A move from one state (or from any state) to another. It fires when every
/// condition holds and, with an exit time, once the source state's normalised
/// time (elapsed / clip length) reached it. Triggers it tests are consumed.
struct AnimatorTransition {
  int from;
  int to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  /// Cross-fade in seconds; 0 switches at once.
  float duration = 0;

  /// Adds a condition; returns this transition for chaining.
  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0);
  /// Sets the exit time (normalised time of the source state).
  AnimatorTransition& ExitTime(float normalizedTime);
  /// Sets a fixed cross-fade duration in seconds.
  AnimatorTransition& CrossFade(float seconds);
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr motion;  ///< may be null: the state then writes rest poses
  float speed = 1;
};

/// A state machine shared by animators: parameters in declaration order,
/// states with a clip and a speed, and transitions. Build it completely
/// before giving it to an animator; animators read it, never change it.
class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  explicit AnimatorController(std::string name = {});
  const std::string& name() const { return controllerName; }

  /// Declares a parameter; a name already declared is logged and ignored.
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  /// Adds a state and returns its index; the first state added is the default one.
  int AddState(std::string name, AnimationClipPtr motion = nullptr, float speed = 1);
  /// Adds a transition between two states; the returned reference stays valid.
  /// An unknown state index is logged and the transition never fires.
  AnimatorTransition& AddTransition(int from, int to);
  /// Adds a transition from whichever state is current (never into itself);
  /// these are tested before the current state's own transitions.
  AnimatorTransition& AddAnyStateTransition(int to);
  /// An unknown index is logged and the default stays.
  void SetDefaultState(int state);

  const std::vector<AnimatorParameter>& parameters() const { return parameterList; }
  const std::vector<AnimatorState>& states() const { return stateList; }
  const std::deque<AnimatorTransition>& transitions() const { return transitionList; }
  int defaultState() const { return defaultIndex; }
  /// Index of a parameter by exact name, -1 when none.
  int ParameterIndex(std::string_view name) const;

 private:
  bool IsState(int index) const { return index >= 0 && index < int(stateList.size()); }

  std::string controllerName;
  std::vector<AnimatorParameter> parameterList;
  std::vector<AnimatorState> stateList;
  std::deque<AnimatorTransition> transitionList;
  int defaultIndex = 0;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace eng
