#include "editor/RotaryTick.h"

namespace
{
    /** The pointer's geometry as fractions of the knob's size S. Each bar is given as a
        rectangle with a negative height, reaching outwards from the centre (negative y is
        "up" in the pointer's frame). With such a height the rounding along the bar spans
        half its length, so the long sides bow gently outwards and meet at mid-length, and
        the bar reads as a tapered needle rather than a brick. */
    constexpr float barHalfWidth      = 0.05f;
    constexpr float barInnerEnd       = 0.15f;
    constexpr float shadowBarLength   = 0.30f;      // the shadow reaches out to 0.45 S
    constexpr float bodyLength        = 0.29f;      // the body stops at 0.44 S
    constexpr float stripeHalfWidth   = 0.025f;
    constexpr float stripeInnerEnd    = 0.14f;
    constexpr float stripeLength      = 0.31f;      // 0.01 S beyond the body at both ends

    /** Corner size of the rounded bars, in pixels of the slider. */
    constexpr float cornerSize = 2.0f;

    /** The drop shadow: three copies of the bar, each pushed further down and to the right
        and fainter, so the pointer seems to stand a little above the knob face. */
    struct ShadowPass
    {
        float offset;       // fraction of S, added on both axes after the rotation
        float opacity;
    };

    constexpr ShadowPass shadowPasses[] = {
        { 0.01f, 0.18f },
        { 0.03f, 0.13f },
        { 0.05f, 0.08f },
    };
}

void RotaryTick::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                   float sliderPosProportional, float rotaryStartAngle,
                                   float rotaryEndAngle, juce::Slider&)
{
    const auto size = (float) juce::jmin (width, height);
    const auto centreX = (float) (x + width) * 0.5f;
    const auto centreY = (float) (y + height) * 0.5f;
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    // In the pointer's frame (0, -r) lies r pixels out from the knob's centre, along the
    // value's angle.
    const auto pointerFrame = juce::AffineTransform::rotation (angle);

    const juce::Rectangle<float> shadowBar (-barHalfWidth * size, -barInnerEnd * size,
                                            2.0f * barHalfWidth * size, -shadowBarLength * size);

    g.setColour (juce::Colours::black);

    for (const auto& pass : shadowPasses)
    {
        // The offset is added after the rotation, so the shadow falls down and to the right
        // whichever way the pointer points.
        g.saveState();
        g.addTransform (pointerFrame.translated (centreX + pass.offset * size,
                                                 centreY + pass.offset * size));
        g.setOpacity (pass.opacity);
        g.fillRoundedRectangle (shadowBar, cornerSize);
        g.restoreState();
    }

    g.setColour (findColour (juce::Slider::thumbColourId));
    g.setOpacity (1.0f);
    g.addTransform (pointerFrame.translated (centreX, centreY));
    g.fillRoundedRectangle ({ -barHalfWidth * size, -barInnerEnd * size,
                              2.0f * barHalfWidth * size, -bodyLength * size },
                            cornerSize);

    g.setColour (findColour (juce::Slider::trackColourId));
    g.fillRect (juce::Rectangle<float> (-stripeHalfWidth * size, -stripeInnerEnd * size,
                                        2.0f * stripeHalfWidth * size, -stripeLength * size));

    // The transform is left in place: JUCE paints each component inside a saved state.
}
