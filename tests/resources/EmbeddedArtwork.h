/*
 * Gives the tests one table of the embedded images, with the pixel size and format expected of
 * each, and a way to decode an entry by name. A name lookup walks the table and hands that entry's
 * bytes and length to JUCE's image decoder. The colour helpers turn one pixel into relative
 * luminance, and a pair of pixels into a contrast ratio, in the sRGB and WCAG sense, for tests
 * that judge how artwork reads.
 */
#pragma once

#include "editor/EditorLayout.h"

#include <EditorResources.h>
#include <juce_graphics/juce_graphics.h>

/** The embedded images, as the editor will load them, and a few ways to look at pixels. */
namespace EmbeddedArtwork
{
    struct Entry
    {
        const char* name;
        const char* data;
        int size;
        /* Width and height in pixels, which both the PNG header and the decoded image must match. */
        EditorLayout::Size expectedSize;
        /* True for RGBA files, which must decode to ARGB; false for RGB files, which must decode
           to RGB. */
        bool hasAlpha;
    };

    /** All eighteen, with the pixel size and format the editor expects of each (RGBA, or RGB
        without alpha for the meters). */
    inline const Entry all[] = {
        { "background",        EditorResources::background_png,        EditorResources::background_pngSize,        { 1024, 1200 }, true },
        { "bounceOff",         EditorResources::bounceOff_png,         EditorResources::bounceOff_pngSize,         { 128, 112 }, true },
        { "bounceOn",          EditorResources::bounceOn_png,          EditorResources::bounceOn_pngSize,          { 128, 112 }, true },
        { "menu",              EditorResources::menu_png,              EditorResources::menu_pngSize,              { 128, 52 },  true },
        { "menuDown",          EditorResources::menuDown_png,          EditorResources::menuDown_pngSize,          { 128, 52 },  true },
        { "presetDown",        EditorResources::presetDown_png,        EditorResources::presetDown_pngSize,        { 40, 40 },   true },
        { "presetDownPressed", EditorResources::presetDownPressed_png, EditorResources::presetDownPressed_pngSize, { 40, 40 },   true },
        { "presetUp",          EditorResources::presetUp_png,          EditorResources::presetUp_pngSize,          { 40, 40 },   true },
        { "presetUpPressed",   EditorResources::presetUpPressed_png,   EditorResources::presetUpPressed_pngSize,   { 40, 40 },   true },
        { "dryOn",             EditorResources::dryOn_png,             EditorResources::dryOn_pngSize,             { 72, 60 },   true },
        { "dryOff",            EditorResources::dryOff_png,            EditorResources::dryOff_pngSize,            { 72, 60 },   true },
        { "switchOff",         EditorResources::switchOff_png,         EditorResources::switchOff_pngSize,         { 128, 90 },  true },
        { "switchOn",          EditorResources::switchOn_png,          EditorResources::switchOn_pngSize,          { 128, 90 },  true },
        { "beatsOn",           EditorResources::beatsOn_png,           EditorResources::beatsOn_pngSize,           { 96, 64 },   true },
        { "beatsOff",          EditorResources::beatsOff_png,          EditorResources::beatsOff_pngSize,          { 96, 64 },   true },
        { "beatOverlay",       EditorResources::beatOverlay_png,       EditorResources::beatOverlay_pngSize,       { 161, 143 }, true },
        { "meterLevel",        EditorResources::meterLevel_png,        EditorResources::meterLevel_pngSize,        { 18, 177 },  false },
        { "meterClip",         EditorResources::meterClip_png,         EditorResources::meterClip_pngSize,         { 18, 177 },  false },
    };

    inline juce::Image decode (const char* data, int size)
    {
        /* JUCE picks the decoder from the data itself and returns an invalid image when no format
           accepts it. */
        return juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }

    /** Decodes an embedded image by its name (a file name without ".png"). */
    inline juce::Image load (const juce::String& name)
    {
        for (const auto& entry : all)
            if (name == entry.name)
                return decode (entry.data, entry.size);

        /* An unknown name stops a debug build here; otherwise the caller gets a null image whose
           isValid() is false. */
        jassertfalse;
        return {};
    }

    /** Relative luminance (0 for black, 1 for white), as perceived contrast is judged. */
    inline double luminance (juce::Colour colour)
    {
        auto linear = [] (juce::uint8 channel)
        {
            const auto c = channel / 255.0;
            /* Undoes the sRGB gamma: channel 128 gives c = 0.502, and ((0.502 + 0.055) /
               1.055)^2.4 = 0.216. */
            return c <= 0.03928 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
        };

        /* The weights sum to 1 and favour green most, so a grey of (128, 128, 128) comes out at
           0.216. */
        return 0.2126 * linear (colour.getRed()) + 0.7152 * linear (colour.getGreen()) + 0.0722 * linear (colour.getBlue());
    }

    /** How well one colour reads on another: 1 for none, 21 for black on white. */
    inline double contrast (juce::Colour a, juce::Colour b)
    {
        const auto la = luminance (a), lb = luminance (b);
        /* Adding 0.05 to both sides keeps black from dividing by zero: white on black gives 1.05 /
           0.05 = 21, and mid grey on black gives 0.266 / 0.05 = 5.3. */
        return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
    }
}
