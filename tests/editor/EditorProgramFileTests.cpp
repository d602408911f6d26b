/*
 * Runs the editor's program-file code in two ways: saveChosenFile and loadChosenFile are called
 * directly with files in a temporary folder, and loadProgram and saveProgram open file dialogs
 * that the tests answer or cancel with injected clicks. The fixture gives each test a new folder
 * and deletes it after the on-screen editor's own teardown. The helpers find dialog windows on the
 * desktop, and then the browser and buttons inside them, by searching each component tree. A
 * Snapshot records the parameters, the current program, the processor's name and the name field,
 * so one equality check shows whether anything changed.
 */
#include <gtest/gtest.h>

#include "editor/EditorBase.h"
#include "support/OnScreenEditor.h"
#include "support/ProgramTestSupport.h"

// Program files from the editor: what the load and save dialogs do with the file the user
// chose, called here with a file directly, and the dialogs themselves (JUCE's own file
// browser, which Linux users get), driven with the mouse.

namespace
{
    namespace ID = ParameterIds;

    // Searches depth-first and leaves out the parent itself, so each child comes before its own
    // descendants in the result.
    template <typename ComponentType>
    juce::Array<ComponentType*> descendantsOfType (juce::Component& parent)
    {
        juce::Array<ComponentType*> found;

        for (auto* child : parent.getChildren())
        {
            if (auto* c = dynamic_cast<ComponentType*> (child))
                found.add (c);

            // The search also goes into a child that matched, because dialog controls sit inside
            // other components.
            found.addArray (descendantsOfType<ComponentType> (*child));
        }

        return found;
    }

    /** The file dialogs the desktop shows. */
    juce::Array<juce::FileChooserDialogBox*> openFileDialogs()
    {
        juce::Array<juce::FileChooserDialogBox*> dialogs;
        auto& desktop = juce::Desktop::getInstance();

        // Only top-level desktop windows are checked, so a dialog counts only while its box is
        // itself on the desktop.
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (i)))
                dialogs.add (dialog);

        return dialogs;
    }

    // Returns the first exact text match in depth-first order, or nullptr when no button has that
    // text.
    juce::TextButton* buttonLabelled (juce::Component& dialog, const juce::String& text)
    {
        for (auto* button : descendantsOfType<juce::TextButton> (dialog))
            if (button->getButtonText() == text)
                return button;

        return nullptr;
    }

    class OnScreenProgramFiles  : public TestSupport::OnScreenEditor
    {
    protected:
        void SetUp() override
        {
            TestSupport::OnScreenEditor::SetUp();
            // The temporary file name only reserves a unique path; createDirectory then makes it a
            // folder.
            folder = juce::File::createTempFile ("programs");
            folder.createDirectory();
        }

        void TearDown() override
        {
            TestSupport::OnScreenEditor::TearDown();
            folder.deleteRecursively();
        }

        juce::Label& programNameField()  { return *editor.control<juce::Label> ("programName"); }

        /** Every parameter somewhere of its own, away from any factory program. */
        void moveEverySetting (float offset)
        {
            // The values are normalised and wrap into [0, 1): with offset 0.11, parameter 1 gets
            // 0.147, parameter 24 gets 0.998 and parameter 25 wraps to 0.035.
            for (size_t i = 0; i < ParameterIds::all.size(); ++i)
                editor.parameter (ParameterIds::all[i]).setValueNotifyingHost (std::fmod (offset + 0.037f * (float) i, 1.0f));
        }

        /** The processor's settings, program and name, and the editor's name field. */
        struct Snapshot
        {
            std::map<juce::String, float> values;
            int currentProgram;
            juce::String programName, shownName;

            // Comparing shownName as well means equality also requires the editor's field to have
            // caught up with the processor.
            bool operator== (const Snapshot& o) const
            {
                return values == o.values && currentProgram == o.currentProgram
                    && programName == o.programName && shownName == o.shownName;
            }
        };

        Snapshot snapshot()
        {
            // The brace order follows the member order: values, currentProgram, programName,
            // shownName.
            return { ProgramTestSupport::parameterValues (editor.processor), editor.processor.currentProgram.load(),
                     editor.processor.programName.get(), programNameField().getText() };
        }

        /** Waits for the dialog that the editor has just opened. */
        juce::FileChooserDialogBox* waitForDialog()
        {
            juce::FileChooserDialogBox* dialog = nullptr;
            // Holds out for exactly one dialog that is showing, so a second dialog still on the
            // desktop counts as none; on timeout the last check has left dialog null.
            TestSupport::pumpMessagesUntil ([&]
            {
                const auto dialogs = openFileDialogs();
                dialog = dialogs.size() == 1 && dialogs.getFirst()->isShowing() ? dialogs.getFirst() : nullptr;
                return dialog != nullptr;
            });
            return dialog;
        }

        /** In an open dialog: goes to a folder, types a file name and clicks a button. */
        void answer (juce::FileChooserDialogBox& dialog, const juce::File& file, const juce::String& buttonText)
        {
            auto* browser = descendantsOfType<juce::FileBrowserComponent> (dialog).getFirst();
            ASSERT_NE (browser, nullptr);
            // Sets the folder and the file name in the browser, which stands in for the user
            // browsing and typing.
            browser->setRoot (file.getParentDirectory());
            browser->setFileName (file.getFileName());

            auto* button = buttonLabelled (dialog, buttonText);
            ASSERT_NE (button, nullptr) << buttonText;
            // The button can stay disabled until the browser has taken up the new name, so
            // clicking at once could do nothing.
            ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return button->isEnabled(); })) << buttonText << " stays disabled";
            TestSupport::InjectedMouse (dialog).click (*button);
        }

        juce::File folder;
    };
}

//==============================================================================
TEST_F (OnScreenProgramFiles, SavedAndLoadedRestoresEverySettingAndTheName)
{
    // Program 7 with every setting moved and a new name; this is the state the file must bring
    // back.
    editor.processor.setCurrentProgram (7);
    moveEverySetting (0.11f);
    programNameField().setText ("My Own Hall", juce::sendNotificationSync);
    const auto saved = snapshot();

    const auto file = folder.getChildFile ("my own hall.pgm");
    base().saveChosenFile (file);
    ASSERT_TRUE (file.existsAsFile());

    // The program element as the document's root, its program attributes first.
    const auto document = juce::XmlDocument::parse (file);
    ASSERT_NE (document, nullptr);
    // The file must start with an XML declaration, not just parse as XML.
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml"));
    EXPECT_EQ (document->getTagName(), "Glimmerdeep_4");
    // The attribute order is checked by index, so the first four attributes must be exactly these,
    // in this order.
    EXPECT_EQ (document->getAttributeName (0) + " " + document->getAttributeName (1) + " "
                 + document->getAttributeName (2) + " " + document->getAttributeName (3),
               "uiHeight animateDisplay currentProgram programName");

    // Everything moves on: another program, other settings, another name.
    editor.processor.setCurrentProgram (30);
    moveEverySetting (0.52f);
    programNameField().setText ("Something Else", juce::sendNotificationSync);
    // Waits until the processor's programChanged flag reads false, so the changes above have
    // settled before the comparison and the load.
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([this] { return ! editor.processor.programChanged.load(); }));
    ASSERT_FALSE (snapshot() == saved);

    // Recorded so the load can be checked for any change to the editor's bounds.
    const auto sizeBefore = editor.editor->getBounds();
    base().loadChosenFile (file);

    // Every parameter exactly as it was, and the name, in the field within the editor's
    // next tick; the factory program the file names takes that name too.
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), saved.values);
    EXPECT_EQ (editor.processor.currentProgram.load(), 7);
    EXPECT_EQ (editor.processor.getProgramName (7), "My Own Hall");
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([this] { return programNameField().getText() == "My Own Hall"; }));
    EXPECT_TRUE (snapshot() == saved);

    // A program file does not resize the open editor.
    EXPECT_EQ (editor.editor->getBounds(), sizeBefore);
}

TEST_F (OnScreenProgramFiles, SavedUnderExactlyTheChosenName)
{
    // With no extension in the chosen name, none may be added.
    base().saveChosenFile (folder.getChildFile ("no extension"));
    EXPECT_TRUE (folder.getChildFile ("no extension").existsAsFile());
    EXPECT_FALSE (folder.getChildFile ("no extension.pgm").exists());
}

TEST_F (OnScreenProgramFiles, FilesThatHoldNoProgramChangeNothing)
{
    struct Case { const char* name; const char* content; };
    // A case whose content is nullptr writes no file, so the load meets a file that does not
    // exist.
    const Case cases[] = {
        { "plain text.pgm",       "Church Ambience, decay 4 seconds" },
        { "empty.pgm",            "" },
        { "no attributes.pgm",    "<?xml version=\"1.0\"?>\n<Glimmerdeep_4/>" },
        { "missing.pgm",          nullptr },
    };

    moveEverySetting (0.3f);
    programNameField().setText ("Kept", juce::sendNotificationSync);
    const auto before = snapshot();

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.name);
        if (c.content != nullptr)
        {
            ASSERT_TRUE (file.replaceWithText (c.content));
        }

        base().loadChosenFile (file);
        // Gives any deferred update time to show up in the snapshot or the flag before they are
        // checked.
        TestSupport::pumpMessagesFor (150);

        EXPECT_TRUE (snapshot() == before) << c.name;
        EXPECT_FALSE (editor.processor.programChanged.load()) << c.name;
    }

    // The load dialog cancelled: no file at all.
    base().loadChosenFile (juce::File());
    EXPECT_TRUE (snapshot() == before);
}

//==============================================================================
TEST_F (OnScreenProgramFiles, LoadDialogOpenedTwiceLeavesOnlyTheSecondToAnswer)
{
    moveEverySetting (0.2f);
    const auto file = folder.getChildFile ("to load.pgm");
    base().saveChosenFile (file);
    const auto saved = ProgramTestSupport::parameterValues (editor.processor);
    moveEverySetting (0.7f);

    base().loadProgram();
    // A SafePointer becomes null once its component is deleted, which is how the first dialog's
    // removal is seen.
    juce::Component::SafePointer<juce::FileChooserDialogBox> first (waitForDialog());
    ASSERT_NE (first.getComponent(), nullptr) << "the load dialog did not open";
    EXPECT_EQ (first->getName(), "Please select the file you want to LOAD...");

    // It opens in the home folder and offers program files.
    auto* browser = descendantsOfType<juce::FileBrowserComponent> (*first).getFirst();
    ASSERT_NE (browser, nullptr);
    EXPECT_EQ (browser->getRoot(), juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    // The dialog's filter accepts the saved .pgm file and rejects a .txt file.
    EXPECT_TRUE (browser->isFileSuitable (file));
    EXPECT_FALSE (browser->isFileSuitable (folder.getChildFile ("notes.txt")));

    // Opening the load dialog a second time must remove the first, and waitForDialog only succeeds
    // once a single dialog is left.
    base().loadProgram();
    auto* second = waitForDialog();
    ASSERT_NE (second, nullptr);
    EXPECT_EQ (first.getComponent(), nullptr) << "the first dialog is still there to be answered";

    // The recorder starts only now, so it counts just the announcements caused by answering the
    // dialog.
    ProgramTestSupport::AnnouncementRecorder announcements (editor.processor);
    answer (*second, file, "Open");

    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([] { return openFileDialogs().isEmpty(); })) << "the dialog stayed open";
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), saved);
    // One announcement per parameter shows the file was applied once; two live dialogs answering
    // would double the count.
    EXPECT_EQ (announcements.announced.size(), ParameterIds::all.size()) << "the program was applied more than once";
}

TEST_F (OnScreenProgramFiles, SaveDialogListsProgramFilesAndWritesTheChosenOne)
{
    // The content is not a program; the file only has to exist to be listed.
    ASSERT_TRUE (folder.getChildFile ("older.pgm").replaceWithText ("<x/>"));
    moveEverySetting (0.4f);
    const auto saved = ProgramTestSupport::parameterValues (editor.processor);

    base().saveProgram();
    auto* dialog = waitForDialog();
    ASSERT_NE (dialog, nullptr) << "the save dialog did not open";
    EXPECT_EQ (dialog->getName(), "Please choose the file to SAVE...");

    // The program files already there are listed, so the user sees what a name would replace.
    auto* browser = descendantsOfType<juce::FileBrowserComponent> (*dialog).getFirst();
    ASSERT_NE (browser, nullptr);
    EXPECT_EQ (browser->getRoot(), juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    EXPECT_TRUE (browser->isSaveMode());
    EXPECT_TRUE (browser->isFileSuitable (folder.getChildFile ("older.pgm")));
    EXPECT_TRUE (browser->isDirectorySuitable (folder));

    const auto file = folder.getChildFile ("chosen.pgm");
    answer (*dialog, file, "Save");
    // The file may be written only after the click has been handled, so the test waits for it to
    // appear.
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return file.existsAsFile(); })) << "nothing was written";

    moveEverySetting (0.9f);
    // Loading the written file back shows that it held the settings, not merely that it was
    // created.
    base().loadChosenFile (file);
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), saved);
}

TEST_F (OnScreenProgramFiles, CancellingEitherDialogChangesNothing)
{
    const auto before = snapshot();

    // Runs the load dialog first and then the save dialog, each cancelled with a click and checked
    // against the same snapshot.
    for (const bool saving : { false, true })
    {
        if (saving)
            base().saveProgram();
        else
            base().loadProgram();

        auto* dialog = waitForDialog();
        ASSERT_NE (dialog, nullptr);

        auto* cancel = buttonLabelled (*dialog, "Cancel");
        ASSERT_NE (cancel, nullptr);
        TestSupport::InjectedMouse (*dialog).click (*cancel);

        EXPECT_TRUE (TestSupport::pumpMessagesUntil ([] { return openFileDialogs().isEmpty(); })) << "the dialog stayed open";
        // The extra 150 ms lets any late callback from the cancelled dialog run before the
        // snapshot is compared.
        TestSupport::pumpMessagesFor (150);
        EXPECT_TRUE (snapshot() == before) << (saving ? "save" : "load");
    }
}
