#pragma once

#include <juce_graphics/juce_graphics.h>

/** The typefaces the panel is printed in, loaded from font files. */
struct PanelFonts
{
    juce::Typeface::Ptr text;       // regular: the face the editor embeds
    juce::Typeface::Ptr caption;    // bold condensed: captions and key legends

    /** Loads both faces; returns an error message, or an empty string on success. */
    juce::String load (const juce::File& textFontFile, const juce::File& captionFontFile);

    juce::Font captionFont (float heightPx) const;
    juce::Font textFont (float heightPx) const;
};

/** Prints text as silk-screen on the faceplate: a soft shadow one pixel below, then the ink. */
void printText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                const juce::Font& font, juce::Colour ink, juce::Justification justification);
