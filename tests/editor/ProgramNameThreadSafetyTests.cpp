#include <gtest/gtest.h>

#include "support/EditorUnderTest.h"
#include "support/FactoryProgramNames.h"
#include "support/MessagePump.h"
#include "support/ProgramTestSupport.h"

#include <atomic>
#include <set>
#include <thread>
#include <vector>

// The 64 programs' names are read and changed on two threads at once: the host restores
// states that rename programs and switches programs on a thread of its own, while the user
// looks through the menu and types names into the name field. Every name read must be one
// that was given; run under the thread sanitizer (scripts/test.sh does), nothing may race.

namespace
{
    using TestSupport::EditorUnderTest;

    /** A host state whose current program is `index`, renamed to `name`. */
    juce::MemoryBlock stateNaming (int index, const juce::String& name)
    {
        GlimmerdeepAudioProcessor saver;
        saver.setCurrentProgram (index);
        saver.changeProgramName (index, name);
        return ProgramTestSupport::stateOf (saver);
    }

    void restore (GlimmerdeepAudioProcessor& processor, const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    /** The programs the menu offers, in menu order. */
    juce::StringArray programsInMenu (const juce::PopupMenu& menu)
    {
        juce::StringArray programs;

        for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
            if (it.getItem().subMenu == nullptr && it.getItem().itemID >= 10)
                programs.add (it.getItem().text);

        return programs;
    }

    /** The first of the names that is not among the known ones; empty when all are. */
    juce::String firstUnknown (const juce::StringArray& names, const std::set<juce::String>& known)
    {
        for (const auto& name : names)
            if (known.count (name) == 0)
                return name.isEmpty() ? juce::String ("(empty)") : name;

        return {};
    }
}

TEST (ProgramNameThreadSafety, HostRestoresAndSwitchesWhileTheUserBrowsesTheMenuAndRenames)
{
    EditorUnderTest editor;
    editor.open();
    auto& processor = editor.processor;
    auto& nameField = *editor.control<juce::Label> ("programName");

    std::set<juce::String> knownNames (std::begin (FactoryProgramNames::inProgramOrder),
                                       std::end (FactoryProgramNames::inProgramOrder));

    // States that rename programs at both ends and in the middle of the bank, each program
    // under two names in turn.
    std::vector<juce::MemoryBlock> states;

    for (const auto* variant : { "A", "B" })
        for (int index : { 0, 5, 28, 63 })
        {
            const auto name = "Host " + juce::String (index) + " " + variant;
            knownNames.insert (name);
            states.push_back (stateNaming (index, name));
        }

    std::atomic<bool> userDone { false };
    std::atomic<int> hostRounds { 0 };

    std::thread hostThread ([&]
    {
        for (int i = 0; ! userDone.load(); ++i)
        {
            restore (processor, states[(size_t) i % states.size()]);
            processor.setCurrentProgram ((i * 7) % 64);
            hostRounds.fetch_add (1);
        }
    });

    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return hostRounds.load() > 0; }, 60000)) << "the host never restored";

    // The user reads every name, opens the menu and types a name, round after round, until the
    // host has gone through all its states many times meanwhile.
    const int hostRoundsBefore = hostRounds.load();
    const auto deadline = juce::Time::getMillisecondCounter() + 60000;
    juce::String unknownName, unknownInMenu;
    int round = 0;

    for (; round < 100 || hostRounds.load() < hostRoundsBefore + 8 * (int) states.size(); ++round)
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            break;

        juce::StringArray names;
        for (int i = 0; i < 64; ++i)
            names.add (processor.getProgramName (i));
        names.add (processor.programName.get());

        if (unknownName.isEmpty())
            unknownName = firstUnknown (names, knownNames);

        editor.base().buildMenu();
        const auto inMenu = programsInMenu (editor.base().getMenu());
        EXPECT_EQ (inMenu.size(), 64);

        if (unknownInMenu.isEmpty())
            unknownInMenu = firstUnknown (inMenu, knownNames);

        const auto typed = "Typed " + juce::String (round);
        knownNames.insert (typed);
        nameField.setText (typed, juce::sendNotificationSync);

        // The editor's own timers, among them the name field's refresh from a restored state.
        TestSupport::pumpMessagesFor (1);
    }

    userDone = true;
    hostThread.join();
    ASSERT_TRUE (TestSupport::deliverMessagesPostedSoFar());

    EXPECT_GE (hostRounds.load(), hostRoundsBefore + 8 * (int) states.size())
        << "the host went through its states only " << hostRounds.load() - hostRoundsBefore
        << " times in " << round << " rounds of the user's";
    EXPECT_EQ (unknownName, "") << "a name nobody gave";
    EXPECT_EQ (unknownInMenu, "") << "a name nobody gave, in the menu";

    // Once the threads are done, each rename holds where it should.
    restore (processor, states[2]);
    EXPECT_EQ (processor.getProgramName (28), "Host 28 A");
    EXPECT_EQ (processor.programName.get(), "Host 28 A");

    nameField.setText ("Last Typed", juce::sendNotificationSync);
    processor.setCurrentProgram (29);
    processor.setCurrentProgram (28);
    EXPECT_EQ (processor.programName.get(), "Last Typed");

    editor.base().buildMenu();
    EXPECT_EQ (programsInMenu (editor.base().getMenu())[28], "Last Typed");
}
