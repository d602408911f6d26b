#include <gtest/gtest.h>

#include "editor/EditorLayout.h"
#include "editor/EditorTextButton.h"
#include "editor/RotaryTick.h"
#include "support/EditorUnderTest.h"
#include "support/MouseInjection.h"
#include "support/OnScreenWindow.h"

// The editor in a window of the test display, used with the mouse: the clicks go through
// the window as a real mouse's do, and the interface is scaled to half size, so every hit
// passes through its transform.

namespace
{
    namespace ID = ParameterIds;
    using TestSupport::EditorUnderTest;

    class OnScreenEditorMouse  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (! TestSupport::hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            editor.open();
            ASSERT_EQ (editor.editor->getWidth(), 512);
            window = std::make_unique<TestSupport::OnScreenWindow> (*editor.editor, 512, 600);
            ASSERT_TRUE (window->waitUntilShowing());
            mouse = std::make_unique<TestSupport::InjectedMouse> (*editor.editor);
        }

        void TearDown() override
        {
            mouse.reset();
            window.reset();
            editor.close();
        }

        EditorUnderTest editor { { 600 } };
        std::unique_ptr<TestSupport::OnScreenWindow> window;
        std::unique_ptr<TestSupport::InjectedMouse> mouse;
    };

    /** How many windows the desktop shows: the test's own window plus any open menus. */
    int desktopWindows()  { return juce::Desktop::getInstance().getNumComponents(); }
}

//==============================================================================
TEST_F (OnScreenEditorMouse, ClickingASwitchSetsItsParameterToOneOrZero)
{
    for (const auto& place : EditorLayout::switches)
    {
        auto* button = editor.control<juce::ImageButton> (place.name);
        ASSERT_NE (button, nullptr) << place.name;

        // From a value that is on but not 1, a click turns the switch off: exactly 0.
        editor.setParameter (place.name, juce::String (place.name) == ID::beats ? 1.0f : 0.7f);
        ASSERT_TRUE (button->getToggleState()) << place.name;

        mouse->click (*button);
        EXPECT_FALSE (button->getToggleState()) << place.name;
        EXPECT_EQ (editor.parameter (place.name).getValue(), 0.0f) << place.name;

        mouse->click (*button);
        EXPECT_TRUE (button->getToggleState()) << place.name;
        EXPECT_EQ (editor.parameter (place.name).getValue(), 1.0f) << place.name;
    }

    // The beats switch, clicked on, shows the echo time in beats.
    EXPECT_TRUE (editor.control (ID::echoDelayBeats)->isVisible());
    EXPECT_FALSE (editor.control (ID::echoDelay)->isVisible());
}

TEST_F (OnScreenEditorMouse, DoubleClickReturnsAKnobToItsDefault)
{
    for (const auto& place : EditorLayout::rotaries)
    {
        auto* knob = editor.control<juce::Slider> (place.parameterId);
        ASSERT_NE (knob, nullptr) << place.parameterId;

        if (! knob->isVisible())
            continue;       // the echo time in the unit not in use

        auto& parameter = editor.parameter (place.parameterId);
        const auto defaultValue = parameter.getDefaultValue();
        parameter.setValueNotifyingHost (defaultValue < 0.5f ? 0.8f : 0.2f);

        // A single click leaves the value where it is; a double-click returns it.
        mouse->click (*knob);
        EXPECT_NEAR (parameter.getValue(), defaultValue < 0.5f ? 0.8f : 0.2f, 1.0e-2f) << place.parameterId;

        mouse->click (*knob, 2);
        EXPECT_NEAR (parameter.getValue(), defaultValue, 1.0e-6f) << place.parameterId;
    }

    EXPECT_NEAR (editor.valueOf (ID::decay), 4.0f, 1.0e-5f);
}

TEST_F (OnScreenEditorMouse, ClosingWithTheCategoryDropDownOpenLeavesNoMenuBehind)
{
    const auto windowsBefore = desktopWindows();

    auto* box = editor.control<juce::ComboBox> (ID::category);
    ASSERT_NE (box, nullptr);
    mouse->click (*box);
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return desktopWindows() == windowsBefore + 1; }))
        << "the drop-down did not open";
    ASSERT_TRUE (box->isPopupActive());

    mouse.reset();
    window.reset();
    editor.close();

    // A closed menu's window is deleted a moment later, on the message thread.
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return desktopWindows() == windowsBefore - 1; }, 10000))
        << "the drop-down outlived the editor";
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "a menu was still open";
}

TEST_F (OnScreenEditorMouse, ClosingWithAMenuOpenLeavesNoMenuAndNoLookInUse)
{
    const auto windowsBefore = desktopWindows();

    // A menu drawn with the editor's text look and placed against the menu button's area on
    // the screen, as the editor's own menu is: nothing but the editor itself closes it.
    auto* box = editor.control<juce::ComboBox> (ID::category);
    ASSERT_NE (dynamic_cast<EditorTextButton*> (&box->getLookAndFeel()), nullptr);

    juce::PopupMenu menu;
    menu.addItem (1, "An item");
    menu.setLookAndFeel (&box->getLookAndFeel());
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea (editor.control ("menuButton")->getScreenBounds()));
    ASSERT_TRUE (TestSupport::pumpMessagesUntil ([&] { return desktopWindows() == windowsBefore + 1; }))
        << "the menu did not open";

    mouse.reset();
    window.reset();
    editor.close();

    // A closed menu's window is deleted a moment later, on the message thread.
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return desktopWindows() == windowsBefore - 1; }, 10000))
        << "the menu outlived the editor";
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "a menu was still open";

    auto& defaultLook = juce::LookAndFeel::getDefaultLookAndFeel();
    EXPECT_EQ (dynamic_cast<EditorTextButton*> (&defaultLook), nullptr);
    EXPECT_EQ (dynamic_cast<RotaryTick*> (&defaultLook), nullptr);
}
