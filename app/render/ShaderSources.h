#pragma once

// GLSL bodies in the subset shared by GLSL 3.30 core and GLSL ES 3.00
// (Shader::Build puts the #version and precision lines in front).
namespace app::shaders {

inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vShadowPosition = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPosition;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform vec4 uRim;
uniform int uLit;
uniform int uShadowTaps;
uniform float uShadowStrength;
uniform float uShadowTexel;
layout(location = 0) out vec4 fragColor;

float Lightness() {
  if (uShadowTaps == 0) return 1.0;
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float sum = 0.0;
  if (uShadowTaps == 1) {
    sum = texture(uShadowMap, p);
  } else {
    float o = uShadowTexel * 0.75;
    sum = 0.25 * (texture(uShadowMap, p + vec3(-o, -o, 0.0)) + texture(uShadowMap, p + vec3(o, -o, 0.0)) +
                  texture(uShadowMap, p + vec3(-o, o, 0.0)) + texture(uShadowMap, p + vec3(o, o, 0.0)));
  }
  return mix(1.0, sum, uShadowStrength);
}

void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 color = base.rgb;
  if (uLit != 0) {
    float diffuse = max(dot(n, -uLightDirection), 0.0) * Lightness();
    color = base.rgb * (uAmbient + uLightColor * diffuse);
  }
  color += uEmission;
  if (uRim.a > 0.0) {
    float facing = max(dot(n, normalize(uCameraPosition - vWorldPosition)), 0.0);
    color = mix(color, uRim.rgb, uRim.a * pow(1.0 - facing, 2.0));
  }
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
