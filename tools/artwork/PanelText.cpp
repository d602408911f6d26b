/*
 * Loads the panel's two typefaces from font files and prints silk-screen text with them. load
 * tries both files and appends one line per failure to a shared error string, so a caller sees
 * every problem at once; an empty string means both loaded. The font accessors build a font at a
 * pixel height from the stored typefaces. printText draws any font as a dark shadow below plus the
 * ink on top.
 */
#include "PanelText.h"
#include "Palette.h"

namespace
{
    juce::Typeface::Ptr loadTypeface (const juce::File& file, juce::String& error)
    {
        juce::MemoryBlock bytes;

        // An empty file is reported the same way as one that cannot be read.
        if (! file.loadFileAsData (bytes) || bytes.getSize() == 0)
        {
            error << "cannot read font file " << file.getFullPathName() << "\n";
            return {};
        }

        // The typeface is built from the bytes in memory. A null result means the data is not a
        // font JUCE can use; that is reported, and the null pointer is still returned.
        auto typeface = juce::Typeface::createSystemTypefaceFor (bytes.getData(), bytes.getSize());

        if (typeface == nullptr)
            error << "not a usable font: " << file.getFullPathName() << "\n";

        return typeface;
    }
}

juce::String PanelFonts::load (const juce::File& textFontFile, const juce::File& captionFontFile)
{
    juce::String error;
    // The caption file is tried even when the text file fails, so both errors can appear together.
    text = loadTypeface (textFontFile, error);
    caption = loadTypeface (captionFontFile, error);
    return error;
}

juce::Font PanelFonts::captionFont (float heightPx) const  { return juce::Font (caption).withHeight (heightPx); }
juce::Font PanelFonts::textFont (float heightPx) const     { return juce::Font (text).withHeight (heightPx); }

void printText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                const juce::Font& font, juce::Colour ink, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (Palette::printShadow);
    // The shadow is the same text in printShadow, drawn 1.2 pixels lower before the ink so the ink
    // covers most of it.
    g.drawText (text, area.translated (0.0f, 1.2f), justification, false);
    g.setColour (ink);
    g.drawText (text, area, justification, false);
}
