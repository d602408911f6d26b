#pragma once

#include <juce_core/juce_core.h>

/**
    The text of the value popup: a control's value in its parameter's own units, followed
    directly by the unit label ("4.000s", "20000Hz", "1.000 B"). Switches made as 0 to 1
    floats (label "BOOL") read "on" for any value above 0 and "off" otherwise, without the
    label; the two cut frequencies are whole hertz; everything else has three decimals.
*/
namespace ValueText
{
    /** The popup text for a control, given its component name (the parameter ID), the
        parameter's unit label and its value in its own units. */
    juce::String forControl (const juce::String& componentName, const juce::String& unitLabel, float value);
}
