/*
 * Checks the numbers the editor's display takes from the reverb settings: how far the decay
 * stretches the response, where the pre-delay starts it, the cut frequencies as fractions of 23000
 * Hz, and how the animation clock turns elapsed milliseconds into a capped time step. Each case
 * goes through valuesFor, which fills in only the four settings under test.
 */
#include <gtest/gtest.h>

#include "editor/DisplayUniforms.h"

#include <limits>

namespace
{
    DisplayUniforms::Values valuesFor (float decaySeconds, float preDelayMs, float lowCutHz, float highCutHz)
    {
        DisplayUniforms::Settings settings;
        settings.decaySeconds = decaySeconds;
        settings.preDelayMs = preDelayMs;
        settings.lowCutHz = lowCutHz;
        settings.highCutHz = highCutHz;
        return DisplayUniforms::fromSettings (settings);
    }
}

TEST (DisplayUniforms, DecaySetsHowFarTheResponseReaches)
{
    struct Case { float decaySeconds; float width; };

    // 0.1 s: dark from 0.13 of the width; 4 s: from 0.58; 120 s: beyond the right edge.
    for (const auto& c : { Case { 0.1f, 0.088f }, Case { 4.0f, 0.385f }, Case { 120.0f, 1.5f } })
        EXPECT_NEAR (valuesFor (c.decaySeconds, 0.0f, 0.0f, 23000.0f).decayWidth, c.width, 5.0e-4f)
            << c.decaySeconds << " s";
}

TEST (DisplayUniforms, PreDelayMovesTheStartOfTheResponse)
{
    struct Case { float preDelayMs; float start; };

    for (const auto& c : { Case { 0.0f, 0.0f }, Case { 250.0f, 0.25f }, Case { 1000.0f, 0.5f } })
        EXPECT_FLOAT_EQ (valuesFor (4.0f, c.preDelayMs, 0.0f, 23000.0f).responseStart, c.start)
            << c.preDelayMs << " ms";
}

TEST (DisplayUniforms, CutsAreFractionsOfTheTopFrequency)
{
    const auto open = valuesFor (4.0f, 0.0f, 0.0f, 23000.0f);
    EXPECT_FLOAT_EQ (open.lowCut, 0.0f);
    EXPECT_FLOAT_EQ (open.highCut, 1.0f);

    // Both cuts at 1000 Hz give 1000 / 23000 = 1/23 each, which ties the top of the scale to 23000
    // Hz.
    const auto at1k = valuesFor (4.0f, 0.0f, 1000.0f, 1000.0f);
    EXPECT_NEAR (at1k.lowCut, 1.0f / 23.0f, 1.0e-7f);
    EXPECT_NEAR (at1k.highCut, 1.0f / 23.0f, 1.0e-7f);
}

TEST (DisplayAnimationClock, FollowsRealTimeButStepsAtMostFiftyMilliseconds)
{
    struct Case { juce::uint32 elapsedMs; double seconds; };

    // A millisecond rounded to float precision, so every expected step is a multiple of the float
    // value of 0.001 rather than of the exact one.
    const double millisecond = (double) 0.001f;
    // Unsigned subtraction: 5 − (4294967295 − 10) wraps around to 16, the time that passes across
    // a counter that rolled over.
    const auto wrappedCounter = juce::uint32 (5) - juce::uint32 (std::numeric_limits<juce::uint32>::max() - 10);

    for (const auto& c : { Case { 0, 0.0 }, Case { 20, 20 * millisecond }, Case { 50, 50 * millisecond },
                           Case { 200, 50 * millisecond },                // a busy message thread
                           Case { 180000, 50 * millisecond },             // animation off for minutes
                           Case { wrappedCounter, 16 * millisecond },     // the counter wrapped
                           Case { std::numeric_limits<juce::uint32>::max(), 50 * millisecond } })
        EXPECT_DOUBLE_EQ (DisplayUniforms::clockStepSeconds (c.elapsedMs), c.seconds) << c.elapsedMs << " ms";
}
