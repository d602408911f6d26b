/*
 * Looks up the help text for a component name in a fixed table of name and text pairs, scanned
 * from the first entry to the last. A name matches only when it equals an entry's name exactly,
 * compared as a case-sensitive juce::String against a C string, and a name found nowhere yields
 * nullptr.
 */
#include "editor/HelpTexts.h"

namespace
{
    // Both pointers refer to string literals with static storage, so a returned text stays valid
    // for the whole run and is never freed by callers.
    struct HelpEntry
    {
        // Compared against the name given to forComponent, so this text must equal that name
        // character for character.
        const char* componentName;
        const char* text;
    };

    // Shared by the leftMeter and rightMeter entries, so both meters return the very same pointer.
    constexpr const char* meterHelp =
        "Output level meters.\n This show you the continuous output level. You don't want this to clip, if it clips the whole meter will turn red.";

    /** Searched in this order; the first matching name wins. */
    constexpr HelpEntry helpEntries[] = {
        { "parHighCut",
          "High Cut.\n This is a low pass filter which cuts high frequencies across the whole reverb effect.\nIt's useful for changing the overall tone of the reverb.\nIt has a shallow cut off slope with settings of 0 to 23000Hz." },
        { "parHighDamp",
          "High Damp.\n This simulates the dampening effects of a room over time.\nThe higher the value the quicker the sound dampens down." },
        { "MainPanel",
          "Main Panel.\nThat's THIS screen. It gives rough visual clues to what the reverb is doing at any one time.\nTime goes left to right, X. Frequency is the vertical axis, Y. All dark areas demonstrate the frequencies missing from the output.\nNote, the infinite star pattern plays no role in the output." },
        { "parDecay",
          "Decay.\nThis determines the length of the decay, in seconds." },
        { "parEchoDelay",
          "Echo Delay.\n The time between each echo, in milli-seconds." },
        { "parEchoDelayBPM",
          "Echo Delay BPM.\n The time between each echo denoted in multiples of the current DAW whole note beats." },
        { "parEchoFeedback",
          "Echo Feedback.\n What percentage of the sound is fed back into the echo unit. From 0 - 99.9%" },
        { "parLowCut",
          "Low Cut.\n This is a high pass filter which cuts the lower frequencies from the reverb effect. Use this to lighten the reverb and remove any muddy bass sound.\nIt has a shallow cut off slope with settings of 0 to 23000Hz." },
        { "parLowDamp",
          "Low Damp.\n This removes any low frequencies over time. It can give a bright airy effect with long reverbs." },
        { "parSpread",
          "Spread.\n This control sets the early reflection time spread, i.e. - How far each early refection is spread out over time. Small values produce a tight feel to the Glimmerdeep, large values loosen the sound up a little." },
        { "parPitch",
          "Pitch.\n This gives the reverb part a pitching effect, either up or down. A fun effect for additional control." },
        { "parGlmDelay",
          "Delay.\n Set the amount of delay between the sound entering the reverb, and the actual effect. Time In milliseconds." },
        { "menuButton",
          "Menu button.\n This brings up a menu list. You can load and save a program here and change the main display type.\nYou can also select a preset from this menu.\nAlso contains this help text toggle." },
        { "parEchoBounce",
          "Echo bounce.\n Enabling this means each echo is bounced in stereo position, from left to right to left etc on each delay, carrying on with each feedback return." },
        { "parDry",
          "Dry.\n Sets the amount of the original audio gets mixed with the reverb sound. This is disabled with the 'Dry Toggle' off." },
        { "parWet",
          "Wet.\n This is the amount of effect that gets mixed in the output (also see dry)." },
        { "parLRCross",
          "Left and Right Cross over switch.\n This introduces a 'leak' between the channels.\nIt's usually kept on but keeping the L&R channels separate is sometimes useful." },
        { "parMono",
          "Mono Toggle.\n This Toggle mono return. When on it guarantees the reverb output will be in mono, useful for some vocal arrangements on stereo tracks." },
        { "parDryToggle",
          "Dry on/off toggle.\n This switch disables the dry output. It's useful if you use the plug-in as a side chain.\nNote, this setting is saved with your project, but is not changed when you select another preset." },
        { "parCategory",
          "Category menu.\nThis gives the current preset category. It can be changed for the project save." },
        { "programName",
          "Preset name.\n This is the current preset name, it can be changed by clicking on it, this name will be saved with the project or the preset save menu option." },
        { "parBeats",
          "Beats.\nThis toggle the echo delay type between milliseconds and bpm beats" },
        { "leftMeter",  meterHelp },
        { "rightMeter", meterHelp },
        { "presetUp",
          "Preset up one.\n This selects the next preset up." },
        { "presetDown",
          "Preset down one.\n This selects the next preset down." },
    };
}

// A linear scan through all 26 entries in the worst case, which happens for any name the table
// does not contain.
const char* HelpTexts::forComponent (const juce::String& componentName)
{
    // Equality compares whole strings, so parEchoDelay never matches parEchoDelayBPM. With no name
    // listed twice, order only changes how many comparisons a lookup takes; a duplicate name added
    // later would never be reached.
    for (const auto& entry : helpEntries)
        if (componentName == entry.componentName)
            return entry.text;

    // Reached for an empty name too, since no entry's name is empty; callers must check for
    // nullptr before using the result.
    return nullptr;
}
