#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    Value ranges of the parameters, and the mappings between a parameter's own units and the
    normalised 0 to 1 scale that hosts, saved states and programs use.

    The six conversion functions are the custom mappings of the echo length in beats and of
    the three gains in decibels. Each takes the range's start, its end and one value, all in
    single precision, as juce::NormalisableRange calls them. Every mapping, the skewed ones
    included, is worked out in double precision and rounded to a float once, so that a value
    and its normalised position always lead back to each other exactly.
*/
namespace ParameterRanges
{
    /** Normalised position to a musical length in beats: 0.09375 (1.5/16) up to 0.75 (1.5/2)
        for the lower half of the travel, then 1, 2, 3 ... 16 whole beats for the upper half. */
    float beatDivisionFrom0To1 (float start, float end, float normalised);

    /** Beats back to the normalised position; each of the 31 lengths returns exactly n/30. */
    float beatDivisionTo0To1 (float start, float end, float beats);

    /** Normalised position to decibels on a linear amplitude taper (20·log10 p). */
    float linearGainFrom0To1 (float start, float end, float normalised);

    /** Decibels to the normalised position on a linear amplitude taper. */
    float linearGainTo0To1 (float start, float end, float decibels);

    /** Normalised position to decibels on a squared amplitude taper (40·log10 p): more travel
        near silence, where a wet or echo level is set by ear. */
    float squaredGainFrom0To1 (float start, float end, float normalised);

    /** Decibels to the normalised position on a squared amplitude taper. */
    float squaredGainTo0To1 (float start, float end, float decibels);

    //==============================================================================
    /** 0 to 23000 Hz in whole hertz, with most of the travel in the lower octaves. */
    juce::NormalisableRange<float> cutFrequency();
    /** 0.1 to 120 s of decay. */
    juce::NormalisableRange<float> decayTime();
    /** 0.1 to 3000 ms of echo. */
    juce::NormalisableRange<float> echoDelayTime();
    /** 0.09375 to 16 beats of echo, in the 31 musical steps of the beat-division mapping. */
    juce::NormalisableRange<float> echoDelayBeats();
    /** 0 to 99.9 % of echo feedback, with the fine travel near the top. */
    juce::NormalisableRange<float> echoFeedback();
    /** A plain 0 to 1 range, for switches and amounts. */
    juce::NormalisableRange<float> unit();
    /** −100 to 0 dB on the squared taper (echo and wet levels). */
    juce::NormalisableRange<float> squaredGain();
    /** −100 to 0 dB on the linear taper (dry level). */
    juce::NormalisableRange<float> linearGain();
    /** −1 to +1 of read-head pitch, centred at 0. */
    juce::NormalisableRange<float> pitch();
    /** 0 to 1000 ms of input delay in whole milliseconds. */
    juce::NormalisableRange<float> preDelayTime();
    /** 0 to 1 of high-frequency damping, with the fine travel near 0. */
    juce::NormalisableRange<float> highDamping();
}
