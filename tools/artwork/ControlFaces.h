#pragma once

#include "PanelText.h"
#include "editor/EditorLayout.h"

/**
    The images laid over the background: switch keys, the menu key, the stepping arrows and
    the beat scale. Each key covers only its face; the rest of its image stays clear, so the
    background's mount, caption or neighbouring control shows through.
*/
namespace ControlFaces
{
    /** Where the key lies inside each switch image, in the image's own pixels. */
    inline constexpr EditorLayout::Box bounceFace { 6, 19, 116, 86 };   // top rows clear: the beats key overlaps them
    inline constexpr EditorLayout::Box switchFace { 6, 3, 116, 54 };    // lower band clear for the caption
    inline constexpr EditorLayout::Box dryFace    { 5, 5, 62, 50 };
    inline constexpr EditorLayout::Box beatsFace  { 5, 5, 86, 54 };
    inline constexpr EditorLayout::Box menuFace   { 3, 3, 122, 46 };

    /** A face's place on the panel, for a switch or button drawn at its layout place. */
    juce::Rectangle<float> faceOnPanel (const EditorLayout::ButtonPlace& place, EditorLayout::Box faceInImage);

    juce::Image bounceSwitch (const PanelFonts& fonts, bool on);
    juce::Image toggleSwitch (const PanelFonts& fonts, bool on);
    juce::Image drySwitch (const PanelFonts& fonts, bool on);
    juce::Image beatsSwitch (const PanelFonts& fonts, bool on);
    juce::Image menuKey (const PanelFonts& fonts, bool pressed);
    juce::Image steppingArrow (bool pointsRight, bool pressed);
    juce::Image beatOverlay();
}
