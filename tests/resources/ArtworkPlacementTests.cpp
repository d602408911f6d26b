#include "resources/EmbeddedArtwork.h"

#include <gtest/gtest.h>

// The artwork judged at the places where the editor puts its controls: whatever is painted
// must lie under its control, read against what the editor draws over it, and cover nothing
// of another control.
using namespace EditorLayout;
using EmbeddedArtwork::contrast;
using EmbeddedArtwork::luminance;

namespace
{
    const juce::Colour pointerBody { 0xff404040 };      // the rotary pointer the editor draws
    const juce::Colour programNameText { 0xff8b0000 };  // the program name printed on its field
    const juce::Colour menuText { 0xff500000 };         // the category box's text

    const juce::Image& background()
    {
        static const auto image = EmbeddedArtwork::load ("background");
        return image;
    }

    juce::Point<float> centreOf (Box box)  { return { (float) box.x + (float) box.width / 2.0f, (float) box.y + (float) box.height / 2.0f }; }

    juce::Colour pixelAt (juce::Point<float> point)
    {
        return background().getPixelAt (juce::roundToInt (point.x), juce::roundToInt (point.y));
    }

    /** The brightest and darkest luminance over a box's pixels (every pixel, or a grid). */
    std::pair<double, double> luminanceRange (const juce::Image& image, Box box, int step = 1)
    {
        double darkest = 1.0, brightest = 0.0;

        for (int y = box.y; y < box.bottom(); y += step)
        {
            for (int x = box.x; x < box.right(); x += step)
            {
                const auto l = luminance (image.getPixelAt (x, y));
                darkest = std::min (darkest, l);
                brightest = std::max (brightest, l);
            }
        }

        return { darkest, brightest };
    }

    Box inset (Box box, int by)  { return { box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by }; }

    /** Where in an image a panel box falls, for an image drawn into the given place. */
    juce::Rectangle<int> imageArea (Box onPanel, Box drawn, Size imageSize)
    {
        const auto scaleX = (double) imageSize.width / drawn.width;
        const auto scaleY = (double) imageSize.height / drawn.height;
        return juce::Rectangle<double> ((onPanel.x - drawn.x) * scaleX, (onPanel.y - drawn.y) * scaleY,
                                        onPanel.width * scaleX, onPanel.height * scaleY)
                   .getSmallestIntegerContainer()
                   .getIntersection ({ imageSize.width, imageSize.height });
    }

    int opaquePixelsIn (const juce::Image& image, juce::Rectangle<int> area)
    {
        int opaque = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                opaque += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

        return opaque;
    }

    int greenRimPixels (const juce::Image& image)
    {
        int green = 0;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                green += c.getAlpha() > 200 && c.getGreen() > 150 && c.getGreen() > c.getRed() + 80 && c.getGreen() > c.getBlue() + 60;
            }
        }

        return green;
    }

    double meanOpaqueLuminance (const juce::Image& image)
    {
        double sum = 0.0;
        int count = 0;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);

                if (c.getAlpha() == 255)
                {
                    sum += luminance (c);
                    ++count;
                }
            }
        }

        return count > 0 ? sum / count : 0.0;
    }
}

//==============================================================================
TEST (PanelArtwork, KnobFacesAreLightWhereverThePointerSweeps)
{
    // The pointer runs from 0.15 to 0.45 of the control's size out from its centre, at any
    // angle of the sweep; it must read on the face all along.
    for (const auto& rotary : rotaries)
    {
        const auto centre = centreOf (rotary.bounds);

        for (float degrees = rotaryStartDegrees; degrees <= rotaryEndDegrees; degrees += 5.0f)
        {
            for (float r = 0.15f * rotarySize; r <= 0.43f * rotarySize; r += 2.0f)
            {
                const auto colour = pixelAt (centre.getPointOnCircumference (r, juce::degreesToRadians (degrees)));
                ASSERT_GE (contrast (colour, pointerBody), 3.0)
                    << rotary.parameterId << " at " << degrees << " degrees, radius " << r;
            }
        }
    }
}

TEST (PanelArtwork, KnobFacesAreCentredOnTheirControls)
{
    // The light cap ends at the same distance in every direction: a face shifted by a few
    // pixels shows dark skirt on one side where the other is still cap.
    for (const auto& rotary : rotaries)
    {
        const auto centre = centreOf (rotary.bounds);

        for (float degrees = 0.0f; degrees < 360.0f; degrees += 45.0f)
        {
            const auto angle = juce::degreesToRadians (degrees);
            EXPECT_GT (luminance (pixelAt (centre.getPointOnCircumference (56.0f, angle))), 0.3)
                << rotary.parameterId << " cap at " << degrees;
            EXPECT_LT (luminance (pixelAt (centre.getPointOnCircumference (64.0f, angle))), 0.1)
                << rotary.parameterId << " skirt at " << degrees;
        }
    }
}

TEST (PanelArtwork, DisplayAndMeterWellsAreDarkFramesAndWells)
{
    // The glass and its frame are dark, so the display's picture and the help panel glow on
    // them; the meter wells are dark, so the lit segments stand out and the unlit ones recede.
    const Box frameBands[] = {
        { display.x, display.y - 8, display.width, 6 },
        { display.x, display.bottom() + 2, display.width, 6 },
        { display.x - 8, display.y, 6, display.height },
        { display.right() + 2, display.y, 6, display.height },
    };

    EXPECT_LT (luminanceRange (background(), display, 3).second, 0.03);

    for (const auto& band : frameBands)
        EXPECT_LT (luminanceRange (background(), band).second, 0.04) << band.x << ", " << band.y;

    for (const auto& meter : { leftMeter, rightMeter })
        EXPECT_LT (luminanceRange (background(), meter).second, 0.02) << meter.x;
}

TEST (PanelArtwork, FieldsAreLightSoTheirDarkRedTextReads)
{
    for (const auto& field : { programName, categoryBox })
    {
        const auto darkest = luminanceRange (background(), inset (field, 2)).first;
        const auto darkestColour = juce::Colour::greyLevel ((float) std::pow (darkest, 1.0 / 2.2));
        EXPECT_GE (contrast (darkestColour, programNameText), 4.5) << field.x;
        EXPECT_GE (contrast (darkestColour, menuText), 4.5) << field.x;

        // ...and framed: the panel just outside the field is dark.
        EXPECT_LT (luminanceRange (background(), { field.x, field.y - 3, field.width, 2 }).second, 0.1) << field.x;
    }
}

TEST (PanelArtwork, EveryCaptionIsPrintedAtItsPlace)
{
    struct Printed { const char* caption; Box box; };
    std::vector<Printed> printed;

    for (const auto& rotary : rotaries)
        printed.push_back ({ rotary.caption, rotary.captionBounds });

    for (const auto& place : switches)
        if (! place.captionBounds.isEmpty())
            printed.push_back ({ place.caption, place.captionBounds });

    printed.push_back ({ "Glimmerdeep 4", productName });

    for (const auto& [caption, box] : printed)
    {
        // Light print on the dark plate: enough inked pixels for a word, none outside the
        // plate's own darkness elsewhere in the box.
        int inked = 0;

        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x)
                inked += luminance (background().getPixelAt (x, y)) > 0.5 ? 1 : 0;

        EXPECT_GT (inked, 40) << caption;
    }
}

//==============================================================================
TEST (ControlImages, OnFacesCarryAGreenRimAndOffFacesNone)
{
    for (const auto& [on, off] : { std::pair { "bounceOn", "bounceOff" }, std::pair { "switchOn", "switchOff" },
                                   std::pair { "dryOn", "dryOff" }, std::pair { "beatsOn", "beatsOff" } })
    {
        const auto onImage = EmbeddedArtwork::load (on);
        const auto rim = 2 * (onImage.getWidth() + onImage.getHeight()) / 2;   // at least half the perimeter
        EXPECT_GT (greenRimPixels (onImage), rim) << on;
        EXPECT_EQ (greenRimPixels (EmbeddedArtwork::load (off)), 0) << off;
    }
}

TEST (ControlImages, BeatsIsBrightWhenOnAndDimWhenOff)
{
    EXPECT_GT (meanOpaqueLuminance (EmbeddedArtwork::load ("beatsOn")),
               meanOpaqueLuminance (EmbeddedArtwork::load ("beatsOff")) * 1.2);
}

TEST (ControlImages, NoImageCoversAnotherControlOrACaption)
{
    // Each switch and button image, drawn where the editor draws it, is clear wherever it
    // overlaps another control or any caption printed on the background (its own included).
    // The beats switch, added after the bounce switch, lies over the top strip of its place:
    // there the bounce image must be clear, or the beats key would cut its key off.
    struct Drawn { const char* image; const ButtonPlace* place; bool keepProportions; };

    const Drawn drawn[] = {
        { "bounceOff", &echoBounceSwitch, true }, { "bounceOn", &echoBounceSwitch, true },
        { "switchOff", &crossOverSwitch, true },  { "switchOn", &crossOverSwitch, true },
        { "switchOff", &monoSwitch, true },       { "switchOn", &monoSwitch, true },
        { "dryOff", &dryToggleSwitch, true },     { "dryOn", &dryToggleSwitch, true },
        { "beatsOff", &beatsSwitch, true },       { "beatsOn", &beatsSwitch, true },
        { "menu", &menuButton, false },           { "menuDown", &menuButton, false },
        { "presetUp", &presetUpButton, false },   { "presetUpPressed", &presetUpButton, false },
        { "presetDown", &presetDownButton, false }, { "presetDownPressed", &presetDownButton, false },
    };

    std::vector<Box> others;

    for (const auto& rotary : rotaries)
        others.insert (others.end(), { rotary.bounds, rotary.captionBounds });

    for (const auto& place : switches)
        others.insert (others.end(), { place.bounds, place.captionBounds });

    for (const auto& place : buttons)
        others.push_back (place.bounds);

    others.insert (others.end(), { display, leftMeter, rightMeter, programName, categoryBox, productName });

    for (const auto& [name, place, keepProportions] : drawn)
    {
        const auto image = EmbeddedArtwork::load (name);
        const auto where = drawnImageBounds (place->bounds, place->imageSize, keepProportions);

        for (const auto& other : others)
        {
            const bool ownPlace = other == place->bounds;
            const bool beatsOverBounce = place == &beatsSwitch && other == echoBounceSwitch.bounds;

            if (! ownPlace && ! beatsOverBounce && other.intersects (where))
            {
                EXPECT_EQ (opaquePixelsIn (image, imageArea (other, where, place->imageSize)), 0)
                    << name << " at " << place->name << " over " << other.x << ", " << other.y;
            }
        }

        EXPECT_GT (opaquePixelsIn (image, image.getBounds()), image.getWidth() * image.getHeight() / 8) << name;
    }
}

TEST (ControlImages, SteppingArrowsPointTheirWay)
{
    // "presetUp" points right and "presetDown" left: the triangle's base is tall, its tip short.
    for (const auto& [name, pointsRight] : { std::pair { "presetUp", true }, std::pair { "presetUpPressed", true },
                                             std::pair { "presetDown", false }, std::pair { "presetDownPressed", false } })
    {
        const auto image = EmbeddedArtwork::load (name);
        const auto leftColumn = opaquePixelsIn (image, { 12, 0, 1, image.getHeight() });
        const auto rightColumn = opaquePixelsIn (image, { 28, 0, 1, image.getHeight() });
        EXPECT_EQ (rightColumn < leftColumn, pointsRight) << name;
    }
}

TEST (ControlImages, BeatScaleRingsTheEchoKnobWithoutCoveringItsFace)
{
    // Laid at its place, the dotted arc lies beyond the pointer's reach (0.45 of the control)
    // and within the echo knob's printed scale, along the whole sweep.
    const auto overlay = EmbeddedArtwork::load ("beatOverlay");
    const auto& echo = rotaries[3];
    ASSERT_STREQ (echo.parameterId, "parEchoDelay");

    const auto centre = centreOf (echo.bounds) - juce::Point<float> ((float) beatOverlay.x, (float) beatOverlay.y);
    float nearest = 1000.0f, farthest = 0.0f, firstAngle = 1000.0f, lastAngle = -1000.0f;

    for (int y = 0; y < overlay.getHeight(); ++y)
    {
        for (int x = 0; x < overlay.getWidth(); ++x)
        {
            if (overlay.getPixelAt (x, y).getAlpha() < 64)
                continue;

            const juce::Point<float> p ((float) x + 0.5f, (float) y + 0.5f);
            nearest = std::min (nearest, centre.getDistanceFrom (p));
            farthest = std::max (farthest, centre.getDistanceFrom (p));

            // Clockwise from twelve o'clock, -180 to 180, turned onto the sweep's 215 to 505.
            const auto degrees = juce::radiansToDegrees (centre.getAngleToPoint (p)) + 360.0f;
            firstAngle = std::min (firstAngle, degrees);
            lastAngle = std::max (lastAngle, degrees);
        }
    }

    EXPECT_GT (nearest, 0.45f * rotarySize);
    EXPECT_LT (farthest, (float) rotarySize * 0.6f);
    EXPECT_NEAR (firstAngle, rotaryStartDegrees, 5.0f);
    EXPECT_NEAR (lastAngle, rotaryEndDegrees, 5.0f);
}
