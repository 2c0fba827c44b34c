/*
 * Builds up the parameters, states and transitions of a state machine through chained calls.
 * States are named by the index AddState returns, so they are added before the transitions and the
 * default that refer to them. Mistakes are logged rather than thrown, and building goes on.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode, float threshold) {
  // Conditions accumulate, so calling this twice on one transition makes it require both.
  conditions.push_back(AnimatorCondition{std::move(parameter), mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::CrossFade(float seconds) {
  duration = seconds;
  return *this;
}

AnimatorController::AnimatorController(std::string name) : controllerName(std::move(name)) {}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  // The first declaration wins: a second one with the same name changes neither type nor default.
  if (ParameterIndex(name) >= 0) {
    Log::Error("AnimatorController::AddParameter: duplicate name, " + name);
    return;
  }
  parameterList.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

int AnimatorController::AddState(std::string name, AnimationClipPtr motion, float speed) {
  stateList.push_back(AnimatorState{std::move(name), std::move(motion), speed});
  return int(stateList.size()) - 1;
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
  if (!IsState(from)) Log::Error("AnimatorController::AddTransition: no state, " + std::to_string(from));
  if (!IsState(to)) Log::Error("AnimatorController::AddTransition: no state, " + std::to_string(to));
  // The deque's push_back leaves references to its elements valid, so a transition can still be
  // configured after others are added. A vector could move them when it grows.
  transitionList.push_back(AnimatorTransition{from, to, {}, {}, 0});
  return transitionList.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(int to) {
  if (!IsState(to)) Log::Error("AnimatorController::AddAnyStateTransition: no state, " + std::to_string(to));
  transitionList.push_back(AnimatorTransition{kAnyState, to, {}, {}, 0});
  return transitionList.back();
}

void AnimatorController::SetDefaultState(int state) {
  if (!IsState(state)) {
    Log::Error("AnimatorController::SetDefaultState: no state, " + std::to_string(state));
    return;
  }
  defaultIndex = state;
}

// A linear search; the index is the declaration order.
int AnimatorController::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameterList.size(); ++i) {
    if (parameterList[i].name == name) return int(i);
  }
  return -1;
}

}  // namespace eng
