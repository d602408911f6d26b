#include <gtest/gtest.h>

#include "support/EditorUnderTest.h"
#include "support/MessagePump.h"
#include "support/ProgramTestSupport.h"

#include <atomic>
#include <thread>
#include <vector>

// A host that restores its state on a thread of its own while the user opens and closes the
// editor: the restore never touches an editor, open, closing or gone; the message thread
// resizes whichever editor is open. Run under the thread sanitizer (scripts/test.sh does),
// this must report nothing.

namespace
{
    using TestSupport::EditorUnderTest;
    using ProgramTestSupport::stateWithEditorHeight;

    void restore (GlimmerdeepAudioProcessor& processor, const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    bool withinTheWindowLimits (const juce::Component& editor)
    {
        return editor.getWidth() >= GlimmerdeepAudioProcessorEditor::minimumWidth && editor.getWidth() <= 1024
            && editor.getHeight() >= GlimmerdeepAudioProcessorEditor::minimumHeight && editor.getHeight() <= 1200;
    }
}

TEST (EditorRestoreThreadSafety, StatesRestoredOnAHostThreadWhileTheEditorOpensAndCloses)
{
    EditorUnderTest editor;
    const std::vector<juce::MemoryBlock> states { stateWithEditorHeight (0), stateWithEditorHeight (600),
                                                  stateWithEditorHeight (375), stateWithEditorHeight (1200),
                                                  stateWithEditorHeight (900) };

    std::atomic<bool> userDone { false };
    std::atomic<int> restores { 0 };

    std::thread hostThread ([&]
    {
        for (size_t i = 0; ! userDone.load(); ++i)
        {
            restore (editor.processor, states[i % states.size()]);
            restores.fetch_add (1);
        }
    });

    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return restores.load() > 0; }, 60000)) << "the host never restored";

    // The user opens and closes the editor over and over; between the two the message thread
    // delivers whatever resizes the restores have handed to it, to the editor open then. Every
    // other editor is closed as a host's wrapper closes it, the others are simply deleted:
    // an editor then stays the processor's active editor until its destruction is nearly
    // over, long after its interface has gone.
    for (int i = 0; i < 60; ++i)
    {
        auto& view = editor.open();
        TestSupport::pumpMessagesFor (2);
        EXPECT_TRUE (withinTheWindowLimits (view)) << view.getWidth() << " x " << view.getHeight();

        if (i % 2 == 0)
            editor.close();
        else
            editor.editor.reset();

        TestSupport::pumpMessagesFor (1);
    }

    userDone = true;
    hostThread.join();
    ASSERT_TRUE (TestSupport::deliverMessagesPostedSoFar());

    // Once the host has finished, the last restore's height is the editor's.
    std::thread ([&] { restore (editor.processor, states.back()); }).join();
    auto& view = editor.open();
    EXPECT_EQ (view.getHeight(), 900);

    std::thread ([&] { restore (editor.processor, states[2]); }).join();
    EXPECT_EQ (view.getHeight(), 900) << "resized on the host's thread";
    ASSERT_TRUE (TestSupport::deliverMessagesPostedSoFar());
    EXPECT_EQ (view.getHeight(), 375);
}

TEST (EditorRestoreThreadSafety, AProcessorDestroyedBeforeItsHandedOverResizeRunsLeavesNothingToRun)
{
    auto editor = std::make_unique<EditorUnderTest>();
    editor->open();
    const auto state = stateWithEditorHeight (700);

    std::thread ([&] { restore (editor->processor, state); }).join();
    editor.reset();

    // The resize was pending when its processor and editor went; delivering the messages now
    // must not reach either.
    EXPECT_TRUE (TestSupport::deliverMessagesPostedSoFar());
}
