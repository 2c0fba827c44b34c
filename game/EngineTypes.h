#pragma once
// Engine and kit types the game's headers name. Headers hold them through
// eng::Ref or std::shared_ptr, so declarations suffice; sources include the real headers.
#include <memory>

#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class CanvasGroup;
class CharacterController;
class Collider;
class Image;
class InputField;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
class SkinnedMeshRenderer;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
class Transform;
struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;
}  // namespace eng

namespace kit {
class HighlightEffect;
class MinimapRoute;
class VirtualCamera;
}  // namespace kit
