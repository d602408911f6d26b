#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The knob faces printed on the background, under the editor's rotary controls.

    The control draws only its pointer (a dark bar from 0.15 to 0.45 of its 140-pixel
    square out from the centre, that is 21 to 63 pixels), so the light cap reaches about as
    far and the dark skirt begins where the pointer ends. The printed scale lies outside the
    skirt; the beat scale, shown while the echo runs in beats, fits between the two.
*/
namespace KnobFace
{
    inline constexpr float capRadius        = 61.0f;
    inline constexpr float skirtRadius      = 64.5f;
    inline constexpr float beatScaleRadius  = 67.7f;
    inline constexpr float scaleInnerRadius = 71.5f;
    inline constexpr float scaleOuterRadius = 78.0f;
    inline constexpr int scaleTickCount     = 11;

    /** Angle of a position from 0 to 1 along the sweep, in radians clockwise from twelve o'clock. */
    float sweepAngle (float proportion);

    /** The point at a radius and an angle (radians clockwise from twelve o'clock). */
    juce::Point<float> pointAt (juce::Point<float> centre, float radius, float angle);

    /** Paints a whole knob face, with its drop shadow and printed scale, around a centre. */
    void paint (juce::Graphics& g, juce::Point<float> centre);

    /** Paints the dotted beat scale around a centre. */
    void paintBeatScale (juce::Graphics& g, juce::Point<float> centre);
}
