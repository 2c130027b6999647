/*
 * Holds the GLSL sources for the lit meshes, the shadow map, the sky and flat-coloured geometry.
 * The lit and sky sources have no version line and test macros such as VERTEX_LIT and PER_VERTEX,
 * so the program builder must put both in front of them; the shadow and flat sources compile as
 * they stand. kLitLighting must precede whichever lit stage calls sceneLight, the vertex stage
 * with VERTEX_LIT and the fragment stage otherwise, and kSkyColour likewise precedes the sky stage
 * that calls skyColour. Lighting is summed in linear colour and encoded once, by a square root, at
 * the end.
 */
#include "app/SceneShaders.h"

namespace app::shaders {

// uSunDirection is the way the light travels, hence the minus sign. Ambient is all sky for a
// normal pointing up, all ground for one pointing down, and half of each for a wall. A light fades
// with the square of the remaining range: at half its range it gives 0.25, at the full range 0.
// spot.w is the cosine at the cone's edge and must stay below 1; with 0.5 the light is full from
// 0.65 inwards. A value under -1.5, which no cosine reaches, marks a light without a cone. count
// may not exceed the four indices in lights.
const char* const kLitLighting = R"(
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFill;
uniform vec4 uPointPositionRange[16];
uniform vec3 uPointColor[16];
uniform vec4 uSpotDirectionCos[16];
// The light falling on a surface at `world` facing `n`: sky and ground ambient, fill, the sun
// times `shadow` (1 lit, 0 in shadow) and the first `count` of the point or spot lights.
vec3 sceneLight(vec3 n, vec3 world, float shadow, ivec4 lights, int count) {
    float facing = max(dot(n, -uSunDirection), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y) + uSunColor * facing * shadow;
    light += uFill;
#if POINT_LIGHTS
    // The count is not a constant, so the loop is not unrolled into four masked bodies.
    for (int i = 0; i < count; ++i) {
        int index = lights[i];
        vec3 toLight = uPointPositionRange[index].xyz - world;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float fall = clamp(1.0 - distance / uPointPositionRange[index].w, 0.0, 1.0);
        float gain = fall * fall * max(dot(n, l), 0.0);
        vec4 spot = uSpotDirectionCos[index];
        float cone = smoothstep(spot.w, mix(spot.w, 1.0, 0.3), dot(-l, spot.xyz));
        gain *= spot.w > -1.5 ? cone : 1.0;
        light += uPointColor[index] * gain;
    }
#endif
    return light;
}
)";

// iModel fills locations 3 to 6, one per column, so the next attribute starts at 7. Dividing the
// normal by the squared scale undoes the model's own scale: with x scaled by 2, a quarter times 2
// leaves the half that an inverse transpose gives. aTrim.a picks the instance colour at 1 and the
// mesh's own colour, squared to linear, at 0. iParams.y must round to 0 to 6 to index kTile; a
// side 8 metres long with 4 metre tiles repeats twice. The shadow position is moved along the
// normal so that a surface does not shade itself.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTrim;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iSurface;
layout(location = 10) in vec4 iParams;
layout(location = 11) in ivec4 iLights;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
const float kTile[7] = float[7](1.0, 4.0, 6.0, 5.0, 2.0, 1.2, 3.0); // metres per pattern
#if VERTEX_LIT
out vec4 vShade;
#else
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out vec3 vPattern; // the local position in the pattern's tiles
out vec3 vLocalNormal;
out vec4 vShadow;
flat out float vAlpha;
flat out vec3 vEmission;
flat out vec4 vParams;
flat out ivec4 vLights;
flat out int vLightCount;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The model is a rotation times the part's scale (the column lengths, iSurface), so the
    // inverse transpose is the model with each column divided by its squared length.
    vec3 normal = normalize(mat3(iModel) * (aNormal / (iSurface.xyz * iSurface.xyz)));
    vec3 color = mix(aTrim.rgb * aTrim.rgb, iColor.rgb, aTrim.a);
    int lightCount = int(iParams.w + 0.5);
#if VERTEX_LIT
    // Lit once per vertex, no shadow, highlight or haze: the pixels only take the colour.
    vec3 lit = color * sceneLight(normal, world.xyz, 1.0, iLights, lightCount) + iEmission.rgb;
    vShade = vec4(sqrt(clamp(lit, 0.0, 1.0)), iColor.a); // gamma 2
#else
    vNormal = normal;
    vWorld = world.xyz;
    vColor = color;
    vPattern = aPosition * iSurface.xyz / kTile[int(iParams.y + 0.5)];
    vLocalNormal = aNormal;
    vShadow = uShadowMatrix * vec4(world.xyz + vNormal * uNormalOffset, 1.0);
    vAlpha = iColor.a;
    vEmission = iEmission.rgb;
    vParams = vec4(iParams.xyz, aTrim.a);
    vLights = iLights;
    vLightCount = lightCount;
#endif
    gl_Position = uViewProjection * world;
}
)";

// vShadow is read without dividing by w, so uShadowMatrix must be affine and map straight to
// texture range. vParams.z scales how much shadow a part takes, 0 meaning none. Back faces flip
// the normal so both sides are lit. The pattern is projected along the local normal's largest axis
// and doubled, so a texel of 0.5 leaves the colour unchanged. At along = 1 the highlight equals
// shine; with shine 0.5 the power is 84, and at 0.9 it has dropped to about 0.05. Haze halves the
// surface's share whenever density times distance grows by one.
const char* const kLitFragment = R"(
out vec4 fragColor;
#if VERTEX_LIT
in vec4 vShade;
void main() { fragColor = vShade; }
#else
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in vec3 vPattern;
in vec3 vLocalNormal;
in vec4 vShadow;
flat in float vAlpha;
flat in vec3 vEmission;
flat in vec4 vParams;
flat in ivec4 vLights;
flat in int vLightCount;
uniform sampler2DArray uPatterns;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uEye;
uniform vec3 uHazeColor;
uniform float uHazeDensity;
// Straight-line code: a software rasteriser runs both sides of a branch and pays for a loop it
// never enters, so the variants (SHADOW_TAPS, CHEAP, POINT_LIGHTS, PATTERNS) are compiled apart and the
// map's border reads as lit.
float sunShadow() {
    vec3 p = vShadow.xyz;
#if SHADOW_TAPS == 0
    float lit = 1.0;
#elif SHADOW_TAPS == 1
    float lit = texture(uShadowMap, p);
#elif SHADOW_TAPS == 4
    float t = 0.75 * uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-t, -t), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(t, -t), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(-t, t), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(t, t), p.z)));
#else
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z));
        }
    }
    lit /= 9.0;
#endif
    return mix(1.0, lit, vParams.z);
}
void main() {
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
#if PATTERNS
    vec3 a = abs(vLocalNormal);
    vec2 uv = a.y > max(a.x, a.z) ? vPattern.xz : (a.x > a.z ? vPattern.zy : vPattern.xy);
    int layer = int(vParams.y + 0.5);
    vec3 pattern = 2.0 * texture(uPatterns, vec3(uv, layer)).rgb;
    vec3 base = vColor * mix(vec3(1.0), pattern, vParams.w);
#else
    vec3 base = vColor;
#endif
    float shadow = sunShadow();
    vec3 color = base * sceneLight(n, vWorld, shadow, vLights, vLightCount) + vEmission;
    vec3 toEye = uEye - vWorld;
    float eyeDistance = length(toEye);
#if !CHEAP
    vec3 v = toEye / max(eyeDistance, 1e-4);
    float shine = vParams.x;
    vec3 h = normalize(v - uSunDirection);
    float power = mix(8.0, 160.0, shine);
    float along = max(dot(n, h), 0.0);
    float highlight = shine * along / (power - power * along + along); // Schlick's power
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    float rim = edge * edge * 0.15;
    color += uSunColor * highlight * shadow + uSkyAmbient * rim * (0.3 + shine);
#endif
    color = mix(uHazeColor, color, exp2(-uHazeDensity * eyeDistance));
    fragColor = vec4(sqrt(clamp(color, 0.0, 1.0)), vAlpha); // gamma 2
}
#endif
)";

// Uses the same locations for position and model as the lit vertex stage, so vertex arrays laid
// out for that stage fit here too.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without any fragment output.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// The square root makes the zenith colour come in quickly: a height of 0.25 is already an even
// mix. At and below the horizon the base is plain uHazeColor, the colour the lit fragments fade
// to. glow ends as the sixth power of toSun and is squared when added, giving the twelfth. The
// disc term is 1 facing the sun and about 0.1 at toSun 0.99.
const char* const kSkyColour = R"(
uniform vec3 uZenith;
uniform vec3 uHazeColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
// Gamma-encoded sky seen along `direction` (any length): haze at the horizon to the zenith,
// the sun's disc and glow.
vec3 skyColour(vec3 direction) {
    direction = normalize(direction);
    float up = max(direction.y, 0.0);
    vec3 color = mix(uHazeColor, uZenith, sqrt(up));
    float toSun = max(dot(direction, -uSunDirection), 0.0);
    float disc = toSun / (900.0 - 900.0 * toSun + toSun); // Schlick's power
    float glow = toSun * toSun;
    glow *= glow * glow;
    color += uSunColor * (disc * 6.0 + glow * glow * 0.12);
    return sqrt(clamp(color, 0.0, 1.0));
}
)";

// Needs no vertex attributes, as positions come from gl_VertexID: three vertices for the single
// triangle, or six times columns times rows for the grid. With 24 columns, vertex 152 is in cell
// 25 with corner 3, so it lands at grid point (2, 2). The triangle reaches out to 3 so that it
// covers the whole screen. Depth comes out as exactly 1, so over a depth buffer cleared to 1 the
// test must accept equal values.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
#if PER_VERTEX
out vec3 vColour;
#else
out vec3 vDirection;
#endif
// PER_VERTEX: a grid of GRID_COLUMNS x GRID_ROWS cells over the screen, two triangles (six
// vertices) each, coloured at the corners (the sun's disc comes out coarse). Else one triangle over the screen, coloured per
// pixel. Both at the far plane, whose world points are an affine function of the screen
// position, so the view direction interpolates exactly.
void main() {
#if PER_VERTEX
    const int kCorner[6] = int[6](0, 1, 3, 0, 3, 2);
    int cell = gl_VertexID / 6;
    int corner = kCorner[gl_VertexID - 6 * cell];
    vec2 at = vec2(cell % GRID_COLUMNS + (corner & 1), cell / GRID_COLUMNS + (corner >> 1));
    vec2 ndc = 2.0 * at / vec2(GRID_COLUMNS, GRID_ROWS) - 1.0;
#else
    vec2 ndc = vec2((gl_VertexID & 1) != 0 ? 3.0 : -1.0, (gl_VertexID & 2) != 0 ? 3.0 : -1.0);
#endif
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = far.xyz / far.w - uEye;
#if PER_VERTEX
    vColour = skyColour(direction);
#else
    vDirection = direction;
#endif
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The interpolated direction is not of unit length; skyColour normalises it. Both variants receive
// an encoded colour, so no square root is taken here.
const char* const kSkyFragment = R"(
out vec4 fragColor;
#if PER_VERTEX
in vec3 vColour;
void main() { fragColor = vec4(vColour, 1.0); }
#else
in vec3 vDirection;
void main() { fragColor = vec4(skyColour(vDirection), 1.0); }
#endif
)";

// Positions are already in world space, so there is no model matrix. Location 1 is a colour here
// but a normal in the lit stage, so the two need separate vertex arrays.
const char* const kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Writes the interpolated colour unchanged, without light, haze or encoding, so vertex colours
// must arrive already encoded to match the lit output.
const char* const kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace app::shaders
