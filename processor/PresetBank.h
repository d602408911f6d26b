#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <vector>

#include "processor/SharedProgramName.h"

/**
    The 64 factory programs, parsed from the document compiled into the plug-in.

    `presets` is the document's root element "presets"; its children are the programs in
    program order, sorted by category and name and numbered 0 to 63 when the bank is made.
    After that only the programs' names change (when a program is renamed, or when a state or
    program file names it); nothing is ever written back to a file.

    A program's name is read and changed from any thread: by the host's program list and
    program switches, by the editor's menu and name field, and by every state or program file
    applied. So each program's current name lives in a name slot of its own, which makes the
    exchange and the copy safe, and the elements themselves are never written after the bank
    is made: their "programName" stays the document's, and everything else reads them freely.

    Programs are found by position, walking the children from the first: an index of 0 or
    below gives the first program and an index past the last gives none.
*/
struct PresetBank
{
    /** An empty bank: a root element without programs. */
    PresetBank();

    /** Parses a factory document, sorts its programs, numbers them and gives every program a
        "parBeats" value. A document that does not parse leaves the bank empty; one that holds
        fewer programs than `numPresets` keeps the programs it has. */
    static std::unique_ptr<PresetBank> fromDocument (const char* documentText);

    /** The program element at a position, or nullptr past the last one. */
    juce::XmlElement* getProgram (int index) const;

    /** The current name of a program; empty when there is no such program. Any thread. */
    juce::String getProgramName (int index) const;

    /** Gives a program a new name (an index below 0 names the first program); a program that
        does not exist is not renamed. Any thread. */
    void setProgramName (int index, const juce::String& newName);

    /** The category value of a program (0.0 Halls, 0.5 Spaces, 1.0 Effects); −1.0 when there
        is no such program. */
    double getPresetCategory (int index) const;

    //==============================================================================
    /** The root element "presets", whose children are the programs. */
    std::unique_ptr<juce::XmlElement> presets;
    /** How many programs the plug-in offers. */
    const int numPresets = 64;

private:
    /** One name slot per program element, in program order. */
    std::vector<SharedProgramName> names;

    /** Where the name of the program at `index` is kept, at the same positions as getProgram. */
    std::optional<size_t> namePosition (int index) const noexcept;

    void takeNamesFromPrograms();
    void sortPrograms();
    void numberPrograms();
    void giveEveryProgramABeatsSwitch();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBank)
};
