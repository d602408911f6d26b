#pragma once

#include <juce_core/juce_core.h>

/**
    The order of the factory programs: by category, then by name.

    Categories closer together than a hundredth count as one, so the names decide between
    them; names compare without regard to case, and a name that begins another comes first
    ("Room" before "Room - Bright" before "Room - damped"). Given to
    juce::XmlElement::sortChildElements.
*/
struct PresetComparator
{
    /** Negative when `first` goes before `second`, positive when after, 0 when they tie. */
    static int compareElements (const juce::XmlElement* first, const juce::XmlElement* second);
};
