#pragma once

// GLSL bodies in the subset shared by GLSL 3.30 core and GLSL ES 3.00
// (Shader::Build puts the #version and precision lines in front).
namespace app::shaders {

// Shared by the lit, sky and sprite programs: the sky's colour along a direction, blended in
// display values (uniforms as picked: a blend in linear light turns the blue to a pink on its way to
// the warm horizon); the filmic tone curve, linear light in, display values out (a rational fit of
// the ACES curve, then gamma 2 for the display: kept in step with ColorSpace.cpp), and its inverse;
// the sky light by facing.
inline constexpr const char* kCommon = R"(
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
vec3 SkyGradient(vec3 d) {
  // 1 - (1 - h)^3: the horizon's band fades fast, yet smoothly enough for fog colours taken per vertex.
  vec2 h = 1.0 - max(vec2(d.y, -d.y), 0.0);
  h = 1.0 - h * h * h;
  return mix(mix(uSkyHorizon, uSkyZenith, h.x), uSkyGround, h.y);
}
vec3 Filmic(vec3 x) {
  x = max(x, vec3(0.0));
  return sqrt((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14));
}
vec3 BeforeFilmic(vec3 display) {
  vec3 y = min(display * display, vec3(0.98));
  vec3 a = 2.51 - 2.43 * y, b = 0.03 - 0.59 * y;
  return (sqrt(b * b + 0.56 * a * y) - b) / (2.0 * a);
}
vec3 Hemisphere(vec3 n, vec3 sky, vec3 equator, vec3 ground) {
  return mix(mix(equator, sky, max(n.y, 0.0)), ground, max(-n.y, 0.0));
}
)";

// The lit program's variants (see LitShaders) define SHADOWED, LIT, TEXTURED, RIM and GLOSSY. Lit variants light in linear light and end with the tone curve; unlit ones show their
// colours as picked. Per vertex: the sky light by facing, the room's instead where the vertex lies in
// the room (see InRoom), the fog's colour (the sky behind the vertex) and the shadow lookup's position,
// moved off the surface along its normal against acne. Fog and the shadows' fade go by the distance
// along the view (1 / gl_FragCoord.w), which costs a software rasteriser no varyings.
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
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uRoomMin;
uniform vec3 uRoomMax;
uniform vec3 uRoomSky;
uniform vec3 uRoomEquator;
uniform vec3 uRoomGround;
uniform float uShadowNormalOffset;
out vec3 vFogColor;
out vec4 vColor;
#if RIM || GLOSSY
out vec3 vWorldPosition;
#endif
#if LIT || RIM
out vec3 vNormal;
#endif
#if LIT
out vec4 vAmbient;  // rgb: the sky light; a: how much of the sun may reach the vertex
#endif
#if GLOSSY
out float vRoom;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWED
out vec4 vShadowPosition;
#endif
// 1 inside the room's box, 0 outside, with a 10 cm ramp. A wall's face runs past the box's corners,
// so on the box's rim (within 15 cm) a vertex counts as inside only when it faces into the room:
// the inner face of a wall does, its outer face does not.
float InRoom(vec3 p, vec3 n) {
  vec3 strict = clamp((p - uRoomMin - 0.15) * 10.0, 0.0, 1.0) * clamp((uRoomMax - 0.15 - p) * 10.0, 0.0, 1.0);
  vec3 rim = clamp((p - uRoomMin + 0.2) * 10.0, 0.0, 1.0) * clamp((uRoomMax + 0.2 - p) * 10.0, 0.0, 1.0);
  float facing = step(0.0, dot(n, (uRoomMin + uRoomMax) * 0.5 - p));
  return max(strict.x * strict.y * strict.z, rim.x * rim.y * rim.z * facing);
}
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 view = normalize(world.xyz - uCameraPosition);
  // What lies far off melts into the sky behind it; below the horizon, into the horizon.
  vFogColor = SkyGradient(vec3(view.x, max(view.y, 0.0), view.z));
#if RIM || GLOSSY
  vWorldPosition = world.xyz;
#endif
#if LIT || RIM
  vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
  vNormal = n;
#endif
#if LIT
  vFogColor = BeforeFilmic(vFogColor);
  vColor = vec4(pow(aColor.rgb, vec3(2.2)), aColor.a);
  float room = InRoom(world.xyz, n);
  vAmbient.rgb = mix(Hemisphere(n, uAmbientSky, uAmbientEquator, uAmbientGround),
                     Hemisphere(n, uRoomSky, uRoomEquator, uRoomGround), room);
#if SHADOWED
  vAmbient.a = 1.0;
#else
  vAmbient.a = 1.0 - room;
#endif
#if GLOSSY
  vRoom = room;
#endif
#else
  vColor = aColor;
#endif
#if TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#if SHADOWED
  vShadowPosition = uLightViewProjection * vec4(world.xyz + n * uShadowNormalOffset, 1.0);
#endif
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vFogColor;
in vec4 vColor;
#if RIM || GLOSSY
in vec3 vWorldPosition;
#endif
#if LIT || RIM
in vec3 vNormal;
#endif
#if LIT
in vec4 vAmbient;
#endif
#if GLOSSY
in float vRoom;
#endif
#if TEXTURED
in vec2 vUv;
#endif
#if SHADOWED
in vec4 vShadowPosition;
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform vec4 uRim;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec2 uShadowFade;
uniform vec2 uFog;
uniform vec2 uSurface;
uniform vec3 uRoomSky;
uniform vec3 uRoomEquator;
uniform vec3 uRoomGround;
layout(location = 0) out vec4 fragColor;

#if SHADOWED
// Each lookup is a hardware-filtered comparison (2 x 2 texels), so four of them in a square 1.5
// texels wide give a soft edge (nine cost High a fifth of its frame for little more); the shadows fade out before the edge of the map's reach.
float Lightness(float depth) {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float o = uShadowTexel * 0.75;
  float sum = 0.25 * (texture(uShadowMap, p + vec3(-o, -o, 0.0)) + texture(uShadowMap, p + vec3(o, -o, 0.0)) +
                      texture(uShadowMap, p + vec3(-o, o, 0.0)) + texture(uShadowMap, p + vec3(o, o, 0.0)));
  float fade = clamp((uShadowFade.x - depth) * uShadowFade.y, 0.0, 1.0);
  return mix(1.0, sum, uShadowStrength * fade);
}
#endif

void main() {
  vec4 base = uColor * vColor;
#if TEXTURED
  vec4 texel = texture(uTexture, vUv);
#if LIT
  texel.rgb *= texel.rgb;  // sRGB to linear, near enough for textures of low contrast
#endif
  base *= texel;
#endif
  float depth = 1.0 / gl_FragCoord.w;
  float fog = clamp((depth - uFog.x) * uFog.y, 0.0, 1.0);
  fog *= fog * (3.0 - 2.0 * fog);
  float alpha = base.a;
#if LIT || RIM
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#endif
#if RIM || GLOSSY
  vec3 v = normalize(uCameraPosition - vWorldPosition);
#endif
#if LIT
  float sun = max(dot(n, -uLightDirection), 0.0) * vAmbient.a;
#if SHADOWED
  // Faces turned from the sun and what lies beyond the shadows' reach need no lookups (a software
  // rasteriser skips them for whole blocks of pixels).
  if (sun > 0.0 && depth < uShadowFade.x) sun *= Lightness(depth);
#endif
  vec3 color = base.rgb * (vAmbient.rgb + uLightColor * sun);
#if GLOSSY
  // A smooth surface mirrors the sky (a room's light inside it) and shows a highlight of the sun,
  // both strongest at grazing angles; a metal mirrors in its own colour and has no diffuse part.
  float smoothness = uSurface.x, metallic = uSurface.y;
  vec3 f0 = mix(vec3(0.04), base.rgb, metallic);
  vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(n, v), 0.0), 5.0) * smoothness;
  vec3 r = reflect(-v, n);
  vec3 mirrored = mix(BeforeFilmic(SkyGradient(r)), Hemisphere(r, uRoomSky, uRoomEquator, uRoomGround), vRoom);
  float power = exp2(1.0 + 11.0 * smoothness);
  float highlight = pow(max(dot(n, normalize(v - uLightDirection)), 0.0), power) * (power + 2.0) * 0.125 * sun;
  color = color * (1.0 - metallic) + fresnel * (mirrored * smoothness * smoothness + uLightColor * highlight);
  alpha += (1.0 - alpha) * max(fresnel.r, max(fresnel.g, fresnel.b));
#endif
  color = Filmic(mix(color, vFogColor, fog)) + uEmission * (1.0 - fog);
#else
  vec3 color = mix(base.rgb + uEmission, vFogColor, fog);
#endif
#if RIM
  color = mix(color, uRim.rgb, uRim.a * pow(1.0 - max(dot(n, v), 0.0), 2.0));
#endif
  fragColor = vec4(color, alpha);
}
)";

// The sky behind the meshes of a view that clears to it: one triangle over the viewport at the far
// plane, drawn where the depth test finds nothing nearer. The gradient, the sun's glow and disc, in
// display values.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = far.xyz / far.w - uCameraPosition;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec2 uSunDisc;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float toSun = max(dot(d, uSunDirection), 0.0);
  float s2 = toSun * toSun, s8 = s2 * s2 * s2 * s2, s64 = s8 * s8 * s8 * s8 * s8 * s8 * s8 * s8;
  float glow = 0.1 * s2 * s2 * s2 + 0.3 * s64 * s8 * s8 * s8 * s2;  // toSun^6 and ^90, multiplied out
  fragColor = vec4(mix(SkyGradient(d) + uSunColor * glow, uSunColor, smoothstep(uSunDisc.x, uSunDisc.y, toSun)), 1.0);
}
)";

// The finished picture onto the window with its edges smoothed: where the brightness changes
// sharply, the pixel is blended along the edge's direction (found from its four diagonal
// neighbours), unless that blend leaves the neighbourhood's range of brightness (a fine detail,
// kept sharp). One triangle over the window; the picture may be smaller than the window.
inline constexpr const char* kEdgeVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

inline constexpr const char* kEdgeFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;        // one pixel of the picture, in texture coordinates
uniform vec2 uWindowTexel;  // one pixel of the window, in texture coordinates
layout(location = 0) out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec2 uv = gl_FragCoord.xy * uWindowTexel;
  vec3 centre = texture(uPicture, uv).rgb;
  float m = Luma(centre);
  float nw = Luma(texture(uPicture, uv + vec2(-1.0, 1.0) * uTexel).rgb);
  float ne = Luma(texture(uPicture, uv + vec2(1.0, 1.0) * uTexel).rgb);
  float sw = Luma(texture(uPicture, uv + vec2(-1.0, -1.0) * uTexel).rgb);
  float se = Luma(texture(uPicture, uv + vec2(1.0, -1.0) * uTexel).rgb);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.0312, hi * 0.125)) {
    fragColor = vec4(centre, 1.0);
    return;
  }
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * uTexel;
  vec3 inner = 0.5 * (texture(uPicture, uv - along / 6.0).rgb + texture(uPicture, uv + along / 6.0).rgb);
  vec3 outer = 0.5 * inner + 0.25 * (texture(uPicture, uv - along * 0.5).rgb + texture(uPicture, uv + along * 0.5).rgb);
  float o = Luma(outer);
  fragColor = vec4(o < lo || o > hi ? inner : outer, 1.0);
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

// Vertex colour times texture: the widget layer's, in pixels; with FOGGED defined (and kCommon in
// front), the scene's sprites, lines and particles: unlit, in their colours as picked, fogged per
// vertex (they are small).
inline constexpr const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
#ifdef FOGGED
uniform vec3 uCameraPosition;
uniform vec2 uFog;
out vec4 vFog;
#endif
void main() {
  vUv = aUv;
  vColor = aColor;
#ifdef FOGGED
  vec3 view = aPosition - uCameraPosition;
  float fog = clamp((length(view) - uFog.x) * uFog.y, 0.0, 1.0);
  view = normalize(view);
  vFog = vec4(SkyGradient(vec3(view.x, max(view.y, 0.0), view.z)), fog * fog * (3.0 - 2.0 * fog));
#endif
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColorFragment = R"(
in vec2 vUv;
in vec4 vColor;
#ifdef FOGGED
in vec4 vFog;
#endif
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
#ifdef FOGGED
  fragColor.rgb = mix(fragColor.rgb, vFog.rgb, vFog.a);
#endif
}
)";

}  // namespace app::shaders
