#include "resources/EmbeddedArtwork.h"

#include <gtest/gtest.h>

// The meter uncovers its picture one segment at a time by cutting it at a line row, so the
// pictures must have their lines and segments exactly where the meter expects them.
namespace
{
    using EditorLayout::meterImageSize;
    using EditorLayout::meterRowPitch;
    using EditorLayout::meterSegmentCount;

    constexpr int segmentRows = meterRowPitch - 1;

    int lineRow (int index)       { return index * meterRowPitch; }
    int segmentTop (int segment)  { return lineRow (segment) + 1; }     // segment 0 at the top

    /** A segment's colour in one of its rows, read in the middle of its width. */
    juce::Colour segmentColour (const juce::Image& image, int segment, int rowInSegment)
    {
        return image.getPixelAt (meterImageSize.width / 2, segmentTop (segment) + rowInSegment);
    }

    /** The colour of a segment's brightest row. */
    juce::Colour brightestRow (const juce::Image& image, int segment)
    {
        auto best = segmentColour (image, segment, 0);

        for (int row = 1; row < segmentRows; ++row)
            if (EmbeddedArtwork::luminance (segmentColour (image, segment, row)) > EmbeddedArtwork::luminance (best))
                best = segmentColour (image, segment, row);

        return best;
    }

    void expectLinesIn (const juce::Image& image, juce::Colour line)
    {
        for (int y = 0; y < meterImageSize.height; ++y)
        {
            const bool isLineRow = y % meterRowPitch == 0;

            for (int x = 0; x < meterImageSize.width; ++x)
            {
                const bool isLineColumn = x == 0 || x == meterImageSize.width - 1;

                if (isLineRow || isLineColumn)
                    ASSERT_EQ (image.getPixelAt (x, y), line) << "line pixel " << x << ", " << y;
                else
                    ASSERT_NE (image.getPixelAt (x, y), line) << "segment pixel " << x << ", " << y;
            }
        }
    }

    void expectEachSegmentBrightestInItsMiddleRow (const juce::Image& image)
    {
        constexpr int middle = segmentRows / 2;

        for (int segment = 0; segment < meterSegmentCount; ++segment)
        {
            for (int row = 0; row < segmentRows; ++row)
            {
                const auto towardsMiddle = row < middle ? row + 1 : row - 1;

                if (row != middle)
                {
                    EXPECT_LT (EmbeddedArtwork::luminance (segmentColour (image, segment, row)),
                               EmbeddedArtwork::luminance (segmentColour (image, segment, towardsMiddle)))
                        << "segment " << segment << " row " << row;
                }
            }
        }
    }
}

TEST (MeterImages, LinesLieOnEveryEighthRowAndTheOuterColumns)
{
    ASSERT_EQ (lineRow (meterSegmentCount), meterImageSize.height - 1);

    expectLinesIn (EmbeddedArtwork::load ("meterLevel"), juce::Colours::black);
    expectLinesIn (EmbeddedArtwork::load ("meterClip"), juce::Colour (0xffff0000));
}

TEST (MeterImages, SegmentsAreBrightestInTheirMiddleRow)
{
    for (const auto* name : { "meterLevel", "meterClip" })
    {
        SCOPED_TRACE (name);
        expectEachSegmentBrightestInItsMiddleRow (EmbeddedArtwork::load (name));
    }
}

TEST (MeterImages, LevelRunsFromRedAtTheTopToGreenAtTheBottom)
{
    // Brightest colour of each segment, from the top: 2 red, 2 red-orange, 2 orange, 2 amber,
    // 2 yellow, 1 yellow-green, 2 lime, 2 light green, 7 green.
    const juce::uint32 expected[meterSegmentCount] = {
        0xfff30000, 0xfff30000, 0xfffe5319, 0xfffe5319, 0xfffe851b, 0xfffe851b,
        0xfffec822, 0xfffec822, 0xffffff0f, 0xffffff0f, 0xffdff300, 0xffb1f300,
        0xffb1f300, 0xff71f300, 0xff71f300, 0xff0ef300, 0xff0ef300, 0xff0ef300,
        0xff0ef300, 0xff0ef300, 0xff0ef300, 0xff0ef300,
    };

    const auto level = EmbeddedArtwork::load ("meterLevel");

    for (int segment = 0; segment < meterSegmentCount; ++segment)
        EXPECT_EQ (brightestRow (level, segment), juce::Colour (expected[segment])) << "segment " << segment;
}

TEST (MeterImages, ClipRunsFromRedsAndOrangesDarkeningToOlive)
{
    const auto clip = EmbeddedArtwork::load ("meterClip");

    // Reds and oranges at the top: red leads, no blue.
    for (int segment = 0; segment < meterSegmentCount / 2; ++segment)
    {
        const auto colour = brightestRow (clip, segment);
        EXPECT_GT (colour.getRed(), colour.getGreen()) << "segment " << segment;
        EXPECT_EQ (colour.getBlue(), 0) << "segment " << segment;
        EXPECT_LT (colour.getHue(), 0.125f) << "segment " << segment;   // below yellow
    }

    // Darkening, segment by segment, through the lower half to olive at the bottom.
    for (int segment = meterSegmentCount / 2; segment < meterSegmentCount; ++segment)
        EXPECT_LE (brightestRow (clip, segment).getBrightness(),
                   brightestRow (clip, segment - 1).getBrightness()) << "segment " << segment;

    EXPECT_EQ (brightestRow (clip, meterSegmentCount - 1), juce::Colour (0xff7d8400));
}

TEST (MeterImages, ClipIsDullerThanLevelInEverySegment)
{
    const auto level = EmbeddedArtwork::load ("meterLevel");
    const auto clip = EmbeddedArtwork::load ("meterClip");

    for (int segment = 0; segment < meterSegmentCount; ++segment)
        EXPECT_LT (brightestRow (clip, segment).getBrightness(), brightestRow (level, segment).getBrightness())
            << "segment " << segment;
}
