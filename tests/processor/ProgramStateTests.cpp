/*
 * Checks how the processor writes its state for the host and reads it back, and the two readers
 * that turn stored attribute texts into numbers. A state block holds four magic bytes, then a
 * little-endian length at offset 4, then the UTF-8 text of one XML element from offset 8, then a
 * closing zero byte, so its size is the text's byte count plus 9. The tests save with stateOf and
 * restore through setStateInformation. They compare the parameters, uiHeight, currentProgram,
 * programName and the programChanged flag. A malformed block must leave the saved state byte for
 * byte as it was.
 */
#include <gtest/gtest.h>

#include "processor/ProgramAttributes.h"
#include "support/ProgramTestSupport.h"

using namespace ProgramTestSupport;

namespace
{
    /** The state text of a freshly made processor: program 0 in every parameter, the dry
        switch at its default. */
    const char* const initialStateText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Glimmerdeep_4 uiHeight=\"0\" animateDisplay=\"1\" "
        "currentProgram=\"0\" programName=\"Church Ambience\" parHighCut=\"1.0\" parDecay=\"0.3985527455806732\" "
        "parEchoDelay=\"0.2257685214281082\" parEchoDelayBPM=\"0.5\" parEchoFeedback=\"0.66796875\" "
        "parEchoBounce=\"1.0\" parMono=\"0.0\" parLRCross=\"1.0\" parEchoGain=\"0.316405862569809\" "
        "parLowCut=\"0.4243893921375275\" parSpread=\"0.61328125\" parPitch=\"0.5\" parGlmDelay=\"0.0\" "
        "parLowDamp=\"0.2109375\" parHighDamp=\"0.6328125596046448\" parDry=\"1.0\" parWet=\"0.4375000298023224\" "
        "parDryToggle=\"1.0\" parBeats=\"0.0\" parAnimate=\"1.0\" parCategory=\"0.0\"/>";

    juce::String textOf (const juce::MemoryBlock& block)
    {
        // Skips the 8 header bytes and drops the closing zero, so a 300-byte block yields its 291
        // bytes of text.
        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    }

    int lengthFieldOf (const juce::MemoryBlock& block)
    {
        // Reads the four bytes after the magic as a little-endian int, whatever the machine's own
        // byte order.
        return (int) juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + 4);
    }

    void applyState (GlimmerdeepAudioProcessor& processor, const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    /** Moves every parameter, the height and the program away from what a fresh processor has. */
    void changeEverything (GlimmerdeepAudioProcessor& processor)
    {
        // A fixed seed moves the parameters to the same values on every run, so a failure repeats.
        juce::Random random (1234);
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());

        processor.uiHeight = 733;
        processor.currentProgram = 7;
        // The name holds a two-byte UTF-8 letter and every character XML must escape, so a round
        // trip proves both the encoding and the escaping; its first letter 'C' is checked and
        // overwritten in the UTF-8 case below.
        processor.programName = juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 <\"live\"> & more"));
    }
}

//==============================================================================
TEST (HostState, FreshProcessorWritesProgramZeroOnOneLine)
{
    GlimmerdeepAudioProcessor processor;
    // Cleared so the last check shows that saving itself sets the flag again.
    processor.programChanged = false;

    const auto block = stateOf (processor);
    const auto text = textOf (block);

    // The whole text must match byte for byte, attribute order and float texts included.
    EXPECT_EQ (text, initialStateText);
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (std::memcmp (block.getData(), "VC2!", 4), 0);
    // The length field counts the text bytes only, not the header or the closing zero.
    EXPECT_EQ (lengthFieldOf (block), (int) text.getNumBytesAsUTF8());
    EXPECT_EQ (block.getSize(), text.getNumBytesAsUTF8() + 9);
    EXPECT_EQ (block[block.getSize() - 1], 0);
    EXPECT_TRUE (processor.programChanged) << "saving tells the editor to refresh its name";
}

TEST (HostState, WritingReplacesWhatTheBlockHeld)
{
    GlimmerdeepAudioProcessor processor;
    // The block already holds 100000 zero bytes and must end up equal to a fresh save, so the
    // state is written over it rather than after it.
    juce::MemoryBlock block (100000, true);
    processor.getStateInformation (block);

    EXPECT_EQ (block, stateOf (processor));
}

TEST (HostState, RoundTripRestoresEverythingExactly)
{
    GlimmerdeepAudioProcessor original;
    changeEverything (original);
    const auto block = stateOf (original);

    GlimmerdeepAudioProcessor restored;
    restored.programChanged = false;
    // Clearing the flag first lets the last checks show that restoring sets it.
    applyState (restored, block);

    const auto expected = parameterValues (original);
    const auto actual = parameterValues (restored);
    for (const auto* id : ParameterIds::all)
        EXPECT_EQ (actual.at (id), expected.at (id)) << id;

    EXPECT_EQ (restored.uiHeight, 733);
    EXPECT_EQ (restored.currentProgram, 7);
    EXPECT_EQ (restored.programName.get(), original.programName.get());
    // Restoring also writes the stored name into the bank slot of the stored current program, here
    // 7.
    EXPECT_EQ (restored.getProgramName (7), original.programName.get()) << "the state names factory program 7";
    EXPECT_TRUE (restored.programChanged);
    // Saving the restored processor must give the very same bytes, escapes and number texts
    // included.
    EXPECT_EQ (stateOf (restored), block);
}

TEST (HostState, DrySwitchAndAnimationAreRestoredFirst)
{
    GlimmerdeepAudioProcessor original;
    changeEverything (original);
    const auto block = stateOf (original);

    GlimmerdeepAudioProcessor restored;
    AnnouncementRecorder recorder (restored);
    applyState (restored, block);

    // The dry switch and the animation switch come first, then every id of ParameterIds::all in
    // its own order.
    ASSERT_EQ (recorder.announced.size(), 23u);
    EXPECT_EQ (recorder.announced[0], "parDryToggle");
    EXPECT_EQ (recorder.announced[1], "parAnimate");
    for (int i = 0; i < ParameterIds::count; ++i)
        EXPECT_EQ (recorder.announced[(size_t) i + 2], ParameterIds::all[(size_t) i]);
}

TEST (HostState, MalformedBlocksChangeNothing)
{
    GlimmerdeepAudioProcessor source;
    changeEverything (source);
    const auto good = stateOf (source);
    const auto goodText = textOf (good);

    std::vector<std::pair<std::string, juce::MemoryBlock>> blocks;
    blocks.push_back ({ "empty", {} });
    // Eight bytes is a full header with no text and no closing zero.
    blocks.push_back ({ "8 bytes", juce::MemoryBlock (good.getData(), 8) });

    for (size_t byte = 0; byte < 4; ++byte)
    {
        auto wrongMagic = good;
        // XOR with 0x20 flips one bit of one magic byte at a time and leaves the rest of the valid
        // block intact.
        wrongMagic[byte] = (char) (wrongMagic[byte] ^ 0x20);
        blocks.push_back ({ "magic byte " + std::to_string (byte) + " wrong", wrongMagic });
    }

    blocks.push_back ({ "length 0", stateBlockOf (goodText, 0) });
    blocks.push_back ({ "length -1", stateBlockOf (goodText, -1) });
    // The header is intact and its length names the whole text, but only half the block's bytes
    // follow.
    blocks.push_back ({ "length of the whole text, text cut short",
                        juce::MemoryBlock (good.getData(), good.getSize() / 2) });
    blocks.push_back ({ "element cut short", stateBlockOf ("<Glimmerdeep_4 uiHeight=\"1\" parDecay=") });
    blocks.push_back ({ "declaration only", stateBlockOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") });
    blocks.push_back ({ "no tag name", stateBlockOf ("<>") });
    blocks.push_back ({ "plain text", stateBlockOf ("hello") });
    // An entity declared in a document type must not reach the name; the whole block is expected
    // to change nothing.
    blocks.push_back ({ "a document type", stateBlockOf ("<!DOCTYPE x [<!ENTITY n \"a\">]><x programName=\"&n;\"/>") });

    // The first letter of the program name made a lone lead byte: the rest of the text is intact.
    auto notUtf8 = good;
    // The offset is 8 header bytes, plus the attribute's place in the text, plus 13 for the
    // characters of programName=". Everything before the name is ASCII, so the character index
    // equals the byte offset.
    const auto nameStart = 8 + goodText.indexOf ("programName=\"") + 13;
    ASSERT_EQ (notUtf8[(size_t) nameStart], 'C');
    notUtf8[(size_t) nameStart] = (char) 0xff;
    blocks.push_back ({ "text that is not UTF-8", notUtf8 });
    auto zeroFirst = good;
    // Byte 8 is the first byte of the text.
    zeroFirst[8] = 0;
    blocks.push_back ({ "text starting with a zero byte", zeroFirst });

    for (const auto& [what, block] : blocks)
    {
        GlimmerdeepAudioProcessor processor;
        processor.programChanged = false;
        const auto before = stateOf (processor);
        // Saving sets the flag, so it is cleared again after taking the snapshot.
        processor.programChanged = false;

        processor.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_EQ (stateOf (processor), before) << what;
        // The block is applied a second time with the flag cleared, since the save in the
        // comparison above sets it; a rejected block must not raise the flag by itself.
        processor.programChanged = false;
        processor.setStateInformation (block.getData(), (int) block.getSize());
        EXPECT_FALSE (processor.programChanged) << what;
    }
}

TEST (HostState, LengthBeyondTheDataIsCutToTheData)
{
    GlimmerdeepAudioProcessor source;
    changeEverything (source);
    auto block = stateOf (source);
    // The length field now claims 2^30 bytes, far more than the block holds; reading must stop at
    // the data and still restore everything.
    const int tooLong = 1 << 30;
    std::memcpy (static_cast<char*> (block.getData()) + 4, &tooLong, 4);

    GlimmerdeepAudioProcessor restored;
    applyState (restored, block);

    EXPECT_EQ (parameterValues (restored), parameterValues (source));
    EXPECT_EQ (restored.uiHeight, 733);
}

TEST (HostState, ElementWithOnlyAName)
{
    GlimmerdeepAudioProcessor processor;
    // Parameter 3, the height and the program are moved so the test can show which of them an
    // element with few attributes resets.
    processor.getParameters()[3]->setValueNotifyingHost (0.9f);
    processor.uiHeight = 800;
    processor.currentProgram = 12;
    processor.programChanged = false;
    const auto valuesBefore = parameterValues (processor);

    AnnouncementRecorder recorder (processor);
    applyState (processor, stateBlockOf ("<anything programName=\"Just a name\"/>"));

    // A missing uiHeight or currentProgram reads as 0, while parameters without an attribute keep
    // their values.
    EXPECT_EQ (processor.uiHeight, 0);
    EXPECT_EQ (processor.currentProgram, 0);
    EXPECT_EQ (processor.programName.get(), "Just a name");
    // The name lands on program 0 because currentProgram was just reset to 0.
    EXPECT_EQ (processor.getProgramName (0), "Just a name");
    EXPECT_EQ (parameterValues (processor), valuesBefore);
    EXPECT_EQ (recorder.announced.size(), 2u + 21u) << "every parameter is announced again";
    EXPECT_TRUE (processor.programChanged);
}

TEST (HostState, ElementWithoutAttributesChangesNothing)
{
    GlimmerdeepAudioProcessor processor;
    processor.uiHeight = 800;
    processor.programChanged = false;
    const auto before = stateOf (processor);
    processor.programChanged = false;

    applyState (processor, stateBlockOf ("<Glimmerdeep_4/>"));
    // Applying the element directly, without the block reader, must also change nothing.
    processor.applyProgramXml (juce::XmlElement ("Glimmerdeep_4"));

    EXPECT_FALSE (processor.programChanged);
    EXPECT_EQ (stateOf (processor), before);
}

TEST (HostState, NothingInsideTheElementIsRead)
{
    // A processing instruction followed by text inside the element once sent the XML reader
    // round in circles for ever; only the opening tag counts.
    GlimmerdeepAudioProcessor processor;
    applyState (processor, stateBlockOf ("<Glimmerdeep_4 programName=\"Outer\" parSpread=\"0.25\">><?\?>><inner programName=\"x\"/></Glimmerdeep_4>"));

    EXPECT_EQ (processor.programName.get(), "Outer");
    EXPECT_EQ (processor.parameters.getParameter ("parSpread")->getValue(), 0.25f);
}

TEST (HostState, AnimationFollowsTheParameterNotTheFlagAttribute)
{
    GlimmerdeepAudioProcessor processor;
    ASSERT_TRUE (processor.animateDisplay);

    // The animateDisplay attribute is ignored; only parAnimate, set to 0 in the next block, turns
    // the animation off.
    applyState (processor, stateBlockOf ("<Glimmerdeep_4 animateDisplay=\"0\" programName=\"x\"/>"));
    EXPECT_TRUE (processor.animateDisplay) << "the written flag is not read back";

    applyState (processor, stateBlockOf ("<Glimmerdeep_4 animateDisplay=\"1\" parAnimate=\"0.0\"/>"));
    EXPECT_FALSE (processor.animateDisplay);
    EXPECT_EQ (processor.parameters.getParameter ("parAnimate")->getValue(), 0.0f);
}

TEST (HostState, AttributeNamesMustMatchExactly)
{
    GlimmerdeepAudioProcessor processor;
    const auto spreadBefore = processor.parameters.getParameter ("parSpread")->getValue();

    // Only parDecay matches a parameter id exactly; the lower-case, upper-case and suffixed
    // spellings of parSpread are all ignored.
    applyState (processor, stateBlockOf ("<x parspread=\"0.1\" parSpread2=\"0.2\" PARSPREAD=\"0.3\" parDecay=\"0.25\"/>"));

    EXPECT_EQ (processor.parameters.getParameter ("parSpread")->getValue(), spreadBefore);
    // The expected value is what setting 0.25 directly leaves in the parameter, so any snapping
    // the parameter does is the same on both sides.
    EXPECT_EQ (processor.parameters.getParameter ("parDecay")->getValue(),
               valueAfterSetting (processor, "parDecay", 0.25f));
}

TEST (HostState, StoredTextsThatAreNoValuesKeepEveryParameterInItsRange)
{
    GlimmerdeepAudioProcessor processor;

    // Each text probes one reader rule. Integers lose a fraction and trailing junk. Non-numbers
    // and infinities become 0. Finite numbers outside 0 to 1 are clamped to the nearer end.
    applyState (processor, stateBlockOf ("<x uiHeight=\"512.9\" currentProgram=\" -3x\" parDecay=\"nan\" parSpread=\"inf\" "
                                         "parPitch=\"-inf\" parBeats=\"7\" parAnimate=\"-2\" parDryToggle=\"1e300\" "
                                         "parWet=\"abc\" parCategory=\"0.55\"/>"));

    EXPECT_EQ (processor.uiHeight, 512);
    EXPECT_EQ (processor.currentProgram, -3);

    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();
        EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << parameter->getName (50) << " holds " << value;
    }

    auto valueOf = [&] (const char* id) { return processor.parameters.getParameter (id)->getValue(); };
    EXPECT_EQ (valueOf ("parDecay"), 0.0f);
    EXPECT_EQ (valueOf ("parSpread"), 0.0f);
    EXPECT_EQ (valueOf ("parWet"), 0.0f);
    EXPECT_EQ (valueOf ("parBeats"), 1.0f);
    EXPECT_EQ (valueOf ("parAnimate"), 0.0f);
    EXPECT_EQ (valueOf ("parDryToggle"), 1.0f);
    // parCategory is checked through its raw value, which is in the parameter's own units rather
    // than 0 to 1.
    EXPECT_EQ (*processor.parameters.getRawParameterValue ("parCategory"), 6.0f);
}

//==============================================================================
TEST (StoredTexts, IntegersAreTheirLeadingDigits)
{
    struct Case { const char* text; int expected; };
    // Leading whitespace and one sign are allowed, but a space after the sign is not. Reading
    // stops at the first non-digit, so "1e3" is 1. Overflow wraps modulo 2^32: 4294967297 is 2^32
    // + 1 and reads as 1.
    const Case cases[] = {
        { "0", 0 }, { "512", 512 }, { "512.9", 512 }, { "  42", 42 }, { "\t\n7", 7 }, { "-7", -7 },
        { "+7", 7 }, { "12abc", 12 }, { "abc", 0 }, { "", 0 }, { "-", 0 }, { "- 5", 0 }, { "1e3", 1 },
        { "2147483647", 2147483647 }, { "-2147483648", std::numeric_limits<int>::min() },
        { "2147483648", std::numeric_limits<int>::min() },   // wraps like a 32-bit reader
        { "4294967297", 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ProgramAttributes::readInteger (c.text), c.expected) << "\"" << c.text << "\"";
}

TEST (StoredTexts, ValuesAreNumbersLimitedToTheNormalisedRange)
{
    struct Case { const char* text; float expected; };
    // Finite numbers are clamped into 0 to 1, so 1e300 gives 1 and -3 gives 0. NaN, infinities and
    // texts whose value overflows, such as 1e999, give 0 rather than an end of the range.
    const Case cases[] = {
        { "0.5", 0.5f }, { "0.2257685214281082", 0.2257685214281082f }, { "1.0", 1.0f }, { "0.0", 0.0f },
        { "1.5", 1.0f }, { "-3", 0.0f }, { "1e300", 1.0f }, { "1e-300", 0.0f }, { " 0.25abc", 0.25f },
        { "abc", 0.0f }, { "", 0.0f }, { "nan", 0.0f }, { "-NaN", 0.0f }, { "inf", 0.0f }, { "-inf", 0.0f },
        { "+0.75", 0.75f }, { ".5", 0.5f }, { "5e-1", 0.5f }, { "1e999", 0.0f }, { "1e-999", 0.0f },
        { "0.5e30811111111111111111111111111", 0.0f },   // an exponent far too long to be a number
    };

    for (const auto& c : cases)
        EXPECT_EQ (ProgramAttributes::readNormalisedValue (c.text), c.expected) << "\"" << c.text << "\"";
}

