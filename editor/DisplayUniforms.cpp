#include "editor/DisplayUniforms.h"

#include <cmath>

namespace DisplayUniforms
{
namespace
{
    constexpr float longestDecaySeconds = 120.0f;
    constexpr float topFrequencyHz      = 23000.0f;
    constexpr float millisecondsToSeconds = 0.001f;

    /** The decay picture's width: 1.5 views at the longest decay, with short decays given
        more room than a linear scale would leave them. */
    constexpr float decayWidthAtLongest = 1.5f;
    constexpr float decayWidthExponent  = 0.4f;

    /** The response starts at half the width for one second of pre-delay; the square root
        keeps short pre-delays visible. */
    constexpr float startAtOneSecond = 0.5f;
}

Values fromSettings (const Settings& settings) noexcept
{
    constexpr float perLongestDecay = 1.0f / longestDecaySeconds;
    constexpr float perTopFrequency = 1.0f / topFrequencyHz;

    return { decayWidthAtLongest * std::pow (settings.decaySeconds * perLongestDecay, decayWidthExponent),
             settings.spread,
             settings.lowCutHz * perTopFrequency,
             settings.highCutHz * perTopFrequency,
             settings.lowDamping,
             settings.highDamping,
             startAtOneSecond * std::sqrt (settings.preDelayMs * millisecondsToSeconds) };
}

double clockStepSeconds (juce::uint32 elapsedMs) noexcept
{
    return (double) juce::jmin (elapsedMs, maxClockStepMs) * (double) millisecondsToSeconds;
}
}
