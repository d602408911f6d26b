#include "editor/MeterPictures.h"
#include "engine/ReverbEngine.h"
#include "processor/GlimmerdeepAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The output meters: the level arithmetic on its own, then what a meter paints for the
// output peaks and clip flags the engine leaves for it.

namespace
{
    using namespace MeterPictures;
    using EditorLayout::meterImageSize;
    using EditorLayout::meterRowPitch;
    using EditorLayout::meterSegmentCount;

    double peakForDecibels (double decibels)  { return std::pow (10.0, decibels / 20.0); }

    /** Segments lit for a held level, as the meter cuts its picture. */
    int litSegmentsFor (float heldLevel)
    {
        const int row = MeterScale::firstVisibleRow (heldLevel);
        return row >= meterImageSize.height ? 0 : meterSegmentCount - row / meterRowPitch;
    }

    /** A processor whose engine's peaks and clip flags the test sets, as block processing would. */
    struct MeterTest  : ::testing::Test
    {
        GlimmerdeepAudioProcessor processor;
        ReverbEngine& engine = *processor.engine;

        /** Paints the meter while the engine holds this peak, as steady signal keeps it. */
        Shown paintWithSteadyPeak (Meter& meter, int channel, double peak)
        {
            engine.peakLevel[channel] = peak;
            return paint (meter);
        }
    };
}

//==============================================================================
TEST (MeterScale, LevelOfAPeak)
{
    struct Case { const char* what; double peak; float level; };

    const Case cases[] = {
        { "full scale",              1.0,                                    1.0f },
        { "-6 dB",                   0.5,                                    1.0f - 0.018f * 6.0206f },
        { "-27 dB",                  peakForDecibels (-27.0),                0.514f },
        { "above full scale",        2.0,                                    1.0f + 0.018f * 6.0206f },
        { "-120 dB, at the floor",   peakForDecibels (-120.0),               -0.8f },
        { "silence",                 0.0,                                    -0.8f },
        { "negative",                -0.5,                                   -0.8f },
        { "not a number",            std::numeric_limits<double>::quiet_NaN(), -0.8f },
        { "too small for a float",   1.0e-60,                                -0.8f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (MeterScale::levelForPeak (c.peak), c.level, 1.0e-5f) << c.what;
}

TEST (MeterScale, EachStepUncoversOneSegmentDownToASeparatorRow)
{
    EXPECT_EQ (MeterScale::firstVisibleRow (-0.8f), meterImageSize.height);
    EXPECT_EQ (MeterScale::firstVisibleRow (0.0f), meterImageSize.height);
    EXPECT_EQ (MeterScale::firstVisibleRow (0.5f / meterSegmentCount), meterImageSize.height);
    EXPECT_EQ (MeterScale::firstVisibleRow (MeterScale::clipHoldLevel), 0);

    // Anywhere inside step k (k/22 up to (k+1)/22) the cut lies on the line above segment k.
    for (int k = 1; k <= meterSegmentCount; ++k)
    {
        for (const float within : { 0.001f, 0.5f, 0.999f })
        {
            const float level = ((float) k + within) / (float) meterSegmentCount;
            EXPECT_EQ (MeterScale::firstVisibleRow (level), meterRowPitch * (meterSegmentCount - k))
                << "step " << k << " + " << within;
        }
    }
}

TEST (MeterScale, SegmentsLightAtTheirThresholds)
{
    // Segment k lights from (k/22 - 1) / 0.018 dB: about 2.5 dB per segment, the top one
    // only at full scale.
    struct Case { int segment; double decibels; };

    const Case cases[] = {
        { 1,  -53.030 },
        { 11, -27.778 },
        { 21, -2.525 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (litSegmentsFor (MeterScale::levelForPeak (peakForDecibels (c.decibels + 0.01))), c.segment)
            << c.decibels << " dB";
        EXPECT_EQ (litSegmentsFor (MeterScale::levelForPeak (peakForDecibels (c.decibels - 0.01))), c.segment - 1)
            << c.decibels << " dB";
    }

    EXPECT_EQ (litSegmentsFor (MeterScale::levelForPeak (1.0)), meterSegmentCount);
    EXPECT_EQ (litSegmentsFor (MeterScale::levelForPeak (peakForDecibels (-0.01))), meterSegmentCount - 1);
}

//==============================================================================
TEST_F (MeterTest, SilenceShowsNothing)
{
    Meter meter (processor, 0);

    for (int paintIndex = 0; paintIndex < 5; ++paintIndex)
        EXPECT_EQ (paint (meter), nothingShown()) << "paint " << paintIndex;
}

TEST_F (MeterTest, SteadyFullScaleShowsTheWholeClipPictureWithoutAClipFlag)
{
    Meter meter (processor, 0);

    for (int paintIndex = 0; paintIndex < 10; ++paintIndex)
        EXPECT_EQ (paintWithSteadyPeak (meter, 0, 1.0), pictureFromRow (Picture::clip, 0)) << "paint " << paintIndex;

    EXPECT_FALSE (engine.clipped[0].load());
}

TEST_F (MeterTest, SteadyMinus27DecibelsLightsTheLowerElevenSegments)
{
    Meter meter (processor, 0);

    for (int paintIndex = 0; paintIndex < 10; ++paintIndex)
        EXPECT_EQ (paintWithSteadyPeak (meter, 0, peakForDecibels (-27.0)), pictureFromRow (Picture::level, 88))
            << "paint " << paintIndex;
}

TEST_F (MeterTest, ASingleLoudBlockFallsSegmentBySegmentToDark)
{
    Meter meter (processor, 0);
    engine.peakLevel[0] = 0.99;

    EXPECT_EQ (paint (meter), pictureFromRow (Picture::level, 8));
    EXPECT_DOUBLE_EQ (engine.peakLevel[0].load(), 0.99 / 3.0);

    // The stored peak falls by a third per repaint, the column by 0.92: the column sinks
    // steadily, always cut on a line, and the lowest segment goes dark at the 38th repaint.
    auto previous = pictureFromRow (Picture::level, 8);

    for (int repaint = 1; repaint <= 38; ++repaint)
    {
        const auto shown = paint (meter);

        if (repaint < 38)
        {
            ASSERT_EQ (shown.picture, Picture::level) << "repaint " << repaint;
            EXPECT_GE (shown.litSegments, 1) << "repaint " << repaint;
            EXPECT_LE (shown.litSegments, previous.litSegments) << "repaint " << repaint;
            EXPECT_EQ (shown.firstRow % meterRowPitch, 0) << "repaint " << repaint;
        }
        else
        {
            EXPECT_EQ (shown, nothingShown()) << "repaint " << repaint;
        }

        previous = shown;
    }
}

TEST_F (MeterTest, AClipFlagHoldsTheClipPictureForFiveRepaints)
{
    Meter meter (processor, 0);
    engine.clipped[0] = true;

    meter.timerCallback();
    EXPECT_FALSE (engine.clipped[0].load()) << "the meter takes the flag back";

    // A tick without a new flag in between neither lengthens nor restarts the hold.
    for (int repaint = 0; repaint < 5; ++repaint)
    {
        if (repaint == 2)
            meter.timerCallback();

        EXPECT_EQ (paint (meter), pictureFromRow (Picture::clip, 0)) << "repaint " << repaint;
    }

    // Then the normal picture, falling from just below full scale.
    EXPECT_EQ (paint (meter), pictureFromRow (Picture::level, 8));
    EXPECT_EQ (paint (meter).picture, Picture::level);
}

TEST_F (MeterTest, EachMeterReadsScalesAndClearsOnlyItsOwnChannel)
{
    for (const int channel : { 0, 1 })
    {
        SCOPED_TRACE (channel == 0 ? "left" : "right");
        const int other = 1 - channel;

        // The other channel is clipping; this one plays at -27 dB.
        const double peak = peakForDecibels (-27.0);
        engine.peakLevel[channel] = peak;
        engine.peakLevel[other] = 1.0;
        engine.clipped[channel] = false;
        engine.clipped[other] = true;

        Meter meter (processor, channel);
        meter.timerCallback();

        EXPECT_EQ (paint (meter), pictureFromRow (Picture::level, 88));
        EXPECT_EQ (engine.peakLevel[channel].load(), peak * MeterScale::peakDecayPerPaint);
        EXPECT_EQ (engine.peakLevel[other].load(), 1.0);
        EXPECT_TRUE (engine.clipped[other].load());
    }
}
