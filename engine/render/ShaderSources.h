#pragma once

// GLSL kept to what OpenGL ES 3.0 also accepts (a port swaps the version line).
namespace engine::shaders {

inline constexpr const char* SURFACE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lambert from one directional light and a few point lights over a
// hemispheric ambient (the sky's colour on faces turned up, the floor's bounce
// on faces turned down), plus a soft rim: a bright, toy-like look with depth. Built in variants:
// LIT (else colour as it stands), POINT_LIGHTS (with LIT: else the sun and the
// ambient only) and TEXTURED (else no texture fetch at all, the dearest part
// of a pixel on a software rasteriser).
inline constexpr const char* SURFACE_FRAGMENT = R"(#version 330 core
precision highp float;
const int MAX_POINT_LIGHTS = 8;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uRim;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uAmbientGround;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[MAX_POINT_LIGHTS];
uniform vec3 uPointColor[MAX_POINT_LIGHTS];
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
#else
    vec4 albedo = uColor * vColor;
#endif
#ifndef LIT
    fragColor = albedo;
#else
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 light = mix(uAmbientGround, uAmbient, 0.5 + 0.5 * n.y) + uLightColor * max(dot(n, -uLightDirection), 0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(d);
        float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        // Half the glow reaches faces turned away, so a carried lamp lights its bearer all round.
        float facing = 0.5 + 0.5 * max(dot(n, d / max(distance, 1e-4)), 0.0);
        light += uPointColor[i] * fade * fade * facing;
    }
#endif
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * uRim;  // a cube by hand: pow() is dear on a software rasteriser
    fragColor = vec4(albedo.rgb * light + rim * (uAmbient + uLightColor) * 0.5, albedo.a);
#endif
}
)";

// A triangle over the whole viewport; each pixel looks up the gradient by the
// height of its view direction.
inline constexpr const char* SKY_VERTEX = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

inline constexpr const char* SKY_FRAGMENT = R"(#version 330 core
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTopColor;
uniform vec4 uHorizonColor;
uniform vec4 uBottomColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float h = direction.y;
    vec4 sky = h >= 0.0 ? mix(uHorizonColor, uTopColor, pow(h, 0.6))
                        : mix(uHorizonColor, uBottomColor, pow(-h, 0.6));
    fragColor = vec4(sky.rgb, 1.0);
}
)";

inline constexpr const char* OVERLAY_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* OVERLAY_FRAGMENT = R"(#version 330 core
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uMainTex, vUv) * vColor;
}
)";

}  // namespace engine::shaders
