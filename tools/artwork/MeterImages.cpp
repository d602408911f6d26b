/*
 * Builds the two meter strips pixel by pixel in RGB. The whole image is first filled with the line
 * colour. Then, walking a run table from the top segment down, each segment's seven rows are
 * painted inside a one-pixel border. The untouched rows and columns form the grid lines. Both
 * tables add up to 22 segments, checked against meterSegmentCount; the two pictures differ only in
 * colours.
 */
#include "MeterImages.h"
#include "editor/EditorLayout.h"

namespace MeterImages
{
    namespace
    {
        using EditorLayout::meterImageSize;
        using EditorLayout::meterRowPitch;
        using EditorLayout::meterSegmentCount;

        /** Colour runs from the top segment down: how many segments, and their brightest colour. */
        struct Run { int segments; juce::uint32 argb; };

        constexpr Run levelRuns[] = {
            { 2, 0xfff30000 },  // red
            { 2, 0xfffe5319 },  // red-orange
            { 2, 0xfffe851b },  // orange
            { 2, 0xfffec822 },  // amber
            { 2, 0xffffff0f },  // yellow
            { 1, 0xffdff300 },  // yellow-green
            { 2, 0xffb1f300 },  // lime
            { 2, 0xff71f300 },  // light green
            { 7, 0xff0ef300 },  // green
        };

        constexpr Run clipRuns[] = {
            { 2, 0xffe00000 },
            { 2, 0xffe02a00 },
            { 2, 0xffdc4a00 },
            { 2, 0xffcc6200 },
            { 2, 0xffb47000 },
            { 1, 0xffa06c00 },
            { 2, 0xff907e00 },
            { 2, 0xff858200 },
            { 7, 0xff7d8400 },  // olive
        };

        /** How bright each of a segment's seven rows is against its middle row: a lit lens. */
        constexpr float rowBrightness[] = { 0.52f, 0.70f, 0.87f, 1.0f, 0.87f, 0.70f, 0.52f };

        template <size_t numRuns>
        juce::Image paint (const Run (&runs)[numRuns], juce::Colour lineColour)
        {
            // The image is RGB with no alpha channel, so every pixel is opaque.
            juce::Image image (juce::Image::RGB, meterImageSize.width, meterImageSize.height, true);
            juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

            for (int y = 0; y < meterImageSize.height; ++y)
                for (int x = 0; x < meterImageSize.width; ++x)
                    pixels.setPixelColour (x, y, lineColour);

            int segment = 0;

            for (const auto& run : runs)
            {
                for (int i = 0; i < run.segments; ++i, ++segment)
                {
                    const juce::Colour brightest (run.argb);

                    // Only meterRowPitch − 1 rows are painted, leaving the first row of each pitch
                    // as a line. rowBrightness has seven entries, so this relies on the pitch
                    // being at most 8.
                    for (int row = 0; row < meterRowPitch - 1; ++row)
                    {
                        const auto shade = brightest.withMultipliedBrightness (rowBrightness[row]);
                        // The middle row (index 3) takes the run's colour unchanged; the rows
                        // above and below fall off to 0.52 at the outer rows.
                        const auto colour = row == 3 ? brightest : shade;
                        // With a pitch of 8, segment 0 fills y 1 to 7, segment 1 fills y 9 to 15,
                        // and y 8 stays a line.
                        const int y = segment * meterRowPitch + 1 + row;

                        // Columns 0 and width − 1 are skipped, so the outer columns keep the line
                        // colour.
                        for (int x = 1; x < meterImageSize.width - 1; ++x)
                            pixels.setPixelColour (x, y, colour);
                    }
                }
            }

            // The count must match the layout's segment count; both tables sum to 22. This assert
            // only checks in debug builds.
            jassert (segment == meterSegmentCount);
            return image;
        }
    }

    juce::Image level()  { return paint (levelRuns, juce::Colours::black); }
    juce::Image clip()   { return paint (clipRuns, juce::Colour (0xffff0000)); }
}
