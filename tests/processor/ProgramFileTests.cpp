/*
 * Tests the processor's saveProgramFile and loadProgramFile, using parameterValues and stateOf
 * from ProgramTestSupport to compare processors. The ProgramFiles fixture gives each test a fresh
 * temporary folder. setPlainState puts every parameter at one end of its travel so the saved bytes
 * can be matched against plainProgramFile exactly. Other tests pass a program between two
 * processors, and feed the loader damaged, declared, non-UTF-8, UTF-16 and marked UTF-8 files. A
 * refused load must return false, leave stateOf unchanged and keep programChanged false.
 */
#include <gtest/gtest.h>

#include "support/ProgramTestSupport.h"

using namespace ProgramTestSupport;

namespace
{
    /** A folder of its own for each test, removed afterwards. */
    class ProgramFiles  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // createTempFile gives a fresh path in the temp directory, and createDirectory makes
            // the folder there; if that fails, the test stops in SetUp.
            folder = juce::File::createTempFile ("programs");
            ASSERT_TRUE (folder.createDirectory());
        }

        // Removes the folder together with whatever the test left in it.
        void TearDown() override  { folder.deleteRecursively(); }

        // Writes the text to a file of that name inside the test folder and returns the file.
        juce::File fileWith (const juce::String& name, const juce::String& text)
        {
            auto file = folder.getChildFile (name);
            file.replaceWithText (text);
            return file;
        }

        juce::File folder;
    };

    /** Every switch and amount at an end of its travel, so that each value is written "0.0"
        or "1.0" and the layout can be checked character by character. */
    void setPlainState (GlimmerdeepAudioProcessor& processor)
    {
        // Everything goes to 0 first, then four parameters go to 1. The file stores normalised
        // values, so parDecay is written 1.0, not 120.
        for (const auto* id : ParameterIds::all)
            processor.parameters.getParameter (id)->setValueNotifyingHost (0.0f);

        for (const auto* id : { "parDecay", "parSpread", "parDry", "parBeats" })
            processor.parameters.getParameter (id)->setValueNotifyingHost (1.0f);

        // These set the root attributes that come before the parameter attributes in the file.
        processor.uiHeight = 640;
        processor.currentProgram = 12;
        processor.programName = juce::String ("Test");
    }

    // CRLF line ends, a blank line after the declaration, and wrapped attributes aligned under the
    // first one, in parameter creation order. animateDisplay is written as 0, not 0.0.
    const char* const plainProgramFile =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<Glimmerdeep_4 uiHeight=\"640\" animateDisplay=\"0\" currentProgram=\"12\" programName=\"Test\"\r\n"
        "               parHighCut=\"0.0\" parDecay=\"1.0\" parEchoDelay=\"0.0\" parEchoDelayBPM=\"0.0\"\r\n"
        "               parEchoFeedback=\"0.0\" parEchoBounce=\"0.0\" parMono=\"0.0\" parLRCross=\"0.0\"\r\n"
        "               parEchoGain=\"0.0\" parLowCut=\"0.0\" parSpread=\"1.0\" parPitch=\"0.0\"\r\n"
        "               parGlmDelay=\"0.0\" parLowDamp=\"0.0\" parHighDamp=\"0.0\" parDry=\"1.0\"\r\n"
        "               parWet=\"0.0\" parDryToggle=\"0.0\" parBeats=\"1.0\" parAnimate=\"0.0\"\r\n"
        "               parCategory=\"0.0\"/>\r\n";
}

// After saving, the folder must hold only the target file.
TEST_F (ProgramFiles, WrittenInTheDocumentLayout)
{
    GlimmerdeepAudioProcessor processor;
    setPlainState (processor);

    const auto file = folder.getChildFile ("plain.pgm");
    ASSERT_TRUE (processor.saveProgramFile (file));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    EXPECT_EQ (bytes.toString(), plainProgramFile);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "no temporary file left behind";
}

TEST_F (ProgramFiles, SavedAndLoadedIntoAnotherProcessor)
{
    GlimmerdeepAudioProcessor original;
    original.setCurrentProgram (45);
    original.parameters.getParameter ("parPitch")->setValueNotifyingHost (0.61f);
    original.uiHeight = 999;
    // The name holds & and quotes, so the save must escape them and the load must bring them back
    // exactly.
    original.changeProgramName (45, "Full & \"quoted\"");

    const auto file = folder.getChildFile ("saved.pgm");
    ASSERT_TRUE (original.saveProgramFile (file));

    GlimmerdeepAudioProcessor loaded;
    // The flag is cleared first, so the later check shows that loadProgramFile set it.
    loaded.programChanged = false;
    ASSERT_TRUE (loaded.loadProgramFile (file));

    const auto expected = parameterValues (original);
    // Every loaded parameter must equal the original's value exactly, matched by id.
    for (const auto& [id, value] : parameterValues (loaded))
        EXPECT_EQ (value, expected.at (id)) << id;
    EXPECT_EQ (loaded.uiHeight, 999);
    // currentProgram 45 and the name are restored from the root's attributes, and
    // getProgramName(45) returns the loaded name.
    EXPECT_EQ (loaded.getCurrentProgram(), 45);
    EXPECT_EQ (loaded.programName.get(), "Full & \"quoted\"");
    EXPECT_EQ (loaded.getProgramName (45), "Full & \"quoted\"");
    EXPECT_TRUE (loaded.programChanged);
}

TEST_F (ProgramFiles, SavingAgainReplacesTheFile)
{
    GlimmerdeepAudioProcessor processor;
    // About 12000 characters of old text; a result under 2000 bytes shows the file was replaced,
    // not overwritten in place.
    const auto file = fileWith ("existing.pgm", juce::String::repeatedString ("old content ", 1000));

    ASSERT_TRUE (processor.saveProgramFile (file));
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml"));
    EXPECT_LT (file.getSize(), 2000);
}

TEST_F (ProgramFiles, UnreadableFilesChangeNothing)
{
    // Each must make loadProgramFile return false. They are plain text, an empty file, a
    // declaration alone, a nameless element, documents with a DOCTYPE (an internal entity or an
    // external reference), a missing file, and the folder itself.
    const juce::File files[] = {
        fileWith ("text.pgm", "just some words"),
        fileWith ("empty.pgm", ""),
        fileWith ("declaration.pgm", "<?xml version=\"1.0\"?>\n"),
        fileWith ("nameless.pgm", "<?xml version=\"1.0\"?>\n<>"),
        fileWith ("declared.pgm", "<!DOCTYPE p [<!ENTITY n \"Named\">]><p programName=\"&n;\" parSpread=\"0.25\"/>"),
        fileWith ("other-file.pgm", "<!doctype p SYSTEM \"/etc/hostname\"><p programName=\"&n;\"/>"),
        folder.getChildFile ("missing.pgm"),
        folder,
    };

    for (const auto& file : files)
    {
        GlimmerdeepAudioProcessor processor;
        // The flag is cleared both before and after stateOf, so the state comparison and the later
        // flag check start from the same value.
        processor.programChanged = false;
        const auto before = stateOf (processor);
        processor.programChanged = false;

        EXPECT_FALSE (processor.loadProgramFile (file)) << file.getFileName();
        EXPECT_EQ (stateOf (processor), before) << file.getFileName();
        processor.programChanged = false;
        // A second load of the same file, this time checking only that programChanged stays false.
        processor.loadProgramFile (file);
        EXPECT_FALSE (processor.programChanged) << file.getFileName();
    }
}

TEST_F (ProgramFiles, TextThatIsNotUtf8ChangesNothing)
{
    // A lone lead byte inside the name, everything else a good program file.
    const char bytes[] = "<?xml version=\"1.0\"?>\n<p programName=\"a\xef\" parSpread=\"0.25\"/>\n";
    // sizeof minus one leaves out the literal's closing null, so the file ends at the newline.
    auto file = folder.getChildFile ("broken.pgm");
    ASSERT_TRUE (file.replaceWithData (bytes, sizeof (bytes) - 1));

    GlimmerdeepAudioProcessor processor;
    const auto before = stateOf (processor);
    processor.programChanged = false;

    EXPECT_FALSE (processor.loadProgramFile (file));
    EXPECT_FALSE (processor.programChanged);
    EXPECT_EQ (stateOf (processor), before);
}

TEST_F (ProgramFiles, Utf16AndMarkedUtf8FilesAreRead)
{
    // The é is given as UTF-8 bytes in the source and decoded into the String.
    const juce::String text = juce::CharPointer_UTF8 ("<p programName=\"Caf\xc3\xa9\" parSpread=\"0.25\"/>");

    juce::MemoryOutputStream utf16;
    // 0xfeff goes first as the byte order mark. Each character is then written as one 16-bit unit,
    // which is enough here because all of them fit in one unit.
    utf16.writeShort ((short) 0xfeff);
    for (auto character : text)
        utf16.writeShort ((short) character);

    juce::MemoryOutputStream markedUtf8;
    // The UTF-8 byte order mark, followed by the same text.
    markedUtf8.write ("\xef\xbb\xbf", 3);
    markedUtf8 << text;

    for (auto* block : { &utf16, &markedUtf8 })
    {
        auto file = folder.getChildFile ("encoded.pgm");
        ASSERT_TRUE (file.replaceWithData (block->getData(), block->getDataSize()));

        GlimmerdeepAudioProcessor processor;
        ASSERT_TRUE (processor.loadProgramFile (file));
        EXPECT_EQ (processor.programName.get(), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9")));
        // parSpread is read as the normalised value 0.25 and compared exactly.
        EXPECT_EQ (processor.parameters.getParameter ("parSpread")->getValue(), 0.25f);
    }
}

// An element with a child but no attributes of its own is not taken as a program: the state is
// unchanged and programChanged stays false.
TEST_F (ProgramFiles, XmlWithoutAttributesChangesNothing)
{
    GlimmerdeepAudioProcessor processor;
    processor.programChanged = false;
    const auto before = stateOf (processor);
    processor.programChanged = false;

    processor.loadProgramFile (fileWith ("bare.pgm", "<?xml version=\"1.0\"?>\n<Glimmerdeep_4><child a=\"1\"/></Glimmerdeep_4>"));

    EXPECT_FALSE (processor.programChanged);
    EXPECT_EQ (stateOf (processor), before);
}

// The root's name is not checked, so <something> is read like the usual root element.
TEST_F (ProgramFiles, AnyOuterElementIsRead)
{
    GlimmerdeepAudioProcessor processor;
    ASSERT_TRUE (processor.loadProgramFile (fileWith ("other.pgm", "<something currentProgram=\"3\" programName=\"Other\" parSpread=\"0.25\"/>")));

    EXPECT_EQ (processor.getCurrentProgram(), 3);
    EXPECT_EQ (processor.getProgramName (3), "Other");
    EXPECT_EQ (processor.parameters.getParameter ("parSpread")->getValue(), 0.25f);
}

TEST_F (ProgramFiles, AFailedWriteReportsFailure)
{
    GlimmerdeepAudioProcessor processor;
    // The parent folder does not exist, so the write cannot happen and saveProgramFile returns
    // false.
    EXPECT_FALSE (processor.saveProgramFile (folder.getChildFile ("no such folder").getChildFile ("x.pgm")));
}
