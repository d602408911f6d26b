/*
 * Checks the pure conversions in ReverbMaths with no engine: decibels to gain, decay time to
 * per-pass gain, damping and cut coefficients, pitch ratio, the switch threshold, delay frame
 * counts with their clamps, the 8-point Hadamard transform, and ring wrapping. Each test either
 * pins exact values or checks an identity over a grid of inputs, so the formulas can change form
 * but not result.
 */
#include <gtest/gtest.h>

#include "engine/ReverbMaths.h"

#include <bitset>
#include <cmath>
#include <limits>

using namespace ReverbMaths;

TEST (ReverbMaths, LevelsInDecibelsMuteAtTheBottom)
{
    struct Case { double decibels; double gain; double tolerance; };
    // −100 dB and below mute to exactly 0, while −99.9 dB still gives 10^(−99.9/20) ≈ 1.0116e-5.
    // The zero tolerances require exact results at the ends.
    const Case cases[] = {
        { -200.0, 0.0,        0.0 },
        { -100.0, 0.0,        0.0 },
        { -99.9,  1.0116e-5,  1.0e-9 },
        { -6.0,   0.501187,   1.0e-6 },
        {  0.0,   1.0,        0.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (gainForDecibels (c.decibels), c.gain, c.tolerance) << c.decibels << " dB";
}

TEST (ReverbMaths, DecayGainFallsFortyDecibelsInTheDecayTime)
{
    // 2205 frames at 44.1 kHz is 0.05 s a pass, so 80 passes fill 4 s. Then 0.33378 × √8 ≈
    // 0.94408, and 0.94408^80 ≈ 0.01, which is −40 dB.
    EXPECT_NEAR (decayGainForLength (2205.0, 44100.0, 4.0), 0.33378, 5.0e-6);

    // Whatever the line, rate and time: the passes that fill the decay time, taken together
    // with the Hadamard mix's gain of √8 per pass, fall by exactly 40 dB.
    for (double frames : { 113.0, 2205.0, 20327.5 })
        for (double rate : { 44100.0, 96000.0 })
            for (double seconds : { 0.1, 4.0, 120.0 })
            {
                const double perPass = decayGainForLength (frames, rate, seconds) * std::sqrt (8.0);
                const double passes = rate * seconds / frames;
                // The total is the per-pass gain raised to the number of passes, in decibels, and
                // must be −40 to 1e-9 for every combination.
                EXPECT_NEAR (20.0 * std::log10 (std::pow (perPass, passes)), -40.0, 1.0e-9);
            }
}

TEST (ReverbMaths, DampingFromOpenToClosed)
{
    const double frames = 2205.0, rate = 44100.0;

    // High damping: the coefficient is the one-pole's share of new signal.
    EXPECT_NEAR (highDampCoefficient (frames, rate, 0.0), 0.99998, 5.0e-6);
    EXPECT_LT (highDampCoefficient (frames, rate, 0.0), 1.0);
    // At damping d the coefficient is 10^(−3 · frames / (rate · T)) with T = 20 · (1 − d)², the
    // gain of a 60 dB fall over T seconds.
    EXPECT_NEAR (highDampCoefficient (frames, rate, 0.0001), std::pow (10.0, -3.0 * frames / (rate * 20.0 * 0.9999 * 0.9999)), 1.0e-15);
    EXPECT_LT (highDampCoefficient (frames, rate, 0.0001), 0.9999); // a step down from 20000 s to about 20 s
    EXPECT_GT (highDampCoefficient (frames, rate, 0.3), highDampCoefficient (frames, rate, 0.7));
    // Full damping must give exactly 0, not a small remainder.
    EXPECT_EQ (highDampCoefficient (frames, rate, 1.0), 0.0);

    // Low damping: the share that the subtracted low-pass takes.
    EXPECT_GT (lowDampCoefficient (frames, rate, 0.0), 0.0);
    // At zero damping the low coefficient is tiny but not zero.
    EXPECT_NEAR (lowDampCoefficient (frames, rate, 0.0), 1.727e-6, 1.0e-9);
    EXPECT_LT (lowDampCoefficient (frames, rate, 0.3), lowDampCoefficient (frames, rate, 0.7));
    EXPECT_EQ (lowDampCoefficient (frames, rate, 1.0), 1.0);
}

TEST (ReverbMaths, CutCornersPitchAndSwitches)
{
    EXPECT_EQ (cutCoefficient (0.0, 44100.0), 0.0);
    // A one-pole coefficient, 1 − e^(−2π · f / rate); a 0 Hz corner gives exactly 0.
    EXPECT_NEAR (cutCoefficient (1000.0, 48000.0), 1.0 - std::exp (-2.0 * M_PI * 1000.0 / 48000.0), 1.0e-15);
    // The same corner at twice the rate moves half as far per sample.
    EXPECT_NEAR (-std::log (1.0 - cutCoefficient (500.0, 96000.0)), -std::log (1.0 - cutCoefficient (500.0, 48000.0)) / 2.0, 1.0e-12);

    EXPECT_EQ (pitchRatio (0.0), 1.0);
    // The ratio is √1.8 at +1 and its reciprocal at −1, and exactly 1 at 0.
    EXPECT_NEAR (pitchRatio (1.0), std::sqrt (1.8), 1.0e-15);
    EXPECT_NEAR (pitchRatio (-1.0), 1.0 / std::sqrt (1.8), 1.0e-15);

    // The threshold is inclusive at 0.5: the next float below it counts as off.
    EXPECT_TRUE (isSwitchOn (0.5f));
    EXPECT_TRUE (isSwitchOn (1.0f));
    EXPECT_FALSE (isSwitchOn (std::nextafter (0.5f, 0.0f)));
    EXPECT_FALSE (isSwitchOn (0.0f));
}

TEST (ReverbMaths, DelayFrameCounts)
{
    // Pre-delay is ms × rate / 1000 plus one frame, so 0 ms gives 1 and 1000 ms gives 44101.
    EXPECT_EQ (preDelayFrames (0.0, 44100.0), 1);
    EXPECT_EQ (preDelayFrames (1000.0, 44100.0), 44101);
    // 0.1 ms at 44.1 kHz is 4.41 frames, which gives 4.
    EXPECT_EQ (echoFramesForMs (0.1, 44100.0), 4);
    EXPECT_EQ (echoFramesForMs (3000.0, 44100.0), 132300);
    EXPECT_EQ (echoFramesForMs (3000.0, 96000.0), 288000);
    // One beat at 120 bpm is 0.5 s, or 22050 frames; 0.09375 beats is 2067.19 frames, which gives
    // 2067.
    EXPECT_EQ (echoFramesForBeats (1.0, 120.0, 44100.0), 22050);
    EXPECT_EQ (echoFramesForBeats (16.0, 120.0, 48000.0), 384000);
    EXPECT_EQ (echoFramesForBeats (0.09375, 120.0, 44100.0), 2067);
}

TEST (ReverbMaths, EchoInBeatsNeedsARealTempoAndStaysWithinTheEcho)
{
    // Zero, negative, NaN and infinite tempos give no length at all rather than a clamped one.
    const double unusable[] = { 0.0, -120.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() };

    for (double bpm : unusable)
        EXPECT_FALSE (echoFramesForBeats (1.0, bpm, 44100.0).has_value()) << bpm << " bpm";

    // One beat at one bpm would be a minute of echo; sixteen at a tiny tempo would not fit
    // an int at all. Both are held to the longest echo.
    EXPECT_EQ (maxEchoFrames (44100.0), 1411200);
    EXPECT_EQ (echoFramesForBeats (1.0, 1.0, 44100.0), 1411200);
    EXPECT_EQ (echoFramesForBeats (16.0, 1.0e-9, 192000.0), maxEchoFrames (192000.0));
    EXPECT_EQ (echoFramesForMs (1.0e12, 44100.0), 1411200);
    // Negative times clamp to zero frames.
    EXPECT_EQ (echoFramesForMs (-5.0, 44100.0), 0);
}

TEST (ReverbMaths, HadamardTransformIsTheSylvesterMatrix)
{
    const double input[8] = { 0.3, -1.25, 2.0, 0.001, -0.7, 5.5, -3.0, 0.125 };
    double transformed[8];
    std::copy (std::begin (input), std::end (input), transformed);
    hadamardInPlace (transformed);

    for (int r = 0; r < 8; ++r)
    {
        double expected = 0.0;
        for (int j = 0; j < 8; ++j)
            expected += (std::bitset<3> ((unsigned) (r & j)).count() % 2 == 1 ? -1.0 : 1.0) * input[j];

        EXPECT_NEAR (transformed[r], expected, 1.0e-13) << "row " << r;
    }

    // Unnormalised: applied twice it scales by 8.
    hadamardInPlace (transformed);
    // H·H = 8·I, so a second pass must give back eight times the input.
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR (transformed[j], 8.0 * input[j], 1.0e-12);
}

TEST (ReverbMaths, WrapBringsEveryPositionIntoTheRing)
{
    // Results must lie in [0, length). 1013.7 gives 13.7 and −0.25 gives 999.75. For −1e-17,
    // adding 1000 in double rounds to exactly 1000, which is outside the range, so the expected
    // result is 0.
    const double length = 1000.0;
    struct Case { double position; double wrapped; };
    const Case cases[] = {
        { 0.0, 0.0 }, { 999.5, 999.5 }, { 1000.0, 0.0 }, { 1013.7, 1013.7 - 1000.0 },
        { -0.25, 999.75 }, { -999.0, 1.0 }, { -1.0e-17, 0.0 },
    };

    for (const auto& c : cases)
    {
        const double wrapped = wrapPosition (c.position, length);
        EXPECT_DOUBLE_EQ (wrapped, c.wrapped) << c.position;
        EXPECT_GE (wrapped, 0.0);
        EXPECT_LT (wrapped, length);
    }
}
