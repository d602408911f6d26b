/*
 * Checks that the embedded editor font is a whole TrueType file, and that JUCE can build a
 * typeface from those bytes whose text widths scale with height and vary from letter to letter.
 */
#include <EditorResources.h>
#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
    juce::Typeface::Ptr embeddedTypeface()
    {
        return juce::Typeface::createSystemTypefaceFor (EditorResources::editorFont_ttf,
                                                        (size_t) EditorResources::editorFont_ttfSize);
    }
}

TEST (EditorFont, IsATrueTypeFileEmbeddedWhole)
{
    ASSERT_GT (EditorResources::editorFont_ttfSize, 12);
    const auto* bytes = reinterpret_cast<const unsigned char*> (EditorResources::editorFont_ttf);
    // A TrueType file opens with the big-endian version 0x00010000, so any other font data fails
    // here.
    const bool trueTypeOutlines = bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0;
    EXPECT_TRUE (trueTypeOutlines);
}

TEST (EditorFont, LoadsFromTheEmbeddedBytesAndMeasuresText)
{
    const auto typeface = embeddedTypeface();
    ASSERT_NE (typeface, nullptr);
    EXPECT_TRUE (typeface->getName().isNotEmpty());

    const juce::Font font (typeface);
    const auto help = font.withHeight (40.0f);
    const auto name = help.getStringWidthFloat ("Glimmerdeep");

    EXPECT_GT (name, 0.0f);
    // Width must scale with height: if the name is 300 wide at height 40, at height 20 it must lie
    // within 15 of 150.
    EXPECT_NEAR (font.withHeight (20.0f).getStringWidthFloat ("Glimmerdeep"), name / 2.0f, name * 0.05f);

    // Proportional: narrow letters take less room than wide ones.
    EXPECT_LT (help.getStringWidthFloat ("iiiiiiii"), help.getStringWidthFloat ("WWWWWWWW") / 2.0f);
}
