#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The panel's colours. A dark slate faceplate with light spun-metal knobs and warm cream
    print, so the editor's own fixed colours sit well on it: the dark red value popup, the
    dark blue help panel, and the light grey fields and menus with dark red text.
*/
namespace Palette
{
    // Faceplate
    inline const juce::Colour panelTop        { 0xff353a42 };
    inline const juce::Colour panelBottom     { 0xff23262c };
    inline const juce::Colour plateTop        { 0xff3d424b };
    inline const juce::Colour plateBottom     { 0xff2c3036 };
    inline const juce::Colour engraveDark     { 0xc00c0d10 };
    inline const juce::Colour engraveLight    { 0x22ffffff };

    // Print
    inline const juce::Colour print           { 0xffe9e2cb };
    inline const juce::Colour printShadow     { 0xb0000000 };
    inline const juce::Colour printDim        { 0xffa49e8c };
    inline const juce::Colour accentRed       { 0xffc8322a };

    // Display and wells
    inline const juce::Colour bezelTop        { 0xff1d1f24 };
    inline const juce::Colour bezel           { 0xff0c0d10 };
    inline const juce::Colour glassTop        { 0xff0a0f18 };
    inline const juce::Colour glassBottom     { 0xff040609 };
    inline const juce::Colour well            { 0xff060607 };

    // Fields, menu key and stepping arrows: the same light grey as the editor's menus
    inline const juce::Colour field           { 0xffe3e3d7 };
    inline const juce::Colour fieldShade      { 0xffc9c9bb };
    inline const juce::Colour fieldText       { 0xff500000 };

    // Knobs
    inline const juce::Colour capLight        { 0xfff4f1ea };
    inline const juce::Colour capDark         { 0xffb4b0a6 };
    inline const juce::Colour skirtTop        { 0xff2c2f35 };
    inline const juce::Colour skirtBottom     { 0xff0f1012 };
    inline const juce::Colour scaleTick       { 0xffd8d1bb };

    // Switch keys
    inline const juce::Colour keyTop          { 0xff50555e };
    inline const juce::Colour keyBottom       { 0xff32353b };
    inline const juce::Colour keyLitTop       { 0xff5e646e };
    inline const juce::Colour keyLitBottom    { 0xff3e424a };
    inline const juce::Colour keyDimTop       { 0xff3b3f46 };
    inline const juce::Colour keyDimBottom    { 0xff27292e };
    inline const juce::Colour keyText         { 0xffa3a8af };
    inline const juce::Colour keyTextLit      { 0xfff7f6ef };
    inline const juce::Colour keyTextDim      { 0xff7d828a };
    inline const juce::Colour onGreen         { 0xff3fe060 };
}
