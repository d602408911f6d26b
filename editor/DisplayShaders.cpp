/*
 * Holds the display's two GLSL texts, compiled together into one program that paints the whole
 * picture on a quad. The vertex shader hands each corner's texture coordinate on as texST, and the
 * fragment shader turns each pixel's texST into a colour. It samples the scrolling cloud first,
 * before shifting x by delay, so pre-delay moves the response but not the cloud. It then adds the
 * early-reflection bars and the star pattern and multiplies them by five Hermite masks taken from
 * filters, dampingLH and decaySpread, plus a mask that hides everything before the response
 * starts. Only after that is the cloud added, so no setting darkens it. As an example, a low cut
 * of 0 and a high cut of 1 give filt = (1, 0); both cut masks then receive arguments of 0 or less
 * and stay at 1 over the whole picture. The decay mask falls from 1 at the response's start to 0
 * at 1.5 times decayWidth.
 */
#include "editor/DisplayShaders.h"

namespace DisplayShaders
{

// Passes each corner's position through unchanged and copies textureCoordIn into texST. The
// rasteriser interpolates texST across the quad, so every fragment gets its own place between (0,
// 0) and (1, 1). The varying's name and type must match the declaration in the fragment shader,
// otherwise the program does not link. The fragment shader also relies on texST spanning the full
// 0 to 1 range, because it subtracts 0.5 to centre the picture's coordinates.
const char* const vertexShader =
    "\n\n\n"
    "attribute vec4 position;\n"
    "attribute vec2 textureCoordIn;\n"
    "varying vec2 texST;\n"
    "\n"
    "void main()\n"
    "{\n"
    "    texST = textureCoordIn;\n"
    "    gl_Position = position;\n"
    "}\n"
    "\n";

//==============================================================================
// Time runs from left to right and frequency from the bottom (low) to the top (high). The
// reverb's response is a lit area: early-reflection bars at its start and a star pattern
// inside it, darkened where the cut filters, the damping and the decay take frequencies out.
// Behind it, unmasked, a slowly scrolling blue-green cloud.
const char* const fragmentShader = R"glsl(
varying vec2 texST;

uniform float ticker;       // animation clock, seconds
uniform vec2 decaySpread;   // x: decay width, y: spread (0 to 1)
uniform vec2 filters;       // x: low cut, y: high cut, as fractions of 23000 Hz
uniform float delay;        // start of the response, fraction of the width
uniform vec2 dampingLH;     // x: low damping, y: high damping (0 to 1)
// uniform float clipped;

#define PI 3.141592654
#define iterations 30
#define formuparam 0.4
#define volsteps 12
#define stepsize 0.28
#define zoom 0.4
#define tile 1.0
#define speed 0.01
#define brightness 0.0004
#define distfading 0.5
#define saturation 0.6

// Hermite step from e0 to e1; unlike the built-in it is defined for a falling edge (e0 > e1).
float edge (float e0, float e1, float x)
{
    float t = clamp ((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The early reflections: sixteen narrow bars in a window that the spread widens, falling in
// height across the window.
float spread (float x)
{
    float w = decaySpread.y * 0.5 + 0.01;

    if (x < w)
    {
        float t = x / w;
        return max (sin (t * PI * 32.0) - 0.5, 0.0) * (1.0 - t);
    }

    return 0.0;
}

// A pseudo-random value in [0, 1) for a point.
float hash12 (vec2 p)
{
    vec3 q = fract (vec3 (p.x, p.y, p.x) * 0.1031);
    q += dot (q, q.yzx + 33.33);
    return fract ((q.x + q.y) * q.z);
}

// Value noise, smoothly interpolated between the hashed corners of its lattice cell.
float noise (vec2 x)
{
    vec2 i = floor (x);
    vec2 f = fract (x);
    f = f * f * (1.5 - f) * 2.0;

    return mix (mix (hash12 (i), hash12 (i + vec2 (1.0, 0.0)), f.x),
                mix (hash12 (i + vec2 (0.0, 1.0)), hash12 (i + vec2 (1.0, 1.0)), f.x), f.y);
}

// The background cloud: five octaves of noise, scrolling sideways with the clock.
float plasma (vec2 uv)
{
    uv.x *= 3.0;
    float a = 0.2;
    float h = 0.0;

    uv.x -= ticker * speed;
    uv *= 3.0;

    for (int octave = 0; octave < 5; ++octave)
    {
        h += noise (uv) * a;
        a *= 0.63;
        uv *= 2.3;
    }

    return h;
}

// Rotates the pair (m, n) by the angle a.
vec2 rotate (vec2 mn, float a)
{
    float c = cos (a);
    float s = sin (a);
    return vec2 (mn.x * c + mn.y * s, -mn.x * s + mn.y * c);
}

// The star pattern: a volume rendering of the fold p = |p| / dot (p, p) - formuparam, seen
// from a point that drifts with the clock.
vec3 kaliBit (vec2 uv)
{
    uv.y /= 3.0;
    vec3 dir = vec3 (uv.x * zoom, uv.y * zoom, 1.0);
    float time = -ticker * speed;

    const float a1 = 2.61;
    const float a2 = 1.09;
    dir.xz = rotate (dir.xz, a1);
    dir.xy = rotate (dir.xy, a2);

    vec3 from = vec3 (1.0 + 2.0 * time, 0.5, -1.5);
    from.xz = rotate (from.xz, a1);
    from.xy = rotate (from.xy, a2);

    float s = 0.1;
    float fade = 1.0;
    vec3 v = vec3 (0.0);

    for (int layer = 0; layer < volsteps; ++layer)
    {
        vec3 p = from + s * dir * 0.5;
        p = abs (vec3 (tile) - mod (p, vec3 (tile * 2.0)));

        float a = 0.0;
        float pa = 0.0;

        for (int i = 0; i < iterations; ++i)
        {
            p = abs (p) / dot (p, p) - formuparam;
            a += abs (length (p) - pa);
            pa = length (p);
        }

        a = a * a * a;
        v += fade;
        v += vec3 (s * s * s, s * s * s, s * 1.5) * a * brightness * fade;
        fade *= distfading;
        s += stepsize;
    }

    v = mix (vec3 (length (v)), v, saturation);
    return v * 0.01;
}

void main()
{
    vec2 uv = texST - 0.5;
    float plas = plasma (uv);

    uv.x -= delay;
    vec3 col = vec3 (spread (max (uv.x + 0.5, 0.0)));
    col += kaliBit (uv);

    vec2 filt = 1.0 - pow (filters, vec2 (0.25));
    uv += 0.5;   // now uv.x is the time since the start of the response, uv.y runs top to bottom

    float lf = edge (0.3, 0.0, uv.y - filt.x);                                // low cut: dark at the bottom
    float hf = edge (0.3, 0.0, filt.y - uv.y);                                // high cut: dark at the top
    float ld = edge (0.3, -0.3, uv.x * dampingLH.x * 0.75 - (1.0 - uv.y));    // lows fade out over time
    float hd = edge (0.3, -0.3, uv.x * dampingLH.y * 0.75 - uv.y);            // highs fade out over time
    float de = edge (1.5, 0.0, uv.x / decaySpread.x);                         // the tail dies away

    col *= hf * lf * ld * hd * de;
    col *= edge (-0.01, 0.0, uv.x);   // nothing before the response starts

    col += vec3 (0.05, plas * 0.2, plas * plas);

    gl_FragColor = vec4 (col, 1.0);
    gl_FragDepth = 1.0;
}
)glsl";

}
