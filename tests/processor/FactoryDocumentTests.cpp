/*
 * Parses the factory preset XML text that is compiled in and checks it against fixed expectations.
 * The checks cover the raw bytes and line wrapping; each program's order, name, number and
 * category; which attributes each program carries; the allowed values of switches and steps; an
 * exact float round trip for every value; and the complete values of four programs. The
 * FactoryDocument fixture parses afresh for each test and exposes the root's children in document
 * order; a parse failure, or any count other than 64, ends the test in SetUp. A program's position
 * in the document differs from its tag number: the first element is program37, while its
 * currentProgram is 0.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include "processor/FactoryPresetsXml.h"
#include "processor/ParameterIds.h"
#include "support/FactoryProgramNames.h"

#include <map>
#include <set>

// The factory document as it is compiled in, checked against the rules every program keeps.

namespace
{
    /** The 64 programs in program order, with their categories: 19 halls, 19 spaces, 26 effects. */
    const auto& programNames = FactoryProgramNames::inProgramOrder;

    // Positions 0 to 18 give "0.0", 19 to 37 give "0.5", and 38 to 63 give "1.0"; position 38, for
    // example, falls through both tests to "1.0".
    const char* categoryTextFor (int position)
    {
        return position < 19 ? "0.0" : (position < 38 ? "0.5" : "1.0");
    }

    std::unique_ptr<juce::XmlElement> parseDocument()
    {
        return juce::XmlDocument (juce::String (FactoryPresetsXml)).getDocumentElement();
    }

    std::vector<juce::XmlElement*> programsOf (juce::XmlElement& root)
    {
        std::vector<juce::XmlElement*> programs;
        // Only direct children, in document order; the pointers are owned by root and must not
        // outlive it.
        for (auto* program : root.getChildIterator())
            programs.push_back (program);
        return programs;
    }

    // The set is keyed by programName, so a size of 64 requires every program to hold the
    // attribute and every name to be distinct.
    std::set<juce::String> namesWith (const std::vector<juce::XmlElement*>& programs, const char* attribute)
    {
        std::set<juce::String> names;
        for (auto* program : programs)
            if (program->hasAttribute (attribute))
                names.insert (program->getStringAttribute ("programName"));
        return names;
    }

    class FactoryDocument  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            root = parseDocument();
            // A fatal failure in SetUp makes googletest skip the test body, so the tests never
            // index an empty or short vector.
            ASSERT_NE (root, nullptr);
            programs = programsOf (*root);
            ASSERT_EQ (programs.size(), 64u);
        }

        std::unique_ptr<juce::XmlElement> root;
        std::vector<juce::XmlElement*> programs;
    };
}

TEST (FactoryDocumentText, PlainAsciiWithDeclarationBlankLineAndWrappedElements)
{
    const auto size = (size_t) FactoryPresetsXmlSize;
    // strlen matching the stated size shows no zero byte comes before the end and that the size
    // excludes the terminator.
    EXPECT_EQ (std::strlen (FactoryPresetsXml), size) << "one terminating zero, none inside";
    EXPECT_GT (size, 30000u);
    EXPECT_LT (size, 48000u);

    for (size_t i = 0; i < size; ++i)
    {
        const auto byte = (unsigned char) FactoryPresetsXml[i];
        // Only printable ASCII and line feeds are allowed, which rules out tabs, carriage returns
        // and any byte above 0x7e.
        ASSERT_TRUE ((byte >= 0x20 && byte < 0x7f) || byte == '\n') << "byte " << i << " is " << (int) byte;
    }

    const auto text = juce::String (FactoryPresetsXml);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<presets>\n  <program37 "));
    EXPECT_TRUE (text.endsWith ("\n</presets>\n"));

    // Each element begins on a line of its own, indented by two blanks; its attributes wrap
    // onto lines aligned under its first attribute.
    auto lines = juce::StringArray::fromLines (text);
    int elements = 0;
    juce::String continuationIndent;

    for (const auto& line : lines)
    {
        // Element lines begin with exactly two blanks; any line with three or more leading blanks
        // counts as a wrapped attribute line.
        if (line.startsWith ("  <program"))
        {
            ++elements;
            // The indent is recomputed for each element: "  <program37 currentProgram=" puts the
            // attribute at column 13, while a one-digit tag such as program5 gives column 12.
            const auto firstAttributeColumn = line.indexOf ("currentProgram=");
            continuationIndent = juce::String::repeatedString (" ", firstAttributeColumn);
        }
        else if (line.startsWith ("   "))
        {
            // Every wrapped line must start with exactly that many blanks followed by "par", so
            // one blank too many fails, and currentProgram, programName and any other non-par
            // attribute must stay on the element's first line.
            EXPECT_TRUE (line.startsWith (continuationIndent + "par")) << line;
        }
    }

    EXPECT_EQ (elements, 64);
}

TEST_F (FactoryDocument, NamesOrderCategoriesAndNumbers)
{
    std::set<juce::String> tags;

    for (int position = 0; position < 64; ++position)
    {
        auto* program = programs[(size_t) position];
        SCOPED_TRACE (programNames[position]);

        EXPECT_EQ (program->getStringAttribute ("programName"), programNames[position]);
        // currentProgram is the position in plain decimal, for example "28" for the twenty-ninth
        // element.
        EXPECT_EQ (program->getStringAttribute ("currentProgram"), juce::String (position));
        EXPECT_EQ (program->getStringAttribute ("parCategory"), categoryTextFor (position));
        tags.insert (program->getTagName());
    }

    EXPECT_EQ (programs[0]->getTagName(), "program37");
    // Sixty-four distinct tags, each of program0 to program63 appearing once, make the tags a
    // permutation of those 64 numbers.
    EXPECT_EQ (tags.size(), 64u);
    for (int number = 0; number < 64; ++number)
        EXPECT_EQ (tags.count ("program" + juce::String (number)), 1u) << number;
}

TEST_F (FactoryDocument, WhichProgramsHoldWhichAttributes)
{
    const char* const inEveryProgram[] = {
        "currentProgram", "programName", "parHighCut", "parDecay", "parEchoDelay", "parEchoFeedback",
        "parEchoBounce", "parEchoGain", "parLowCut", "parSpread", "parGlmDelay", "parLowDamp",
        "parHighDamp", "parDry", "parWet", "parCategory", "parBeats", "parCrossFeed"
    };

    for (const auto* attribute : inEveryProgram)
        EXPECT_EQ (namesWith (programs, attribute).size(), 64u) << attribute;

    // A lambda called at once builds every program name but one; exactly those programs, and no
    // others, must carry parLRCross and parPitch.
    const std::set<juce::String> allButSciFi = [] {
        std::set<juce::String> names (std::begin (programNames), std::end (programNames));
        names.erase ("Sci-fi Space");
        return names;
    }();
    EXPECT_EQ (namesWith (programs, "parLRCross"), allButSciFi);
    EXPECT_EQ (namesWith (programs, "parPitch"), allButSciFi);

    auto withoutMono = allButSciFi;
    // parMono is expected on the same programs as parLRCross, minus these five names.
    for (const auto* name : { "Office", "Shiny corridor", "Tiled Bathroom", "Glass Forest", "Near Wall Reflection" })
        withoutMono.erase (name);
    EXPECT_EQ (namesWith (programs, "parMono"), withoutMono);

    // Only the counts are fixed here, not which programs hold these attributes.
    EXPECT_EQ (namesWith (programs, "parEchoDelayBPM").size(), 38u);
    EXPECT_EQ (namesWith (programs, "parAnimate").size(), 24u);

    for (const auto* never : { "parDryToggle", "uiHeight", "animateDisplay" })
        EXPECT_TRUE (namesWith (programs, never).empty()) << never;

    // Nothing but the parameters, the program's number and name, and the legacy cross-feed.
    std::set<juce::String> known (std::begin (ParameterIds::all), std::end (ParameterIds::all));
    // Any attribute name outside this set fails, naming the program that holds it.
    known.insert ({ "currentProgram", "programName", "parCrossFeed" });

    for (auto* program : programs)
        for (int i = 0; i < program->getNumAttributes(); ++i)
            EXPECT_EQ (known.count (program->getAttributeName (i)), 1u)
                << program->getAttributeName (i) << " in " << program->getStringAttribute ("programName");
}

TEST_F (FactoryDocument, SwitchesAndStepsTakeOnlyTheirValues)
{
    // Values are compared as text, so "1" or "1.00" fails where "1.0" is allowed; parAnimate may
    // only be absent or "1.0".
    const std::map<juce::String, std::set<juce::String>> valueSets {
        { "parCategory",     { "0.0", "0.5", "1.0" } },
        { "parBeats",        { "0.0", "1.0" } },
        { "parEchoBounce",   { "0.0", "0.5", "1.0" } },
        { "parLRCross",      { "0.0", "1.0" } },
        { "parMono",         { "0.0", "1.0" } },
        { "parCrossFeed",    { "0.0", "1.0" } },
        { "parAnimate",      { "1.0" } },
        { "parEchoDelayBPM", { "0.3333333432674408", "0.5", "0.5666666626930237" } },
    };

    std::set<juce::String> beatSynced, mono;

    for (auto* program : programs)
    {
        const auto name = program->getStringAttribute ("programName");

        for (const auto& [attribute, allowed] : valueSets)
        {
            // An absent attribute is skipped here; which programs must hold each attribute is
            // checked in the previous test.
            if (program->hasAttribute (attribute))
            {
                EXPECT_EQ (allowed.count (program->getStringAttribute (attribute)), 1u)
                    << attribute << "=\"" << program->getStringAttribute (attribute) << "\" in " << name;
            }
        }

        // getStringAttribute gives an empty string for a missing attribute, so an absent switch
        // counts as off.
        if (program->getStringAttribute ("parBeats") == "1.0")  beatSynced.insert (name);
        if (program->getStringAttribute ("parMono") == "1.0")   mono.insert (name);
    }

    EXPECT_EQ (beatSynced.size(), 3u);
    EXPECT_EQ (beatSynced.count ("Piano Classic"), 1u);
    EXPECT_EQ (mono, std::set<juce::String> { "Vocal Mono Drift" });
}

TEST_F (FactoryDocument, EveryValueIsAStoredFloatBetweenZeroAndOne)
{
    // Each value is a parameter's normalised float, written as JUCE writes a double, so that
    // reading it back gives exactly that float.
    for (auto* program : programs)
    {
        for (int i = 0; i < program->getNumAttributes(); ++i)
        {
            const auto name = program->getAttributeName (i);
            if (! name.startsWith ("par"))
                continue;

            const auto text = program->getAttributeValue (i);
            // The text is read as a double and narrowed to float, and setAttribute writes that
            // float back as a double; the text must match it exactly, so "0.5" passes, while text
            // carrying more precision than a float holds, or written in another form, fails.
            const auto value = (float) text.getDoubleValue();

            juce::XmlElement rewritten ("x");
            rewritten.setAttribute ("v", (double) value);

            EXPECT_EQ (rewritten.getStringAttribute ("v"), text) << name << " in " << program->getStringAttribute ("programName");
            EXPECT_GE (value, 0.0f);
            EXPECT_LE (value, 1.0f);
        }
    }
}

TEST_F (FactoryDocument, TheFourIssuedProgramsAreKeptExactly)
{
    // Each row gives one attribute's expected text in four program columns, and nullptr means the
    // attribute must be absent.
    struct Row { const char* attribute; const char* church; const char* piano; const char* vocal; const char* sciFi; };
    const Row rows[] = {
        { "parHighCut",      "1.0",                 "0.4595248699188232",  "0.5303831100463867",  "0.952260434627533" },
        { "parDecay",        "0.3985527455806732",  "0.6094902753829956",  "0.6798027753829956",  "0.0" },
        { "parEchoDelay",    "0.2257685214281082",  "0.5421748161315918",  "0.84375",             "0.5773310661315918" },
        { "parEchoDelayBPM", "0.5",                 "0.3333333432674408",  "0.5",                 nullptr },
        { "parEchoFeedback", "0.6679688096046448",  "0.5120945572853088",  "0.421875",            "0.4417820572853088" },
        { "parEchoBounce",   "1.0",                 "0.5",                 "0.5",                 "0.5" },
        { "parMono",         "0.0",                 "0.0",                 "1.0",                 nullptr },
        { "parLRCross",      "1.0",                 "1.0",                 "1.0",                 nullptr },
        { "parEchoGain",     "0.316405862569809",   "0.4218747913837433",  "0.6328122615814209",  "0.4218749105930328" },
        { "parLowCut",       "0.4243893921375275",  "0.2485777884721756",  "0.3892309367656708",  "0.0" },
        { "parSpread",       "0.61328125",          "0.81640625",          "0.39453125",          "1.0" },
        { "parPitch",        "0.5",                 "0.5",                 "0.5",                 nullptr },
        { "parGlmDelay",     "0.0",                 "0.07000000029802322", "0.0",                 "0.4566449224948883" },
        { "parLowDamp",      "0.2109375",           "0.89453125",          "0.6328125",           "0.5" },
        { "parHighDamp",     "0.6328125596046448",  "0.3515625298023224",  "0.5976563692092896",  "0.4999999701976776" },
        { "parDry",          "1.0",                 "1.0",                 "1.0",                 "0.3320313096046448" },
        { "parWet",          "0.4375000298023224",  "0.4726562798023224",  "0.5047439336776733",  "0.68359375" },
        { "parDryToggle",    nullptr,               nullptr,               nullptr,               nullptr },
        { "parBeats",        "0.0",                 "1.0",                 "0.0",                 "0.0" },
        { "parAnimate",      "1.0",                 "1.0",                 "1.0",                 nullptr },
        { "parCategory",     "0.0",                 "0.5",                 "0.5",                 "1.0" },
        { "parCrossFeed",    "1.0",                 "1.0",                 "0.0",                 "1.0" },
    };

    // A pointer to a Row member chooses which column of the table belongs to each program, by
    // position in program order and by expected tag.
    struct Issued { int position; const char* tag; const char* Row::* column; };
    const Issued issued[] = {
        { 0,  "program37", &Row::church },
        { 28, "program31", &Row::piano },
        { 36, "program40", &Row::vocal },
        { 56, "program54", &Row::sciFi },
    };

    for (const auto& program : issued)
    {
        auto* element = programs[(size_t) program.position];
        SCOPED_TRACE (programNames[program.position]);
        EXPECT_EQ (element->getTagName(), program.tag);

        for (const auto& row : rows)
        {
            // row.*program.column reads this program's column from the current row.
            const char* expected = row.*program.column;

            if (expected == nullptr)
                EXPECT_FALSE (element->hasAttribute (row.attribute)) << row.attribute;
            else
                EXPECT_EQ (element->getStringAttribute (row.attribute, "(missing)"), expected) << row.attribute;
        }
    }
}
