/*
 * Tests PresetBank's parsing, sorting and lookups by position, and the comparator it sorts with.
 * documentOf builds small XML documents with one child per sketch, each carrying currentProgram 99
 * so the bank's renumbering shows, and bankOf hands them to PresetBank::fromDocument as UTF-8. The
 * comparator orders by category in hundredths, then by name ignoring case. The bank fills in a
 * beats value where it is missing or empty, and answers positions it lacks with an empty name,
 * category -1 and a null element. The last test puts a one-program bank inside a processor.
 */
#include <gtest/gtest.h>

#include <limits>

#include "processor/FactoryPresetsXml.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/PresetBank.h"
#include "processor/PresetComparator.h"

namespace
{
    /** A small document of programs given as (name, category text or nullptr, beats text or nullptr). */
    struct ProgramSketch { const char* name; const char* category; const char* beats; };

    // Children are named program0, program1 and so on, in order. A nullptr category or beats
    // leaves the attribute out entirely, while an empty string sets it to empty text.
    juce::String documentOf (std::initializer_list<ProgramSketch> sketches)
    {
        juce::XmlElement root ("presets");
        int number = 0;

        for (const auto& sketch : sketches)
        {
            auto* program = root.createNewChildElement ("program" + juce::String (number++));
            program->setAttribute ("currentProgram", 99);
            program->setAttribute ("programName", sketch.name);
            if (sketch.category != nullptr)  program->setAttribute ("parCategory", sketch.category);
            if (sketch.beats != nullptr)     program->setAttribute ("parBeats", sketch.beats);
        }

        return root.toString();
    }

    std::unique_ptr<PresetBank> bankOf (const juce::String& document)
    {
        return PresetBank::fromDocument (document.toRawUTF8());
    }

    juce::StringArray namesIn (const PresetBank& bank)
    {
        juce::StringArray names;
        for (auto* program : bank.presets->getChildIterator())
            names.add (program->getStringAttribute ("programName"));
        return names;
    }

    // Builds two bare elements and returns compareElements' raw result. The table reduces it to
    // its sign; the last assertion reads the number itself.
    int comparison (const char* firstName, const char* firstCategory, const char* secondName, const char* secondCategory)
    {
        juce::XmlElement first ("a"), second ("b");
        first.setAttribute ("programName", firstName);
        second.setAttribute ("programName", secondName);
        if (firstCategory != nullptr)   first.setAttribute ("parCategory", firstCategory);
        if (secondCategory != nullptr)  second.setAttribute ("parCategory", secondCategory);
        return PresetComparator::compareElements (&first, &second);
    }

    // Reduces any int to -1, 0 or 1.
    int sign (int value)  { return (value > 0) - (value < 0); }
}

TEST (PresetComparator, CategoryFirstThenNameIgnoringCase)
{
    struct Case { const char* firstName; const char* firstCategory; const char* secondName; const char* secondCategory; int expected; };
    const Case cases[] = {
        { "Zebra",         "0.0",   "Aardvark",      "0.5",  -1 },   // category before name
        { "Aardvark",      "1.0",   "Zebra",         "0.5",   1 },
        { "Beta",          "0.004", "Alpha",         "0.0",   1 },   // less than a hundredth apart: the name decides
        { "Alpha",         "0.0",   "Beta",          "0.004", -1 },
        { "Beta",          "0.011", "Alpha",         "0.0",   1 },
        { "Alpha",         "0.011", "Beta",          "0.0",   1 },   // a hundredth apart: the category decides
        { "Alpha",         nullptr, "Beta",          "0.0",  -1 },   // no category counts as 0.0
        { "Beta",          nullptr, "Alpha",         "0.0",   1 },
        { "room",          "0.0",   "ROOM",          "0.0",   0 },   // case ignored
        { "Room",          "0.0",   "Room - Bright", "0.0",  -1 },   // a name that begins another comes first
        { "Room - Bright", "0.0",   "Room - damped", "0.0",  -1 },
        { "Room - damped", "0.0",   "Room - small",  "0.0",  -1 },
        { "Gated",         "1.0",   "Gated Kick",    "1.0",  -1 },
        { "Same",          "nan",   "Same",          "inf",   0 },   // nonsense categories compare safely
        { "Alpha",         "1e300", "Beta",          "0.0",   1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (sign (comparison (c.firstName, c.firstCategory, c.secondName, c.secondCategory)), c.expected)
            << c.firstName << " (" << (c.firstCategory ? c.firstCategory : "none") << ") against "
            << c.secondName << " (" << (c.secondCategory ? c.secondCategory : "none") << ")";

    // 0.5 against 0.0 gives 50: the difference of the categories in hundredths, not just its sign.
    EXPECT_EQ (comparison ("a", "0.5", "b", "0.0"), 50) << "the difference in hundredths";
}

// The compiled factory document must already be in sort order, with matching numbers and beats
// values, so the bank's result stays equivalent to a plain parse of its 64 programs.
TEST (PresetBank, SortingTheCompiledDocumentChangesNothing)
{
    const auto asWritten = juce::XmlDocument (juce::String (FactoryPresetsXml)).getDocumentElement();
    const auto bank = PresetBank::fromDocument (FactoryPresetsXml);

    ASSERT_NE (asWritten, nullptr);
    EXPECT_TRUE (bank->presets->isEquivalentTo (asWritten.get(), false));
    EXPECT_EQ (bank->presets->getNumChildElements(), 64);
}

// Negative positions, down to INT_MIN, fall back to the first program; positions from 64 upward
// give an empty name and category -1.
TEST (PresetBank, LookupsByPosition)
{
    const auto bank = PresetBank::fromDocument (FactoryPresetsXml);

    struct Case { int index; const char* name; double category; };
    const Case cases[] = {
        { 0,   "Church Ambience", 0.0 },
        { -1,  "Church Ambience", 0.0 },   // below 0: the first program
        { -5,  "Church Ambience", 0.0 },
        { std::numeric_limits<int>::min(), "Church Ambience", 0.0 },   // as a damaged state may name it
        { 19,  "Echo Harp",       0.5 },
        { 38,  "Bass Flypass",    1.0 },
        { 63,  "Tiny in a Box",   1.0 },
        { 64,  "",               -1.0 },   // past the last: none
        { 1000, "",              -1.0 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (bank->getProgramName (c.index), c.name) << c.index;
        EXPECT_EQ (bank->getPresetCategory (c.index), c.category) << c.index;
    }
}

TEST (PresetBank, SortsNumbersAndRepairsTheBeatsSwitch)
{
    // Spooky (1.0) and Choir (0.5) sort last. The three at 0.0 (Gamma's is missing and counts as
    // 0.0) sort by name ignoring case: Alpha, beta, Gamma.
    const auto bank = bankOf (documentOf ({
        { "Spooky",  "1.0", "1.0" },
        { "beta",    "0.0", "" },
        { "Alpha",   "0.0", nullptr },
        { "Gamma",   nullptr, "0.0" },
        { "Choir",   "0.5", "1.0" },
    }));

    EXPECT_EQ (namesIn (*bank), juce::StringArray ({ "Alpha", "beta", "Gamma", "Choir", "Spooky" }));

    struct Expected { const char* name; const char* beats; };
    // A missing or empty parBeats becomes 0.0, while an existing 1.0 is kept.
    const Expected expected[] = { { "Alpha", "0.0" }, { "beta", "0.0" }, { "Gamma", "0.0" }, { "Choir", "1.0" }, { "Spooky", "1.0" } };

    for (int i = 0; i < 5; ++i)
    {
        auto* program = bank->getProgram (i);
        // currentProgram is rewritten to each program's sorted position, replacing the 99 every
        // sketch carried.
        EXPECT_EQ (program->getStringAttribute ("currentProgram"), juce::String (i));
        EXPECT_EQ (program->getStringAttribute ("parBeats"), expected[i].beats) << expected[i].name;
    }

    EXPECT_EQ (bank->getPresetCategory (2), 0.0) << "a missing category reads as 0.0";
}

TEST (PresetBank, ShortOrBrokenDocumentsGiveAnEmptyAnswerForMissingPrograms)
{
    // Empty, non-XML, truncated and childless documents must still give a bank with a non-null
    // presets element. The two-program document shows the same answers past its own end.
    const juce::String documents[] = {
        "",
        "not xml at all",
        "<presets><program0 programName=\"unfinished",
        "<presets/>",
        documentOf ({ { "Only", "0.0", nullptr }, { "Two", "0.5", nullptr } }),
    };

    for (const auto& document : documents)
    {
        SCOPED_TRACE (document.toStdString());
        const auto bank = bankOf (document);
        ASSERT_NE (bank->presets, nullptr);

        // 2 and 10 lie past even the two-program document; 63 and 64 are the last position of a
        // full bank and one past it.
        for (int index : { 2, 10, 63, 64 })
        {
            EXPECT_EQ (bank->getProgramName (index), "");
            EXPECT_EQ (bank->getPresetCategory (index), -1.0);
            EXPECT_EQ (bank->getProgram (index), nullptr);
        }
    }

    // The second program, which had no parBeats, is still given 0.0.
    const auto shortBank = bankOf (documents[4]);
    EXPECT_EQ (shortBank->getProgramName (1), "Two");
    EXPECT_EQ (shortBank->getProgram (1)->getStringAttribute ("parBeats"), "0.0");
}

// With a one-program bank, switching to or renaming position 10 must leave the current program at
// 0 and the saved state identical byte for byte.
TEST (PresetBank, ProcessorWithAShortBankChangesNothingForAMissingProgram)
{
    GlimmerdeepAudioProcessor processor;
    processor.factoryPresets = bankOf (documentOf ({ { "Only", "0.0", nullptr } }));

    juce::MemoryBlock before;
    processor.getStateInformation (before);

    processor.setCurrentProgram (10);
    processor.changeProgramName (10, "renamed");
    processor.programName = juce::String ("Church Ambience");

    juce::MemoryBlock after;
    processor.getStateInformation (after);

    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // The program count stays 64 whatever the bank holds, while names come from the bank: position
    // 0 is Only and position 10 is empty.
    EXPECT_EQ (processor.getNumPrograms(), 64);
    EXPECT_EQ (processor.getProgramName (10), "");
    EXPECT_EQ (processor.getProgramName (0), "Only");
    EXPECT_EQ (before, after);
}
