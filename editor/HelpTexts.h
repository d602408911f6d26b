#pragma once

#include <juce_core/juce_core.h>

/**
    The paragraphs the help panel shows, one per component name of the editor: every control
    of a parameter (named by its parameter ID), the display, the menu and program buttons, the
    program name and the two meters, which share one text. The echo level has none.
*/
namespace HelpTexts
{
    /** The help text for a component name, matched exactly (letter case counts); nullptr
        when the name has none. */
    const char* forComponent (const juce::String& componentName);
}
