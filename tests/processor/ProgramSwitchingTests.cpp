/*
 * Checks the bank of 64 factory programs as the host and the editor see it: the names it offers,
 * what switching the current program applies, and how renames are kept. Switching copies into the
 * parameters only the attributes a program holds. The expected values are therefore built by
 * valuesOfProgram from the factory XML, on top of the values held before the switch. The
 * programChanged flag is cleared before a step so the test can see whether that step raised it.
 */
#include <gtest/gtest.h>

#include "support/ProgramTestSupport.h"

using namespace ProgramTestSupport;

namespace
{
    /** Every parameter value a factory program sets, as the parameters hold it; parameters the
        program leaves out keep `otherwise`. */
    std::map<juce::String, float> valuesOfProgram (GlimmerdeepAudioProcessor& processor, int index,
                                                   std::map<juce::String, float> otherwise)
    {
        // Expected values go through valueAfterSetting, so they match what a parameter stores
        // after the program's attribute is set; `otherwise` is taken by value, so the caller's map
        // stays as it was.
        auto* program = processor.factoryPresets->getProgram (index);

        for (const auto* id : ParameterIds::all)
            if (program->hasAttribute (id))
                otherwise[id] = valueAfterSetting (processor, id, (float) program->getDoubleAttribute (id));

        return otherwise;
    }

    void moveParameter (GlimmerdeepAudioProcessor& processor, const char* id, float value)
    {
        processor.parameters.getParameter (id)->setValueNotifyingHost (value);
    }

    float valueOf (GlimmerdeepAudioProcessor& processor, const char* id)
    {
        return processor.parameters.getParameter (id)->getValue();
    }
}

TEST (ProgramSwitching, StartsWithProgramZeroEverywhere)
{
    GlimmerdeepAudioProcessor processor;

    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.programName.get(), "Church Ambience");
    EXPECT_EQ (processor.uiHeight, 0);
    EXPECT_TRUE (processor.programChanged);
    EXPECT_TRUE (processor.animateDisplay);

    auto defaults = parameterValues (processor);
    // No factory program holds the dry switch, so a fresh processor's switch is expected at its
    // default rather than at a value from program 0.
    defaults["parDryToggle"] = processor.parameters.getParameter ("parDryToggle")->getDefaultValue();
    EXPECT_EQ (parameterValues (processor), valuesOfProgram (processor, 0, defaults));
    EXPECT_EQ (valueOf (processor, "parDryToggle"), 1.0f);
}

TEST (ProgramSwitching, SixtyFourSortedNamesForTheHost)
{
    GlimmerdeepAudioProcessor processor;

    EXPECT_EQ (processor.getNumPrograms(), 64);
    EXPECT_EQ (processor.getProgramName (0), "Church Ambience");
    // A negative index names program 0, while an index one past the last gives an empty name.
    EXPECT_EQ (processor.getProgramName (-1), "Church Ambience");
    EXPECT_EQ (processor.getProgramName (28), "Piano Classic");
    EXPECT_EQ (processor.getProgramName (63), "Tiny in a Box");
    EXPECT_EQ (processor.getProgramName (64), "");

    for (int i = 0; i < 64; ++i)
        EXPECT_FALSE (processor.getProgramName (i).isEmpty()) << "hosts reject unnamed programs: " << i;
}

TEST (ProgramSwitching, SwitchingAppliesTheProgram)
{
    GlimmerdeepAudioProcessor processor;
    // The dry switch is moved off first to show that switching programs leaves it alone.
    moveParameter (processor, "parDryToggle", 0.0f);
    const auto before = parameterValues (processor);
    processor.programChanged = false;

    processor.setCurrentProgram (28);

    EXPECT_EQ (processor.getCurrentProgram(), 28);
    EXPECT_EQ (processor.programName.get(), "Piano Classic");
    EXPECT_EQ (parameterValues (processor), valuesOfProgram (processor, 28, before));
    EXPECT_EQ (valueOf (processor, "parDryToggle"), 0.0f) << "no program holds the dry switch";
    EXPECT_TRUE (processor.programChanged);

    // "Sci-fi Space" leaves out the pitch, the cross-over, the mono switch and the echo in
    // beats: they keep what "Piano Classic" set.
    const auto pianoValues = parameterValues (processor);
    processor.setCurrentProgram (56);
    // parAnimate is among the kept values too, so program 56 must lack that attribute as well.
    for (const auto* kept : { "parPitch", "parLRCross", "parMono", "parEchoDelayBPM", "parAnimate" })
        EXPECT_EQ (valueOf (processor, kept), pianoValues.at (kept)) << kept;
}

TEST (ProgramSwitching, TheCurrentIndexDoesNothingAndMissingProgramsChangeNothing)
{
    GlimmerdeepAudioProcessor processor;
    processor.setCurrentProgram (5);
    moveParameter (processor, "parSpread", 0.123f);
    processor.programChanged = false;

    // Selecting the program that is already current applies nothing, so later edits survive and
    // the flag stays down.
    processor.setCurrentProgram (5);
    EXPECT_EQ (valueOf (processor, "parSpread"), 0.123f) << "changes since the switch are kept";
    EXPECT_FALSE (processor.programChanged);

    const auto before = parameterValues (processor);
    // Indices past the last program are ignored outright: the current index, the values and the
    // flag all stay as they were.
    for (int missing : { 64, 65, 1000 })
    {
        processor.setCurrentProgram (missing);
        EXPECT_EQ (processor.getCurrentProgram(), 5) << missing;
        EXPECT_EQ (parameterValues (processor), before) << missing;
        EXPECT_FALSE (processor.programChanged) << missing;
    }
}

TEST (ProgramSwitching, NegativeIndexAppliesProgramZeroAgain)
{
    GlimmerdeepAudioProcessor processor;
    const auto programZero = parameterValues (processor);
    moveParameter (processor, "parDecay", 0.9f);

    // -1 is taken as program 0 and applied even though 0 was already current, which undoes the
    // moved decay.
    processor.setCurrentProgram (-1);

    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (parameterValues (processor), programZero);
}

TEST (ProgramSwitching, ChoosingTheCurrentProgramFromTheMenuAppliesItAgain)
{
    // The editor's menu first sets the current program to −1, then selects the chosen one.
    GlimmerdeepAudioProcessor processor;
    processor.setCurrentProgram (12);
    const auto stored = parameterValues (processor);
    moveParameter (processor, "parWet", 0.1f);

    // Forcing the index to -1, as the menu does, makes 12 differ from the current one, so the
    // program is applied again and the wet change is lost.
    processor.currentProgram = -1;
    processor.setCurrentProgram (12);

    EXPECT_EQ (processor.getCurrentProgram(), 12);
    EXPECT_EQ (parameterValues (processor), stored);
}

TEST (ProgramNaming, RenamesTheCurrentNameAndTheProgramAtTheIndex)
{
    GlimmerdeepAudioProcessor processor;
    processor.programChanged = false;

    // Renaming changes the live name and bank slot 5 even though program 0 is current.
    processor.changeProgramName (5, "My Guitar");
    EXPECT_EQ (processor.programName.get(), "My Guitar");
    EXPECT_EQ (processor.getProgramName (5), "My Guitar");
    EXPECT_FALSE (processor.programChanged) << "a rename needs no refresh";

    processor.setCurrentProgram (9);
    processor.setCurrentProgram (5);
    EXPECT_EQ (processor.programName.get(), "My Guitar") << "the bank keeps the new name";

    // A negative index renames program 0.
    processor.changeProgramName (-2, "First");
    EXPECT_EQ (processor.getProgramName (0), "First");

    // An index past the bank still renames the live name but stores the name in no slot.
    processor.changeProgramName (70, "Nowhere");
    EXPECT_EQ (processor.programName.get(), "Nowhere");
    for (int i = 0; i < 64; ++i)
        EXPECT_NE (processor.getProgramName (i), "Nowhere") << i;
    EXPECT_EQ (processor.getProgramName (70), "");
}
