/*
 * Runs a state machine over animation clips and writes the resulting pose to transforms. Advance
 * drives it: it moves the state's time on, then either continues a running fade or looks for a
 * transition, and ends in WritePose. Parameters set by name are held in values, indexed like the
 * controller's parameter list, and are what transition conditions read. Bindings, made when
 * Advance first runs under a controller, tie each track path to a transform and its rest pose.
 * Changing the controller discards both, since they are indexed by its contents.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {

const char* TypeWord(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "";
}

LocalPose Blend(const LocalPose& a, const LocalPose& b, float w) {
  return LocalPose{Lerp(a.position, b.position, w), Slerp(a.rotation, b.rotation, w), Lerp(a.scale, b.scale, w)};
}

// The four types share one double: an int default of 2.6 becomes 3, a bool becomes 0 or 1, and a
// trigger starts unset whatever its default.
double DefaultValue(const AnimatorParameter& p) {
  switch (p.type) {
    case AnimatorParameterType::Float: return p.defaultValue;
    case AnimatorParameterType::Int: return std::round(p.defaultValue);
    case AnimatorParameterType::Bool: return p.defaultValue != 0 ? 1 : 0;
    case AnimatorParameterType::Trigger: return 0;
  }
  return 0;
}

const std::vector<AnimatorParameter> kNoParameters;
const std::string kNoState;

}  // namespace

// Takes over the controller alone: the copy starts from default values and binds to its own
// children, not to those of other.
Animator::Animator(const Animator& other) : Component(other) { SetController(other.controllerPtr); }

void Animator::SetController(AnimatorControllerPtr controller) {
  controllerPtr = std::move(controller);
  values.clear();
  for (const AnimatorParameter& p : parameters()) values.push_back(DefaultValue(p));
  bindings.clear();
  bound = false;
  ResetState();
}

// A current of -1 means there is no state to play, and a next of -1 means no fade. Parameter
// values and bindings are kept.
void Animator::ResetState() {
  current = controllerPtr && !controllerPtr->states().empty() ? controllerPtr->defaultState() : -1;
  currentTime = 0;
  next = -1;
  nextTime = fadeElapsed = fadeDuration = 0;
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
  return controllerPtr ? controllerPtr->parameters() : kNoParameters;
}

// Name and type must both match. The warning is given once per name, whichever method or type was
// asked for, so a call repeated each frame does not flood the log.
int Animator::Find(std::string_view name, AnimatorParameterType type, const char* method) const {
  int i = controllerPtr ? controllerPtr->ParameterIndex(name) : -1;
  if (i >= 0 && controllerPtr->parameters()[i].type == type) return i;
  if (warnedNames.emplace(name).second) {
    Log::Warning(std::string("Animator::") + method + ": no " + TypeWord(type) + " parameter, " + std::string(name));
  }
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Find(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values[i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Find(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Find(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Find(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values[i] = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Find(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = Find(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? float(values[i]) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Find(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Find(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? int(values[i]) : 0;
}

const std::string& Animator::GetCurrentStateName() const {
  return current >= 0 ? controllerPtr->states()[current].name : kNoState;
}

bool Animator::IsInState(std::string_view stateName) const { return current >= 0 && GetCurrentStateName() == stateName; }

// The reset comes before the registered check, so each enabling restarts at the default state
// while parameter values carry over.
void Animator::OnEnable() {
  ResetState();
  if (registered) return;
  if (auto* system = World::Current().GetSystem<AnimatorSystem>()) {
    system->Register(this);
  } else {
    Log::Warning("Animator::OnEnable: no AnimatorSystem in the world, " + name());
  }
}

float Animator::StateLength(int state) const {
  const AnimationClipPtr& clip = controllerPtr->states()[state].motion;
  // A state without a clip lasts one second, so exit times still mean something.
  return clip && clip->length() > 0 ? clip->length() : 1.0f;
}

// A transition without conditions or exit time holds at once. Exit time is in lengths of the
// current state: 1.5 seconds into a 2 second clip is 0.75, and the figure keeps growing past 1
// when the clip loops.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    int i = controllerPtr->ParameterIndex(c.parameter);
    if (i < 0) return false;
    double v = values[i];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v != 0; break;
      case AnimatorConditionMode::IfNot: holds = v == 0; break;
      case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
      case AnimatorConditionMode::Less: holds = v < c.threshold; break;
    }
    if (!holds) return false;
  }
  if (t.exitTime && currentTime / StateLength(current) < *t.exitTime) return false;
  return true;
}

// Any-state transitions win over the current state's own, and within each group the first listed
// wins. The t.to != current test stops an any-state transition whose condition stays true from
// restarting its state again and again.
const AnimatorTransition* Animator::PickTransition() const {
  const auto& all = controllerPtr->transitions();
  const int stateCount = int(controllerPtr->states().size());
  auto fires = [&](const AnimatorTransition& t) { return t.to >= 0 && t.to < stateCount && ConditionsHold(t); };
  for (const AnimatorTransition& t : all) {
    if (t.from == AnimatorController::kAnyState && t.to != current && fires(t)) return &t;
  }
  for (const AnimatorTransition& t : all) {
    if (t.from == current && fires(t)) return &t;
  }
  return nullptr;
}

// Triggers are used up here, when the transition is taken, not when tested, so one stays set until
// a transition that needs it fires. The index is valid because ConditionsHold has refused unknown
// names.
void Animator::Begin(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    int i = controllerPtr->ParameterIndex(c.parameter);
    if (controllerPtr->parameters()[i].type == AnimatorParameterType::Trigger) values[i] = 0;
  }
  // next is set only for a positive duration, so the division by fadeDuration in WritePose has a
  // nonzero divisor.
  if (t.duration > 0) {
    next = t.to;
    nextTime = 0;
    fadeElapsed = 0;
    fadeDuration = t.duration;
  } else {
    current = t.to;
    currentTime = 0;
  }
}

void Animator::Bind() {
  bound = true;
  const auto& states = controllerPtr->states();
  for (size_t s = 0; s < states.size(); ++s) {
    if (!states[s].motion) continue;
    const auto& tracks = states[s].motion->tracks();
    for (size_t k = 0; k < tracks.size(); ++k) {
      const AnimationTrack& track = tracks[k];
      auto it = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.path == track.path; });
      if (it == bindings.end()) {
        Binding b;
        b.path = track.path;
        Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
        if (target) {
          b.target = target;
          b.rest = LocalPose{target->localPosition(), target->localRotation(), target->localScale()};
        } else {
          Log::Warning("Animator::Bind: no child at path, " + track.path);
        }
        // Added even when the child is missing, so the warning comes once per path and not once
        // per state; WritePose skips the null target.
        b.trackOfState.assign(states.size(), -1);
        bindings.push_back(std::move(b));
        it = bindings.end() - 1;
      }
      it->trackOfState[s] = int(k);
      // A property counts if the clip of any state has keys for it, so a state that lacks them
      // puts it back to rest instead of leaving the last value.
      it->position |= !track.position.empty();
      it->rotation |= !track.rotation.empty();
      it->scale |= !track.scale.empty();
    }
  }
}

LocalPose Animator::PoseOf(const Binding& b, int state, float elapsed) const {
  LocalPose pose = b.rest;
  if (int k = b.trackOfState[state]; k >= 0) {
    const AnimationClip& clip = *controllerPtr->states()[state].motion;
    clip.Sample(k, clip.ClipTime(elapsed), pose);
  }
  return pose;
}

void Animator::WritePose() {
  for (const Binding& b : bindings) {
    Transform* t = b.target.Get();
    if (!t) continue;
    LocalPose pose = PoseOf(b, current, currentTime);
    // At 0.1 into a 0.4 second fade the next state has weight 0.25.
    if (next >= 0) pose = Blend(pose, PoseOf(b, next, nextTime), fadeElapsed / fadeDuration);
    // Unchanged values are not written, so a still pose does not bump the transform's pose version.
    if (b.position && t->localPosition() != pose.position) t->SetLocalPosition(pose.position);
    if (b.rotation && t->localRotation() != glm::normalize(pose.rotation)) t->SetLocalRotation(pose.rotation);
    if (b.scale && t->localScale() != pose.scale) t->SetLocalScale(pose.scale);
  }
}

void Animator::Advance(float dt) {
  if (current < 0 || dt <= 0) return;
  if (!bound) Bind();
  const auto& states = controllerPtr->states();
  currentTime += dt * states[current].speed;
  // No transition is looked for during a fade, nor in the step that ends it, so a trigger set
  // meanwhile waits.
  if (next >= 0) {
    nextTime += dt * states[next].speed;
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) {
      current = next;
      // The new state keeps the time it gained while fading, so its clip goes on without a jump.
      currentTime = nextTime;
      next = -1;
    }
  } else if (const AnimatorTransition* t = PickTransition()) {
    Begin(*t);
  }
  WritePose();
}

}  // namespace eng
