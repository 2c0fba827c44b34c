#pragma once

// GLSL bodies in the subset shared by GLSL 3.30 core and GLSL ES 3.00
// (Shader::Build puts the #version and precision lines in front).
namespace app::shaders {

// The lit program's variants (see LitShaders) define SHADOW_TAPS (0, 1 or 4), LIT, TEXTURED and RIM.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform;
#if RIM
out vec3 vWorldPosition;
#endif
#if LIT || RIM
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOW_TAPS > 0
out vec4 vShadowPosition;
#endif
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vColor = aColor;
#if RIM
  vWorldPosition = world.xyz;
#endif
#if LIT || RIM
  vNormal = mat3(uNormalMatrix) * aNormal;
#endif
#if TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#if SHADOW_TAPS > 0
  vShadowPosition = uLightViewProjection * world;
#endif
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
#if RIM
in vec3 vWorldPosition;
#endif
#if LIT || RIM
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
#endif
#if SHADOW_TAPS > 0
in vec4 vShadowPosition;
#endif
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform vec4 uRim;
uniform float uShadowStrength;
uniform float uShadowTexel;
layout(location = 0) out vec4 fragColor;

#if SHADOW_TAPS > 0
float Lightness() {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
#if SHADOW_TAPS == 1
  float sum = texture(uShadowMap, p);
#else
  float o = uShadowTexel * 0.75;
  float sum = 0.25 * (texture(uShadowMap, p + vec3(-o, -o, 0.0)) + texture(uShadowMap, p + vec3(o, -o, 0.0)) +
                      texture(uShadowMap, p + vec3(-o, o, 0.0)) + texture(uShadowMap, p + vec3(o, o, 0.0)));
#endif
  return mix(1.0, sum, uShadowStrength);
}
#endif

void main() {
#if TEXTURED
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
#else
  vec4 base = uColor * vColor;
#endif
  vec3 color = base.rgb;
#if LIT || RIM
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#endif
#if LIT
  float diffuse = max(dot(n, -uLightDirection), 0.0);
#if SHADOW_TAPS > 0
  diffuse *= Lightness();
#endif
  color = base.rgb * (uAmbient + uLightColor * diffuse);
#endif
  color += uEmission;
#if RIM
  float facing = max(dot(n, normalize(uCameraPosition - vWorldPosition)), 0.0);
  color = mix(color, uRim.rgb, uRim.a * pow(1.0 - facing, 2.0));
#endif
  fragColor = vec4(color, base.a);
}
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

// The highlight outline: the mesh's back faces, grown about its centre, in one colour.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform float uGrow;
void main() { gl_Position = uViewProjection * uModel * vec4(uCenter + (aPosition - uCenter) * uGrow, 1.0); }
)";

inline constexpr const char* kOutlineFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = uColor; }
)";

inline constexpr const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColorFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace app::shaders
