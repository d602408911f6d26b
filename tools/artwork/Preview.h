#pragma once

#include "PanelText.h"

/** Every image the editor lays over the background, composed at its place. */
struct PanelImages
{
    juce::Image background;
    juce::Image bounceOff, bounceOn, switchOff, switchOn, dryOff, dryOn, beatsOff, beatsOn;
    juce::Image menu, menuDown, presetUp, presetUpPressed, presetDown, presetDownPressed;
    juce::Image beatOverlay, meterLevel, meterClip;
};

/**
    The panel as the editor shows it, for judging the layout without opening the editor:
    the background with every switch and button image at its place, all switches off or all
    on (with the beat scale), the meters at a sample level, and stand-ins for what the
    editor paints itself (the knob pointers, the program name and the category box).
*/
namespace Preview
{
    juce::Image compose (const PanelImages& images, const PanelFonts& fonts, bool switchesOn);

    /** A copy scaled to the given width, proportions kept: the editor at a smaller size. */
    juce::Image scaledToWidth (const juce::Image& image, int width);
}
