#include "processor/ParameterRanges.h"

#include <cmath>

namespace ParameterRanges
{
namespace
{
    /** The floor of the decibel ranges: at or below it a gain is silence. */
    constexpr float silenceDecibels = -100.0f;

    // Every mapping below is worked out in double precision and rounded to a float once. Then
    // a value and its normalised position always lead back to each other exactly, so a saved
    // state or program brings back the very values it stored; worked out in single precision,
    // about one value in fifty came back an ulp away.

    /** Amplitude of a level in decibels; silence at the floor. */
    double amplitudeForDecibels (double decibels)
    {
        return decibels > silenceDecibels ? std::pow (10.0, 0.05 * decibels) : 0.0;
    }

    /** Decibels of an amplitude that has already been scaled to the range's top. */
    float decibelsForAmplitude (float start, double amplitude)
    {
        return amplitude > 0.0 ? (float) std::max (20.0 * std::log10 (amplitude), (double) start) : start;
    }

    /** Position on a linear amplitude taper of a level in decibels. */
    double linearPositionForDecibels (float start, float end, float decibels)
    {
        const double amplitude = decibels > start ? std::pow (10.0, 0.05 * decibels) : 0.0;
        return amplitude / amplitudeForDecibels (end);
    }

    /** A range with JUCE's skew mapping (and, where given, its whole-step interval), the
        mapping worked out in double precision. */
    juce::NormalisableRange<float> skewedRange (float start, float end, float interval, float skew,
                                                bool symmetricSkew = false)
    {
        const double exponent = skew;

        auto fromPosition = [exponent, symmetricSkew] (float rangeStart, float rangeEnd, float normalised)
        {
            const double low = rangeStart, high = rangeEnd, position = normalised;
            double value;

            if (symmetricSkew)
            {
                const double fromMiddle = 2.0 * position - 1.0;
                const double bent = std::pow (std::abs (fromMiddle), 1.0 / exponent);
                value = low + (high - low) / 2.0 * (1.0 + (fromMiddle < 0.0 ? -bent : bent));
            }
            else
            {
                value = low + (high - low) * std::pow (position, 1.0 / exponent);
            }

            return (float) juce::jlimit (low, high, value);
        };

        auto toPosition = [exponent, symmetricSkew] (float rangeStart, float rangeEnd, float value)
        {
            const double proportion = juce::jlimit (0.0, 1.0, ((double) value - rangeStart) / ((double) rangeEnd - rangeStart));

            if (! symmetricSkew)
                return (float) std::pow (proportion, exponent);

            const double fromMiddle = 2.0 * proportion - 1.0;
            const double bent = std::pow (std::abs (fromMiddle), exponent);
            return (float) ((1.0 + (fromMiddle < 0.0 ? -bent : bent)) / 2.0);
        };

        juce::NormalisableRange<float> range { start, end, fromPosition, toPosition };
        range.interval = interval;   // JUCE snaps to whole steps with it
        range.skew = skew;
        range.symmetricSkew = symmetricSkew;
        return range;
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
    const double position = normalised;
    return decibelsForAmplitude (start, position * amplitudeForDecibels (end));
}

float linearGainTo0To1 (float start, float end, float decibels)
{
    return (float) linearPositionForDecibels (start, end, decibels);
}

float squaredGainFrom0To1 (float start, float end, float normalised)
{
    const double position = normalised;
    return decibelsForAmplitude (start, position * position * amplitudeForDecibels (end));
}

float squaredGainTo0To1 (float start, float end, float decibels)
{
    return (float) std::sqrt (linearPositionForDecibels (start, end, decibels));
}

//==============================================================================
juce::NormalisableRange<float> cutFrequency()   { return skewedRange (0.0f, 23000.0f, 1.0f, 0.35f); }
juce::NormalisableRange<float> decayTime()      { return skewedRange (0.1f, 120.0f, 0.0f, 0.3f); }
juce::NormalisableRange<float> echoDelayTime()  { return skewedRange (0.1f, 3000.0f, 0.0f, 0.5f); }
juce::NormalisableRange<float> echoFeedback()   { return skewedRange (0.0f, 99.9f, 0.0f, 3.0f); }
juce::NormalisableRange<float> unit()           { return { 0.0f, 1.0f, 0.0f, 1.0f }; }
juce::NormalisableRange<float> pitch()          { return skewedRange (-1.0f, 1.0f, 0.0f, 0.5f, true); }
juce::NormalisableRange<float> preDelayTime()   { return { 0.0f, 1000.0f, 1.0f, 1.0f }; }
juce::NormalisableRange<float> highDamping()    { return skewedRange (0.0f, 1.0f, 0.0f, 2.0f); }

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
