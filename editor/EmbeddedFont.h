#pragma once

#include <juce_graphics/juce_graphics.h>

#include <EditorResources.h>

namespace EmbeddedFont
{
    /** A font in the TrueType face compiled into the plug-in, at JUCE's default height of 14
        pixels. Each call makes the typeface from the embedded bytes. */
    inline juce::Font create()
    {
        return juce::Font (juce::Typeface::createSystemTypefaceFor (EditorResources::editorFont_ttf,
                                                                   (size_t) EditorResources::editorFont_ttfSize));
    }
}
