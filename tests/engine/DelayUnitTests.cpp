#include <gtest/gtest.h>

#include "engine/AllpassDiffuser.h"
#include "engine/FeedbackDelayLine.h"
#include "engine/ReverbRandom.h"
#include "engine/StereoDelay.h"

#include <cmath>
#include <vector>

namespace
{
    /** A line that only delays its input: no feedback, no damping, no pitch. The
        oscillators stand still at the given phase (in cycles) of their sine. */
    struct PlainLine
    {
        PlainLine (int sizeFrames, double sampleRate, double phase = 0.0)
        {
            line.setSize (sizeFrames);
            line.setOscillators (phase, phase, 0.0, 0.0, sampleRate);
            line.clear();
            line.pitchRatio = 1.0;

            for (int c = 0; c < 2; ++c)
            {
                line.decayGain[c] = 0.0;
                line.highDampCoeff[c] = 1.0;
                line.lowDampCoeff[c] = 0.0;
            }

            line.takeBlockSettings();
        }

        /** One sample in on both channels; the line's output out. */
        std::pair<double, double> step (double input)
        {
            line.process (StereoPair::both (0.0), StereoPair::both (input));
            return { line.output[0], line.output[1] };
        }

        /** How far the main read head trails the write head, per channel. */
        double lag (int channel) const
        {
            double lag = (double) line.writeIndex - line.readPos[channel];
            return lag < 0.0 ? lag + line.bufferLength[channel] : lag;
        }

        FeedbackDelayLine line;
    };
}

//==============================================================================
TEST (StereoDelayUnit, PreDelayDelaysByItsFrameCountAndZeroPassesThrough)
{
    StereoDelay unit;
    EXPECT_EQ (unit.numFrames, 100);

    auto replaced = unit.setNumFrames (5);
    EXPECT_NE (replaced, nullptr);

    std::vector<double> out;
    for (int i = 0; i < 12; ++i)
    {
        const auto delayed = unit.delay (StereoPair::of (i == 0 ? 1.0 : 0.0, i == 0 ? -1.0 : 0.0));
        out.push_back (delayed.left());
        EXPECT_EQ (delayed.right(), -delayed.left());
    }
    EXPECT_EQ (out[5], 1.0);
    EXPECT_EQ (std::count (out.begin(), out.end(), 0.0), 11);

    (void) unit.setNumFrames (0);
    EXPECT_EQ (unit.storage, nullptr);
    const auto through = unit.delay (StereoPair::of (0.25, 0.5));
    EXPECT_EQ (through.left(), 0.25);
    EXPECT_EQ (through.right(), 0.5);
}

TEST (StereoDelayUnit, TheSameFrameCountKeepsTheSignalButRestartsTheRing)
{
    StereoDelay unit;
    (void) unit.setNumFrames (4);

    for (int i = 0; i < 6; ++i)
        unit.delay (StereoPair::of ((double) i + 1.0, 0.0));

    EXPECT_EQ (unit.writeIndex, 2);
    const auto* before = unit.storage.get();
    EXPECT_EQ (unit.setNumFrames (4), nullptr);
    EXPECT_EQ (unit.storage.get(), before);
    EXPECT_EQ (unit.writeIndex, 0);
    EXPECT_EQ (unit.storage[0], 5.0); // frame 0 still holds the fifth input
}

TEST (StereoDelayUnit, EchoBounceAlternatesSides)
{
    constexpr int frames = 10;

    for (bool bounce : { false, true })
    {
        StereoDelay echo;
        (void) echo.setNumFrames (frames);
        echo.bounce = bounce;

        std::vector<double> left, right;
        for (int i = 0; i < 4 * frames; ++i)
        {
            const auto out = echo.echo (StereoPair::of (i == 0 ? 1.0 : 0.0, 0.0));
            left.push_back (out.left());
            right.push_back (out.right());
        }

        if (! bounce)
        {
            EXPECT_NEAR (left[0], -0.7, 1.0e-15);
            for (double v : right)
                EXPECT_EQ (v, 0.0);
            continue;
        }

        // The immediate term comes out on the other side, then the repeats alternate.
        EXPECT_EQ (left[0], 0.0);
        EXPECT_NEAR (right[0], -0.7, 1.0e-15);
        const bool largerOnRight[] = { true, false, true };
        for (int repeat = 1; repeat <= 3; ++repeat)
        {
            const double l = std::abs (left[(size_t) (repeat * frames)]);
            const double r = std::abs (right[(size_t) (repeat * frames)]);
            EXPECT_EQ (r > l, largerOnRight[repeat - 1]) << "repeat " << repeat << ": " << l << " / " << r;
        }
    }
}

//==============================================================================
TEST (AllpassDiffuserUnit, PassesAllEnergyAndSpreadsItOverItsLength)
{
    AllpassDiffuser diffuser;
    diffuser.rebuild (0.6299999952316284, 37);

    double energy = 0.0;
    std::vector<double> out;
    for (int i = 0; i < 37 * 200; ++i)
    {
        out.push_back (diffuser.process (i == 0 ? 1.0 : 0.0));
        energy += out.back() * out.back();
        ASSERT_EQ (out.back(), (double) (float) out.back()) << "outputs are single precision";
    }

    EXPECT_EQ (out[0], (double) (float) -0.6299999952316284);
    EXPECT_EQ (out[1], 0.0);
    EXPECT_NEAR (out[37], 1.0 - 0.63 * 0.63, 1.0e-6);
    EXPECT_NEAR (energy, 1.0, 1.0e-5);
}

TEST (AllpassDiffuserUnit, GrowsWithHeadroomAndNeverShrinks)
{
    AllpassDiffuser diffuser;
    EXPECT_EQ (diffuser.capacity, 8193);

    diffuser.rebuild (0.63, 5000);
    EXPECT_EQ (diffuser.capacity, 8193);
    EXPECT_EQ (diffuser.length, 5000);

    diffuser.rebuild (0.63, 10000);
    EXPECT_EQ (diffuser.capacity, 18192);
    EXPECT_EQ (diffuser.storage.size(), 18192u);
    EXPECT_EQ (diffuser.index, 1);

    diffuser.rebuild (0.63, 100);
    EXPECT_EQ (diffuser.capacity, 18192);
    EXPECT_EQ (diffuser.length, 100);
}

//==============================================================================
TEST (FeedbackDelayLineUnit, ModulatedReadsNeverWrapToTheNewestFrames)
{
    // Line 0 at full spread, with its heads held at the far end of the modulation: the
    // longest delay any read asks for.
    double state = 0.0;
    ReverbRandom::restart (state, ReverbRandom::lineGeometryWarmUp);
    const double r1 = ReverbRandom::draw (state), r2 = ReverbRandom::draw (state), r3 = ReverbRandom::draw (state);
    const auto length = ReverbMaths::fullSpreadLineLengths (0, r1, r2, r3, 44100.0);
    const int size = ReverbMaths::lineSizeFrames (length);

    PlainLine plain (size, 44100.0, 0.75); // sine at −1: reads 13.7 frames further back
    plain.line.changeLength (length);

    const double longest = std::max (length.left, length.right) + ReverbMaths::modulationDepthFrames;
    int firstArrival = -1;
    for (int i = 0; i < size + 40; ++i)
    {
        const auto [left, right] = plain.step (i == 0 ? 1.0 : 0.0);
        if (firstArrival < 0 && (left != 0.0 || right != 0.0))
            firstArrival = i;
    }

    // Without room beyond the full-spread length the impulse would come back after a few
    // samples, read as the oldest frame.
    EXPECT_GE (firstArrival, (int) std::min (length.left, length.right) + 13);
    EXPECT_LE (firstArrival, (int) longest + 1);
}

TEST (FeedbackDelayLineUnit, ALengthChangeCrossfadesWithoutAClick)
{
    constexpr double rate = 44100.0, hertz = 100.0;
    PlainLine plain (4000, rate);
    plain.line.changeLength ({ 1000.0, 1000.0 });

    double phase = 0.0;
    auto nextSine = [&]
    {
        phase += 2.0 * M_PI * hertz / rate;
        return std::sin (phase);
    };

    for (int i = 0; i < 2000; ++i)
        plain.step (nextSine());

    // Half a cycle and a bit further back: a jump here would step by most of the amplitude.
    plain.line.changeLength ({ 1500.5, 1500.5 });
    EXPECT_EQ (plain.line.fadeState, 1.0);

    double previous = plain.line.output[0];
    double largestStep = 0.0;
    for (int i = 0; i < 30000; ++i)
    {
        const double out = plain.step (nextSine()).first;
        largestStep = std::max (largestStep, std::abs (out - previous));
        previous = out;
    }

    const double sineSlope = 2.0 * M_PI * hertz / rate;
    EXPECT_LT (largestStep, sineSlope * 1.05);
    EXPECT_EQ (plain.line.fadeState, 0.0);
    EXPECT_NEAR (plain.lag (0), 1500.5, 1.0e-6);
}

TEST (FeedbackDelayLineUnit, LengthChangesRunOneAtATimeAndTheNewestWaits)
{
    constexpr double rate = 44100.0;
    PlainLine plain (30000, rate);
    auto& line = plain.line;

    // Unset: the first length is taken at once.
    line.changeLength ({ 20000.0, 19000.0 });
    EXPECT_EQ (line.fadeState, 0.0);
    EXPECT_NEAR (plain.lag (0), 20000.0, 1.0e-9);
    EXPECT_NEAR (plain.lag (1), 19000.0, 1.0e-9);

    for (int i = 0; i < 100; ++i)
        plain.step (0.0);

    // Idle: the second head starts; the main head and the decay length move on.
    line.changeLength ({ 10000.0, 9000.0 });
    EXPECT_EQ (line.fadeState, 1.0);
    EXPECT_EQ (line.delayLength[0].load(), 10000.0);
    EXPECT_NEAR (plain.lag (0), 20000.0, 1.0e-9);

    // Running: later lengths wait, and only the newest stays.
    line.changeLength ({ 5000.0, 5000.0 });
    line.changeLength ({ 7000.25, 6000.75 });
    EXPECT_TRUE (line.hasPendingLength);
    EXPECT_EQ (line.pendingLength[0], 7000.25);

    int samples = 0;
    while (line.fadeState != 1.0 || line.hasPendingLength)
    {
        plain.step (0.0);
        ++samples;
        ASSERT_LT (samples, 30000);
    }

    // About half a second on, the main head is exactly the first new length behind, and the
    // waiting length starts in the same sample.
    EXPECT_GE (samples, 22050);
    EXPECT_LE (samples, 22051);
    EXPECT_NEAR (plain.lag (0), 10000.0, 1.0e-6);
    EXPECT_NEAR (plain.lag (1), 9000.0, 1.0e-6);

    while (line.fadeState > 0.0)
        plain.step (0.0);

    // The waiting length starts from the frame written in the sample that ended the first
    // change, so it settles one frame longer than asked.
    EXPECT_NEAR (plain.lag (0), 7000.25 + 1.0, 1.0e-6);
    EXPECT_NEAR (plain.lag (1), 6000.75 + 1.0, 1.0e-6);
    EXPECT_FALSE (line.hasPendingLength);

    // A clear forgets a waiting length: the next one is taken at once.
    line.changeLength ({ 3000.0, 3000.0 });
    line.changeLength ({ 4000.0, 4000.0 });
    line.clear();
    EXPECT_FALSE (line.hasPendingLength);
    line.changeLength ({ 2500.0, 2500.0 });
    EXPECT_EQ (line.fadeState, 0.0);
    EXPECT_NEAR (plain.lag (0), 2500.0, 1.0e-9);
}

TEST (FeedbackDelayLineUnit, AligningTheHeadsRestoresTheDelayLength)
{
    PlainLine plain (2000, 44100.0);
    plain.line.changeLength ({ 640.0, 640.0 });

    for (int i = 0; i < 300; ++i)
        plain.step (0.0);

    // A pitch change: the heads drifted (here set far off), then go back to the length,
    // unwrapped, as the write index is below the length. The request waits for the block.
    plain.line.readPos[0] = 1234.5;
    plain.line.readPos[1] = 17.0;
    plain.line.requestRealignment();
    EXPECT_EQ (plain.line.readPos[0], 1234.5);
    plain.line.realignIfRequested();
    EXPECT_EQ (plain.line.readPos[0], 300.0 - 640.0);

    int arrival = -1;
    for (int i = 0; i < 1000 && arrival < 0; ++i)
        if (plain.step (i == 0 ? 1.0 : 0.0).first == 1.0)
            arrival = i;

    EXPECT_EQ (arrival, 640);
}
