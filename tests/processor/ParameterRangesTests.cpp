/*
 * Checks the NormalisableRange factories in ParameterRanges by converting positions and plain
 * values in both directions. The echo-delay beat range puts 31 musical lengths on steps of 1/30,
 * and beatLengths rebuilds that list on its own so every step can be compared bit for bit. The
 * gain ranges map positions to decibels with a floor at -100. The pitch range is symmetric about
 * its centre.
 */
#include <gtest/gtest.h>

#include "processor/ParameterRanges.h"

#include <cmath>

namespace
{
    using namespace ParameterRanges;

    /** The 31 musical lengths of the beat mapping, in the order of their positions n/30. */
    std::vector<float> beatLengths()
    {
        // Positions 0 to 14 hold 1.5/(16-n), from 1.5/16 = 0.09375 up to 1.5/2 = 0.75; positions
        // 15 to 30 hold whole beats 1 to 16.
        std::vector<float> lengths;
        for (int n = 0; n < 15; ++n)
            lengths.push_back (1.5f / (16.0f - (float) n));
        for (int beats = 1; beats <= 16; ++beats)
            lengths.push_back ((float) beats);
        return lengths;
    }
}

TEST (BeatDivisionMapping, PositionsGiveTheMusicalLengths)
{
    const auto range = echoDelayBeats();

    struct Case { float normalised; float beats; };
    // The position just below 0.5 must still give 0.75, the last fraction, so the step up to 1
    // beat falls exactly at 0.5.
    for (const auto& c : { Case { 0.0f, 0.09375f }, Case { 1.0f / 30.0f, 0.1f }, Case { 0.5f, 1.0f },
                           Case { 16.0f / 30.0f, 2.0f }, Case { 1.0f, 16.0f },
                           Case { std::nextafter (0.5f, 0.0f), 0.75f } })
    {
        EXPECT_FLOAT_EQ (range.convertFrom0to1 (c.normalised), c.beats) << "at " << c.normalised;
    }
}

TEST (BeatDivisionMapping, EveryLengthRoundTripsExactly)
{
    const auto range = echoDelayBeats();
    const auto lengths = beatLengths();

    for (size_t n = 0; n < lengths.size(); ++n)
    {
        const float position = (float) n / 30.0f;
        // EXPECT_EQ rather than FLOAT_EQ: each length and its position must survive both
        // directions bit for bit.
        EXPECT_EQ (range.convertFrom0to1 (position), lengths[n]) << "n = " << n;
        EXPECT_EQ (range.convertTo0to1 (lengths[n]), position) << "n = " << n;
    }
}

TEST (BeatDivisionMapping, ZeroBeatsClampsToTheBottom)
{
    // 0 beats is below the shortest length, 0.09375, and must land on position 0 rather than
    // outside 0..1.
    EXPECT_EQ (echoDelayBeats().convertTo0to1 (0.0f), 0.0f);
}

TEST (GainMappings, TapersGiveTheExpectedDecibels)
{
    const auto dry = linearGain();
    const auto squared = squaredGain();

    // Linear taper: 0.5 is half amplitude, and 20·log10(0.5) ≈ -6.02 dB. 0.00001 works out to
    // exactly -100 dB, the floor.
    EXPECT_EQ (dry.convertFrom0to1 (0.0f), -100.0f);
    EXPECT_NEAR (dry.convertFrom0to1 (0.5f), -6.0206f, 1.0e-3f);
    EXPECT_EQ (dry.convertFrom0to1 (1.0f), 0.0f);
    EXPECT_EQ (dry.convertFrom0to1 (0.00001f), -100.0f);

    EXPECT_EQ (squared.convertFrom0to1 (0.0f), -100.0f);
    // Squared taper: 0.5² = 0.25 gives about -12.04 dB, while 0.003² is already below the -100 dB
    // floor.
    EXPECT_NEAR (squared.convertFrom0to1 (0.5f), -12.0412f, 1.0e-3f);
    EXPECT_EQ (squared.convertFrom0to1 (1.0f), 0.0f);
    EXPECT_EQ (squared.convertFrom0to1 (0.003f), -100.0f);   // below about 0.00316: silence

    for (const auto& range : { dry, squared })
    {
        EXPECT_EQ (range.convertTo0to1 (-100.0f), 0.0f);
        EXPECT_EQ (range.convertTo0to1 (0.0f), 1.0f);
    }
}

TEST (GainMappings, DecibelsRoundTripAcrossTheRange)
{
    for (const auto& range : { linearGain(), squaredGain() })
        for (float decibels = -99.0f; decibels <= 0.0f; decibels += 3.0f)
            EXPECT_NEAR (range.convertFrom0to1 (range.convertTo0to1 (decibels)), decibels, 1.0e-3f);
}

TEST (PitchMapping, SymmetricAroundTheCentre)
{
    const auto range = pitch();

    // Half the travel away from the centre gives a quarter of the value, and the same amount on
    // either side.
    EXPECT_EQ (range.convertFrom0to1 (0.5f), 0.0f);
    EXPECT_FLOAT_EQ (range.convertFrom0to1 (0.75f), 0.25f);
    EXPECT_FLOAT_EQ (range.convertFrom0to1 (0.25f), -0.25f);
    EXPECT_EQ (range.convertFrom0to1 (0.0f), -1.0f);
    EXPECT_EQ (range.convertFrom0to1 (1.0f), 1.0f);
}
