#include <gtest/gtest.h>

#include "editor/EditorBase.h"
#include "editor/EditorTextButton.h"
#include "support/OnScreenEditor.h"
#include "support/ProgramTestSupport.h"

// The editor menu and the program buttons, used with the mouse in a window of the test
// display: the menu that opens against the menu button, what it offers and what choosing
// does, and stepping through the factory programs.

namespace
{
    namespace ID = ParameterIds;

    /** One line of a menu as it was built: enough to compare whole menus at a glance. */
    juce::String describe (const juce::PopupMenu::Item& item)
    {
        if (item.isSeparator)
            return "---";

        auto text = juce::String (item.itemID) + " " + item.text;

        if (item.subMenu != nullptr)
            text << " [" << item.subMenu->getNumItems() << "]";
        if (! item.isEnabled)
            text << " (disabled)";
        if (item.isTicked)
            text << " (ticked)";

        return text;
    }

    juce::StringArray describe (const juce::PopupMenu& menu)
    {
        juce::StringArray lines;

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            lines.add (describe (it.getItem()));

        return lines;
    }

    /** The menus the desktop shows: every window on it besides the ones given. */
    juce::Array<juce::Component*> openMenuWindows (std::initializer_list<juce::Component*> otherWindows)
    {
        juce::Array<juce::Component*> menus;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c->isVisible() && std::find (otherWindows.begin(), otherWindows.end(), c) == otherWindows.end())
                menus.add (c);

        return menus;
    }

    /** What a factory program sets, in a processor that otherwise holds the editor's
        settings: the programs leave the display's animation as it is. */
    std::map<juce::String, float> settingsOfProgram (int index, GlimmerdeepAudioProcessor& like)
    {
        GlimmerdeepAudioProcessor fresh;
        fresh.parameters.getParameter (ID::animate)->setValueNotifyingHost (like.parameters.getParameter (ID::animate)->getValue());
        fresh.setCurrentProgram (index);
        return ProgramTestSupport::parameterValues (fresh);
    }

    class OnScreenEditorMenu  : public TestSupport::OnScreenEditor
    {
    protected:
        juce::ImageButton& menuButton()  { return *editor.control<juce::ImageButton> ("menuButton"); }

        /** Clicks the menu button and waits for the menu's window. */
        juce::Component* openMenu()
        {
            mouse->click (menuButton());

            juce::Component* menu = nullptr;
            TestSupport::pumpMessagesUntil ([&]
            {
                const auto menus = openMenuWindows ({ &window->getWindow() });
                menu = menus.size() == 1 ? menus.getFirst() : nullptr;
                return menu != nullptr;
            });

            return menu;
        }

        juce::Label& programNameField()  { return *editor.control<juce::Label> ("programName"); }
    };
}

//==============================================================================
TEST_F (OnScreenEditorMenu, OffersFilesHelpAnimationAndTheProgramsByCategory)
{
    auto* menuWindow = openMenu();
    ASSERT_NE (menuWindow, nullptr) << "no menu opened";

    const juce::StringArray expected {
        "1 Load Program",
        "2 Save Program",
        "5 Display Help",
        "6 Animated",               // the display stands still in these tests
        "---",
        "0 Halls [19]",
        "0 Spaces [19]",
        "0 Effects [26]",
    };
    EXPECT_EQ (describe (base().getMenu()).joinIntoString ("\n"), expected.joinIntoString ("\n"));

    // The sub-menus list every factory program once, in program order, under its ID i + 10;
    // none is ticked, the current one neither.
    juce::StringArray programs;
    juce::Array<int> categorySizes;

    for (juce::PopupMenu::MenuItemIterator it (base().getMenu()); it.next();)
        if (auto* sub = it.getItem().subMenu.get())
            for (juce::PopupMenu::MenuItemIterator subIt (*sub); subIt.next();)
                programs.add (describe (subIt.getItem()));

    ASSERT_EQ (programs.size(), 64);

    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (programs[i], juce::String (i + 10) + " " + editor.processor.getProgramName (i));

    EXPECT_EQ (programs[0], "10 Church Ambience");
    EXPECT_EQ (programs[63], "73 Tiny in a Box");

    // Each sub-menu holds one category of the sorted bank.
    int index = 0;
    for (juce::PopupMenu::MenuItemIterator it (base().getMenu()); it.next();)
    {
        if (auto* sub = it.getItem().subMenu.get())
        {
            const auto expectedCategory = it.getItem().text == "Halls" ? 0.0 : it.getItem().text == "Spaces" ? 0.5 : 1.0;

            for (int n = 0; n < sub->getNumItems(); ++n, ++index)
                EXPECT_EQ (editor.processor.factoryPresets->getPresetCategory (index), expectedCategory) << programs[index];
        }
    }

    // The window shows it in the text look: items 26 high, the separator 10.
    EXPECT_NE (dynamic_cast<EditorTextButton*> (&menuWindow->getLookAndFeel()), nullptr);
    juce::StringArray heights;
    for (auto* item : menuWindow->getChildren())
        heights.add (juce::String (item->getHeight()));
    EXPECT_EQ (heights.joinIntoString (" "), "26 26 26 26 10 26 26 26");

    juce::PopupMenu::dismissAllActiveMenus();
}

TEST_F (OnScreenEditorMenu, IsBuiltAfreshAtEveryClick)
{
    ASSERT_NE (openMenu(), nullptr);
    juce::PopupMenu::dismissAllActiveMenus();
    TestSupport::pumpMessagesFor (20);

    // Help and animation switched on, a program renamed from the name field.
    EditorBase::menuCallback (5, &base());
    EditorBase::menuCallback (6, &base());
    editor.processor.setCurrentProgram (20);
    programNameField().setText ("Renamed Space", juce::sendNotificationSync);

    ASSERT_NE (openMenu(), nullptr);
    const auto lines = describe (base().getMenu());
    EXPECT_EQ (lines[2], "5 Display Help (ticked)");
    EXPECT_EQ (lines[3], "6 Animated (ticked)");

    juce::PopupMenu::MenuItemIterator it (base().getMenu());
    for (int i = 0; i < 7; ++i)
        it.next();
    ASSERT_EQ (it.getItem().text, "Spaces");
    EXPECT_EQ (describe (*it.getItem().subMenu)[1], "30 Renamed Space");

    juce::PopupMenu::dismissAllActiveMenus();
}

TEST_F (OnScreenEditorMenu, ClosedWithoutAChoiceChangesNothingButTheButton)
{
    const auto before = ProgramTestSupport::parameterValues (editor.processor);
    ASSERT_NE (openMenu(), nullptr);

    menuButton().setState (juce::Button::buttonDown);
    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([this] { return menuButton().getState() == juce::Button::buttonNormal; }))
        << "the menu button stayed pressed";

    EXPECT_TRUE (openMenuWindows ({ &window->getWindow() }).isEmpty());
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), before);
    EXPECT_EQ (editor.processor.currentProgram.load(), 0);

    // And a result that reaches no editor does nothing at all.
    EditorBase::menuCallback (15, nullptr);
    EXPECT_EQ (editor.processor.currentProgram.load(), 0);
}

TEST_F (OnScreenEditorMenu, ChoosingAnItemWithTheMouseCarriesItOut)
{
    auto* menuWindow = openMenu();
    ASSERT_NE (menuWindow, nullptr);

    // "Display Help", the third item.
    auto* item = menuWindow->getChildComponent (2);
    ASSERT_NE (item, nullptr);

    TestSupport::InjectedMouse menuMouse (*menuWindow);
    menuMouse.moveTo (*item);

    // A menu takes a release of the button as a choice only from a quarter of a second after
    // it opened, so that the release of the click that opened it chooses nothing.
    TestSupport::pumpMessagesFor (300);
    menuMouse.click (*item);

    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return openMenuWindows ({ &window->getWindow() }).isEmpty(); }))
        << "the menu stayed open";

    ASSERT_NE (openMenu(), nullptr);
    EXPECT_EQ (describe (base().getMenu())[2], "5 Display Help (ticked)");
    juce::PopupMenu::dismissAllActiveMenus();
}

TEST_F (OnScreenEditorMenu, AnimatedSwitchesTheDisplayAndTellsTheHost)
{
    ProgramTestSupport::AnnouncementRecorder host (editor.processor);
    auto& animate = editor.parameter (ID::animate);
    ASSERT_EQ (animate.getValue(), 0.0f);

    for (const bool on : { true, false, true })
    {
        host.announced.clear();
        EditorBase::menuCallback (6, &base());

        EXPECT_EQ (animate.getValue(), on ? 1.0f : 0.0f);
        EXPECT_EQ (editor.processor.animateDisplay.load(), on);
        EXPECT_EQ (host.announced, std::vector<juce::String> { ID::animate }) << "the host is told of the change alone";

        ASSERT_NE (openMenu(), nullptr);
        EXPECT_EQ (describe (base().getMenu())[3], on ? "6 Animated (ticked)" : "6 Animated");
        juce::PopupMenu::dismissAllActiveMenus();
        TestSupport::pumpMessagesFor (20);
    }
}

TEST_F (OnScreenEditorMenu, ChoosingAProgramAppliesItEvenWhenItIsTheCurrentOne)
{
    struct Case { int current; int chosen; };
    const Case cases[] = { { 0, 5 }, { 5, 5 }, { 5, 0 }, { 63, 63 } };

    for (const auto& c : cases)
    {
        editor.processor.setCurrentProgram (c.current);

        // The host moves a few settings away from the program's.
        editor.setParameter (ID::decay, 17.5f);
        editor.setParameter (ID::wet, -30.0f);
        editor.processor.programName = "Edited";

        EditorBase::menuCallback (c.chosen + 10, &base());

        EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), settingsOfProgram (c.chosen, editor.processor))
            << "program " << c.chosen << " from " << c.current;
        EXPECT_EQ (editor.processor.currentProgram.load(), c.chosen);

        // The name field follows on the editor's next tick.
        const auto name = editor.processor.getProgramName (c.chosen);
        EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return programNameField().getText() == name; }))
            << "shows \"" << programNameField().getText() << "\"";
    }
}

TEST_F (OnScreenEditorMenu, ProgramButtonsStepAndWrapRound)
{
    struct Case { int current; const char* button; int selected; };
    const Case cases[] = {
        { 5,  "presetUp",   6 },  { 5,  "presetDown", 4 },
        { 63, "presetUp",   0 },  { 0,  "presetDown", 63 },
        { -1, "presetUp",   0 },  { -1, "presetDown", 63 },
        { 70, "presetUp",   0 },
    };

    for (const auto& c : cases)
    {
        editor.processor.setCurrentProgram (juce::jlimit (0, 63, c.current));
        editor.processor.currentProgram = c.current;
        editor.setParameter (ID::decay, 17.5f);

        mouse->click (*editor.control (c.button));

        EXPECT_EQ (editor.processor.currentProgram.load(), c.selected) << c.button << " from " << c.current;
        EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), settingsOfProgram (c.selected, editor.processor))
            << c.button << " from " << c.current;

        // The program moved knobs, each showing its value for a moment; the popup is gone.
        EXPECT_FALSE (valuePopup().isVisible()) << c.button << " from " << c.current;
    }

    // Past the last program (a program file may say so) down finds nothing to select.
    editor.processor.currentProgram = 70;
    const auto before = ProgramTestSupport::parameterValues (editor.processor);
    mouse->click (*editor.control ("presetDown"));
    EXPECT_EQ (editor.processor.currentProgram.load(), 70);
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), before);
}

TEST_F (OnScreenEditorMenu, AMenuLeftOpenWhenTheEditorClosesChangesNothing)
{
    auto* menuWindow = openMenu();
    ASSERT_NE (menuWindow, nullptr);
    const auto before = ProgramTestSupport::parameterValues (editor.processor);

    closeEditor();

    // A closed menu's window is deleted a moment later, on the message thread.
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }, 10000))
        << "a window outlived the editor";

    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "the menu outlived the editor";
    EXPECT_EQ (ProgramTestSupport::parameterValues (editor.processor), before);
    EXPECT_EQ (editor.processor.currentProgram.load(), 0);
}
