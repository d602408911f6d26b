#pragma once

#include <juce_core/juce_core.h>

/**
    The arithmetic that turns the reverb's settings into the display shader's inputs, and the
    animation clock that moves its background. Pure functions, so they can be checked without
    a window or an OpenGL context.
*/
namespace DisplayUniforms
{
    /** The seven settings the picture shows, each in its parameter's own units. */
    struct Settings
    {
        float decaySeconds  = 4.0f;
        float lowCutHz      = 0.0f;
        float highCutHz     = 23000.0f;
        float spread        = 0.0f;     // 0 to 1
        float lowDamping    = 0.0f;     // 0 to 1
        float highDamping   = 0.0f;     // 0 to 1
        float preDelayMs    = 0.0f;
    };

    /** What the fragment shader receives, in the picture's own coordinates (fractions of the
        view's width or height, where 1 is the whole view). */
    struct Values
    {
        float decayWidth;       // "decaySpread".x: the response is dark from 1.5 × this on
        float spread;           // "decaySpread".y
        float lowCut;           // "filters".x, fraction of the top of the frequency axis
        float highCut;          // "filters".y
        float lowDamping;       // "dampingLH".x
        float highDamping;      // "dampingLH".y
        float responseStart;    // "delay": where the response starts, fraction of the width
    };

    /** The shader inputs for the given settings, computed in single precision. */
    Values fromSettings (const Settings& settings) noexcept;

    //==============================================================================
    /** The longest step the clock takes in one frame, in milliseconds: after a pause, after
        the animation is switched back on, or when the millisecond counter wraps, the picture
        moves on smoothly instead of jumping. */
    inline constexpr juce::uint32 maxClockStepMs = 50;

    /** How far the animation clock moves, in seconds, when `elapsedMs` milliseconds (counter
        difference in unsigned 32-bit arithmetic) have passed since the last frame. */
    double clockStepSeconds (juce::uint32 elapsedMs) noexcept;
}
