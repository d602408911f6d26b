/*
 * Renders a still picture of the plug-in panel from its artwork. compose draws the background and
 * then, in a fixed order, the pointers, switch and button images, two meters and painted text
 * fields, each at the position given by the editor's layout constants. The switchesOn flag picks
 * one of two fixed states for every element at once. scaledToWidth shrinks any composed picture
 * while keeping its proportions.
 */
#include "Preview.h"
#include "editor/LayoutRectangles.h"

namespace Preview
{
    namespace
    {
        using namespace EditorLayout;

        /** The rotary control's pointer, as the editor's rotary look-and-feel draws it: a dark
            bar with a black stripe over three soft shadows down and to the right. */
        void paintPointer (juce::Graphics& g, Box bounds, float proportion)
        {
            // Every length of the pointer is a fraction of the box's width. With a width of 60,
            // the bar is 6 px wide and runs from 27 px to 9 px above the centre before rotation.
            const auto size = (float) bounds.width;
            // Maps proportion linearly onto the arc: 0 gives rotaryStartDegrees, 1 gives
            // rotaryEndDegrees and 0.5 gives the midpoint.
            const auto angle = juce::degreesToRadians (rotaryStartDegrees + proportion * (rotaryEndDegrees - rotaryStartDegrees));
            const auto centre = juce::Point<float> ((float) bounds.centreX(), (float) bounds.centreY());
            const auto bar = juce::Rectangle<float> (-0.05f * size, -0.45f * size, 0.1f * size, 0.3f * size);

            // The shadows are drawn first so that the body covers their overlap. Their offset is
            // added after rotation, so at any angle they fall down and to the right, by 1, 3 and 5
            // percent of the width.
            for (const auto& [offset, opacity] : { std::pair { 0.01f, 0.18f }, std::pair { 0.03f, 0.13f }, std::pair { 0.05f, 0.08f } })
            {
                juce::Path shadow;
                shadow.addRoundedRectangle (bar, 2.0f);
                shadow.applyTransform (juce::AffineTransform::rotation (angle).translated (centre + juce::Point<float> (offset, offset) * size));
                g.setColour (juce::Colours::black.withAlpha (opacity));
                g.fillPath (shadow);
            }

            const auto frame = juce::AffineTransform::rotation (angle).translated (centre);
            juce::Path body, stripe;
            body.addRoundedRectangle (juce::Rectangle<float> (-0.05f * size, -0.44f * size, 0.1f * size, 0.29f * size), 2.0f);
            stripe.addRectangle (juce::Rectangle<float> (-0.025f * size, -0.45f * size, 0.05f * size, 0.31f * size));
            g.setColour (juce::Colour (0xff404040));
            g.fillPath (body, frame);
            g.setColour (juce::Colours::black);
            g.fillPath (stripe, frame);
        }

        /** A meter as the editor draws it: the picture from the first lit segment's top line down. */
        void paintMeter (juce::Graphics& g, Box meter, const juce::Image& picture, int litSegments)
        {
            // The picture is shown from row top down to its bottom edge, so more lit segments give
            // a smaller top. A count of zero or less puts top at the full height, which leaves
            // rows at 0 and draws nothing. A count equal to meterSegmentCount gives top 0 and the
            // whole picture.
            const int top = litSegments <= 0 ? picture.getHeight() : meterRowPitch * (meterSegmentCount - litSegments);
            const int rows = picture.getHeight() - top;

            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (toRectangle (meter));
            // Source and destination share the 16-pixel width and the row count, so the strip is
            // copied unscaled and at the same height it has in the picture.
            g.drawImage (picture, meter.x, meter.y + top, 16, rows, 0, top, 16, rows);
        }

        void paintImageButton (juce::Graphics& g, const ButtonPlace& place, const juce::Image& image, bool keepProportions)
        {
            const auto drawn = drawnImageBounds (place.bounds, place.imageSize, keepProportions);
            g.drawImage (image, drawn.x, drawn.y, drawn.width, drawn.height, 0, 0, image.getWidth(), image.getHeight());
        }

        void paintFieldsStandIn (juce::Graphics& g, const PanelFonts& fonts)
        {
            // Program name: dark red, in the embedded face, filling the label's text height.
            g.setColour (juce::Colour (0xff8b0000));
            g.setFont (fonts.textFont ((float) programName.height - 2.0f));
            g.drawFittedText ("Cathedral Hall", toRectangle (programName).reduced (5, 1), juce::Justification::centred, 1);

            // Category box: filled light grey with its arrow, text in dark red.
            const auto box = toRectangle (categoryBox);
            g.setColour (juce::Colour (0xffe3e3d7));
            // The rounded fill gives four rounded corners. The rectangle trimmed on the left
            // squares off both right corners, and the one trimmed on the top squares off the
            // bottom-left corner, so only the top-left corner stays rounded.
            g.fillRoundedRectangle (box.toFloat(), 3.0f);
            g.fillRect (box.toFloat().withTrimmedLeft (4.0f));
            g.fillRect (box.toFloat().withTrimmedTop (4.0f));

            juce::Path arrow;
            // The chevron is built in the box's own coordinates, 14 px wide and ending 3 px from
            // its right edge. The transform passed to strokePath moves it onto the box.
            const auto w = (float) box.getWidth(), mid = (float) (box.getHeight() / 2);
            arrow.startNewSubPath (w - 17.0f, mid - 2.0f);
            arrow.lineTo (w - 10.0f, mid + 3.0f);
            arrow.lineTo (w - 3.0f, mid - 2.0f);
            g.setColour (juce::Colour (0xe6000000));
            g.strokePath (arrow, juce::PathStrokeType (2.0f), juce::AffineTransform::translation (box.getPosition().toFloat()));

            g.setColour (juce::Colour (0xff500000));
            g.setFont (fonts.textFont ((float) box.getHeight() - 5.0f));
            g.drawFittedText ("Halls", box.withTrimmedRight (10).reduced (5, 2), juce::Justification::centred, 1);
        }
    }

    juce::Image compose (const PanelImages& images, const PanelFonts& fonts, bool switchesOn)
    {
        juce::Image image (juce::Image::ARGB, designSize.width, designSize.height, true);
        juce::Graphics g (image);

        g.drawImageAt (images.background, 0, 0);

        if (switchesOn)
            g.drawImageAt (images.beatOverlay, beatOverlay.x, beatOverlay.y);

        // Pointers at assorted settings; only one of the two echo-time controls is visible.
        for (size_t i = 0; i < rotaries.size(); ++i)
        {
            const juce::String id (rotaries[i].parameterId);

            // With switches on, the millisecond echo control is skipped and the beat control is
            // drawn; with switches off, it is the other way round.
            if (id == (switchesOn ? "parEchoDelay" : "parEchoDelayBPM"))
                continue;

            // Spreads the pointers along the arc by index, wrapping past 1. With switches off,
            // index 0 sits at 0.08 and index 1 at 0.31. With them on, index 3 gives 0.08 + 0.69 +
            // 0.4 = 1.17, which wraps to 0.17.
            const auto proportion = std::fmod (0.08f + 0.23f * (float) i + (switchesOn ? 0.4f : 0.0f), 1.0f);
            paintPointer (g, rotaries[i].bounds, proportion);
        }

        paintImageButton (g, echoBounceSwitch, switchesOn ? images.bounceOn : images.bounceOff, true);
        paintImageButton (g, crossOverSwitch,  switchesOn ? images.switchOn : images.switchOff, true);
        paintImageButton (g, monoSwitch,       switchesOn ? images.switchOn : images.switchOff, true);
        paintImageButton (g, dryToggleSwitch,  switchesOn ? images.dryOn : images.dryOff, true);

        paintMeter (g, leftMeter, images.meterLevel, switchesOn ? 19 : 15);
        paintMeter (g, rightMeter, switchesOn ? images.meterClip : images.meterLevel, switchesOn ? 22 : 12);

        paintImageButton (g, menuButton,       switchesOn ? images.menuDown : images.menu, false);
        paintImageButton (g, presetUpButton,   switchesOn ? images.presetUpPressed : images.presetUp, false);
        paintImageButton (g, presetDownButton, switchesOn ? images.presetDownPressed : images.presetDown, false);
        paintFieldsStandIn (g, fonts);

        paintImageButton (g, beatsSwitch, switchesOn ? images.beatsOn : images.beatsOff, true);
        return image;
    }

    juce::Image scaledToWidth (const juce::Image& image, int width)
    {
        // The height keeps the aspect ratio, rounded: an 800 by 600 image scaled to width 400
        // becomes 400 by 300.
        const auto height = juce::roundToInt ((float) image.getHeight() * (float) width / (float) image.getWidth());
        return image.rescaled (width, height, juce::Graphics::highResamplingQuality);
    }
}
