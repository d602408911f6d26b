#pragma once

#include <juce_core/juce_core.h>

/**
    The attributes of a program element (host states, program files and factory programs
    all hold the same kind of element) and how their texts are read back.

    Besides the four below, an element holds one attribute per parameter, named by the
    parameter's ID, with its normalised value.
*/
namespace ProgramAttributes
{
    /** Editor height in pixels; 0 when none is stored. */
    inline constexpr const char* uiHeight       = "uiHeight";
    /** Whether the display animated when the element was written; never read back. */
    inline constexpr const char* animateDisplay = "animateDisplay";
    /** Index of the factory program the element belongs to. */
    inline constexpr const char* currentProgram = "currentProgram";
    /** The program's name. */
    inline constexpr const char* programName    = "programName";

    /** The leading decimal integer of a text, after any blanks and one sign; 0 when the text
        starts with no digits. Digits beyond the range of an int wrap around, as a 32-bit
        reader does, but never overflow. */
    int readInteger (const juce::String& text) noexcept;

    /** A stored normalised value: the text's leading decimal number, after any blanks and
        one sign, limited to 0 to 1. Text that is not a finite number ("abc", "nan", "inf",
        "1e999") reads as 0. */
    float readNormalisedValue (const juce::String& text) noexcept;
}
