#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The meters' two pictures, 18 x 177 RGB: lines on every eighth row and on the outer
    columns, 22 segments of 7 rows between them, each segment brightest in its middle row.
    The level picture runs from red at the top to green at the bottom on black lines; the
    clip picture has pure red lines and reds and oranges darkening to olive.
*/
namespace MeterImages
{
    juce::Image level();
    juce::Image clip();
}
