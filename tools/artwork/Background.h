#pragma once

#include "PanelText.h"

/**
    The whole panel behind the controls, 1024 x 1200: faceplate, display frame, knob faces
    with their scales, switch mounts, captions, meter wells, field frames and the product's
    name, each at its place in EditorLayout.
*/
namespace Background
{
    juce::Image paint (const PanelFonts& fonts);
}
