#include "processor/ParameterRanges.h"

#include <cmath>

namespace ParameterRanges
{
namespace
{
    /** The floor of the decibel ranges: at or below it a gain is silence. */
    constexpr float silenceDecibels = -100.0f;

    /** Amplitude of a level in decibels, in single precision; silence at the floor. */
    float amplitudeForDecibels (float decibels)
    {
        return decibels > silenceDecibels ? std::pow (10.0f, 0.05f * decibels) : 0.0f;
    }

    /** Decibels of an amplitude that has already been scaled to the range's top. */
    float decibelsForAmplitude (float start, float amplitude)
    {
        return amplitude > 0.0f ? std::max (20.0f * std::log10 (amplitude), start) : start;
    }
}

float beatDivisionFrom0To1 (float, float end, float normalised)
{
    const float half = end * 0.5f;
    const float step = std::floor (static_cast<float> (normalised * end));

    if (step >= half)
        return (1.0f - half) + step;

    return 1.5f / ((half + 1.0f) - step);
}

float beatDivisionTo0To1 (float, float end, float beats)
{
    const float half = end * 0.5f;

    if (beats < 1.0f)
        return ((half + 1.0f) - 1.5f / beats) / end;

    return ((half - 1.0f) + beats) / end;
}

float linearGainFrom0To1 (float start, float end, float normalised)
{
    return decibelsForAmplitude (start, normalised * amplitudeForDecibels (end));
}

float linearGainTo0To1 (float start, float end, float decibels)
{
    const float amplitude = decibels > start ? std::pow (10.0f, 0.05f * decibels) : 0.0f;
    return amplitude / amplitudeForDecibels (end);
}

float squaredGainFrom0To1 (float start, float end, float normalised)
{
    return decibelsForAmplitude (start, normalised * normalised * amplitudeForDecibels (end));
}

float squaredGainTo0To1 (float start, float end, float decibels)
{
    return std::sqrt (linearGainTo0To1 (start, end, decibels));
}

//==============================================================================
juce::NormalisableRange<float> cutFrequency()   { return { 0.0f, 23000.0f, 1.0f, 0.35f }; }
juce::NormalisableRange<float> decayTime()      { return { 0.1f, 120.0f, 0.0f, 0.3f }; }
juce::NormalisableRange<float> echoDelayTime()  { return { 0.1f, 3000.0f, 0.0f, 0.5f }; }
juce::NormalisableRange<float> echoFeedback()   { return { 0.0f, 99.9f, 0.0f, 3.0f }; }
juce::NormalisableRange<float> unit()           { return { 0.0f, 1.0f, 0.0f, 1.0f }; }
juce::NormalisableRange<float> pitch()          { return { -1.0f, 1.0f, 0.0f, 0.5f, true }; }
juce::NormalisableRange<float> preDelayTime()   { return { 0.0f, 1000.0f, 1.0f, 1.0f }; }
juce::NormalisableRange<float> highDamping()    { return { 0.0f, 1.0f, 0.0f, 2.0f }; }

juce::NormalisableRange<float> echoDelayBeats()
{
    return { 0.0f, 30.0f, beatDivisionFrom0To1, beatDivisionTo0To1 };
}

juce::NormalisableRange<float> squaredGain()
{
    return { silenceDecibels, 0.0f, squaredGainFrom0To1, squaredGainTo0To1 };
}

juce::NormalisableRange<float> linearGain()
{
    return { silenceDecibels, 0.0f, linearGainFrom0To1, linearGainTo0To1 };
}
}
