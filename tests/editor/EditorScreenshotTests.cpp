#include <gtest/gtest.h>

#include "editor/EditorLayout.h"
#include "support/EditorUnderTest.h"
#include "support/OnScreenWindow.h"
#include "support/ScreenGrab.h"

#include <EditorResources.h>

// Pictures of the whole editor as the screen shows it, OpenGL display included, at the
// design size and at the smallest width. They are written to the build's
// tests/screenshots folder for people to look at; the checks here only make sure that the
// pictures show what they should: the display's frame, and a pointer on every knob.
//
// The design size is 1200 pixels high, so these need a screen at least that tall; CTest
// runs them on a virtual screen of their own (see tests/CMakeLists.txt).

namespace
{
    using TestSupport::EditorUnderTest;

    /** The background alone, drawn at the scale the editor draws it at. */
    juce::Image backgroundAt (float scale, juce::Rectangle<int> size)
    {
        const auto background = juce::ImageCache::getFromMemory (EditorResources::background_png,
                                                                  EditorResources::background_pngSize);
        juce::Image image (juce::Image::RGB, size.getWidth(), size.getHeight(), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        g.drawImageAt (background, 0, 0);
        return image;
    }

    juce::Rectangle<int> onScreen (EditorLayout::Box designArea, float scale)
    {
        return (juce::Rectangle<int> (designArea.x, designArea.y, designArea.width, designArea.height).toFloat() * scale)
                   .getSmallestIntegerContainer();
    }

    EditorLayout::Box captionOf (const char* parameterID)
    {
        for (const auto& place : EditorLayout::rotaries)
            if (juce::String (place.parameterId) == parameterID)
                return place.captionBounds;

        return {};
    }

    int brightness (juce::Colour c)  { return c.getRed() + c.getGreen() + c.getBlue(); }

    /** The mean of an area's pixels over their three channels (0 to 255). */
    double meanBrightness (const juce::Image& image, juce::Rectangle<int> area)
    {
        area = area.getIntersection (image.getBounds());
        double sum = 0.0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                sum += brightness (image.getPixelAt (x, y));

        return sum / (3.0 * juce::jmax (1, area.getWidth() * area.getHeight()));
    }

    /** How far an area of the grab is from the background on average, per channel (0 to 255). */
    double meanDifference (const juce::Image& grab, const juce::Image& background, juce::Rectangle<int> area)
    {
        area = area.getIntersection (grab.getBounds());
        double sum = 0.0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                sum += std::abs (brightness (grab.getPixelAt (x, y)) - brightness (background.getPixelAt (x, y)));

        return sum / (3.0 * juce::jmax (1, area.getWidth() * area.getHeight()));
    }

    /** Pixels of an area that the grab shows much darker than the background: on a knob,
        its pointer and the pointer's shadow. */
    int darkenedPixels (const juce::Image& grab, const juce::Image& background, juce::Rectangle<int> area)
    {
        area = area.getIntersection (grab.getBounds());
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += brightness (grab.getPixelAt (x, y)) < brightness (background.getPixelAt (x, y)) - 240 ? 1 : 0;

        return count;
    }
}

TEST (OnScreenEditorScreenshots, DesignSizeAndSmallestWidth)
{
    if (! TestSupport::hasDisplay())
        GTEST_SKIP() << "no display to open a window on";

    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;

    if (screen.getHeight() < 1200 || screen.getWidth() < 1024)
        GTEST_SKIP() << "the screen (" << screen.toString() << ") is too small for the design size";

    struct Shot { const char* name; int storedHeight; float scale; };
    const Shot shots[] = {
        { "editor-1024x1200", 1200, 1.0f },
        { "editor-320x375",   375,  0.3125f },
    };

    for (const auto& shot : shots)
    {
        EditorUnderTest editor ({ shot.storedHeight, true });
        // Echo time in beats, so that the beat scale shows too; the knobs' pointers at
        // their defaults point every which way.
        editor.setParameter (ParameterIds::beats, 1.0f);
        auto& view = editor.open();
        TestSupport::OnScreenWindow window (view, view.getWidth(), view.getHeight());
        ASSERT_TRUE (window.waitUntilShowing());

        const auto background = backgroundAt (shot.scale, view.getLocalBounds());

        // The window is painted a moment after it appears, and software OpenGL takes its
        // time over the display's first frame: wait until the panel's own painting shows
        // (where a caption is printed it shows the background unchanged) and the display's
        // frame, lit and clouded, covers the dark screen of the background (an empty GL
        // window is black, darker still).
        const auto displayArea = onScreen (EditorLayout::display, shot.scale).reduced (4);
        const auto captionArea = onScreen (captionOf (ParameterIds::preDelay), shot.scale);
        juce::Image grab;
        bool panelShown = false, displayShown = false;

        TestSupport::pumpMessagesUntil ([&]
        {
            grab = TestSupport::grabScreen (view.getScreenBounds());

            if (! grab.isValid())
                return false;

            panelShown = meanDifference (grab, background, captionArea) < 3.0;
            displayShown = meanBrightness (grab, displayArea) > meanBrightness (background, displayArea) + 10.0;
            return panelShown && displayShown;
        }, 30000);

        ASSERT_TRUE (grab.isValid()) << "could not read the screen";
        TestSupport::saveScreenshot (grab, shot.name);
        ASSERT_TRUE (panelShown) << shot.name << ": the panel does not show";
        EXPECT_TRUE (displayShown) << shot.name << ": the display's frame does not show";

        for (const auto& knob : EditorLayout::rotaries)
        {
            if (! editor.control (knob.parameterId)->isVisible())
                continue;

            // A pointer covers 14 by 42 design pixels and reads dark on the light knob; the
            // rest of the knob is the background's.
            const auto scaledArea = shot.scale * shot.scale;
            const auto darkened = darkenedPixels (grab, background, onScreen (knob.bounds, shot.scale));
            EXPECT_GE (darkened, juce::roundToInt (300.0f * scaledArea)) << shot.name << ": no pointer on " << knob.parameterId;
            EXPECT_LE (darkened, juce::roundToInt (900.0f * scaledArea)) << shot.name << ": " << knob.parameterId << " is darkened all over";
        }
    }
}
