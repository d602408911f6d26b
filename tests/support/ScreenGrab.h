#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TestSupport
{
    /**
        What the test display shows in a rectangle of the screen, read back from the X server.
        Unlike a component snapshot, which paints the components again in software, this is
        the picture as composed on screen, with the OpenGL display's frame in it.

        Returns an invalid image when there is no X display, or the rectangle does not lie
        wholly on the screen.
    */
    juce::Image grabScreen (juce::Rectangle<int> areaOnScreen);

    /** The pixels of an area that differ between two pictures by more than the tolerance in
        any channel. */
    int changedPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance = 0);
}

namespace TestSupport
{
    /** Writes a picture as <name>.png into the screenshots folder beside the test program
        (the build's tests/screenshots), for people to look at; returns the file. */
    juce::File saveScreenshot (const juce::Image& image, const juce::String& name);
}
