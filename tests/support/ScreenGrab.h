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
}
