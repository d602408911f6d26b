#include <gtest/gtest.h>

#include "editor/EditorBase.h"
#include "support/OnScreenEditor.h"

#include <thread>

// The editor explaining itself under the mouse: the value popup above the control the
// pointer is on (or that something else moved), and the help panel over the display while
// help is switched on from the menu. The pointer moves through the window as a real one does.

namespace
{
    namespace ID = ParameterIds;

    class OnScreenEditorHover  : public TestSupport::OnScreenEditor
    {
    protected:
        void switchHelpFromTheMenu()  { EditorBase::menuCallback (5, &base()); }

        bool helpShows (const juce::String& titleLine)
        {
            return helpPanel().isVisible() && helpPanel().getText().upToFirstOccurrenceOf ("\n", false, false) == titleLine;
        }
    };
}

//==============================================================================
TEST_F (OnScreenEditorHover, PopupShowsTheValueAndUnitOfTheControlUnderThePointer)
{
    struct Case { const char* id; float value; const char* shown; };
    const Case cases[] = {
        { ID::highCut,   20000.0f, "20000Hz" },     // the cut frequencies in whole hertz
        { ID::lowCut,    150.0f,   "150Hz" },
        { ID::decay,     4.0f,     "4.000s" },      // everything else with three decimals
        { ID::echoGain,  -100.0f,  "-100.000dB" },
        { ID::pitch,     0.0f,     "0.000" },       // no unit, no blank
        { ID::spread,    0.5f,     "0.500" },
        { ID::mono,      0.5f,     "on" },          // switches: on above 0, without their label
        { ID::crossOver, 0.2f,     "on" },          // although the engine hears 0.2 as off
        { ID::crossOver, 0.0f,     "off" },
        { ID::beats,     0.0f,     "0.000" },       // the beats switch has no label: a number
        { ID::beats,     1.0f,     "1.000" },
        { ID::echoDelayBeats, 1.0f, "1.000 B" },    // its label brings its own blank
        { ID::echoDelay, 250.0f,   "250.000ms" },
    };

    for (const auto& c : cases)
    {
        // The echo time shows in the unit the beats switch selects.
        const bool inBeats = juce::String (c.id) == ID::echoDelayBeats || (juce::String (c.id) == ID::beats && c.value > 0.5f);
        hoverNothing();
        editor.setParameter (ID::beats, inBeats ? 1.0f : 0.0f);
        editor.setParameter (c.id, c.value);

        hover (c.id);
        EXPECT_TRUE (valuePopup().isVisible()) << c.id;
        EXPECT_EQ (valuePopup().getText(), juce::String (c.shown)) << c.id << " at " << c.value;
    }

    // Leaving the control hides the popup.
    hoverNothing();
    EXPECT_FALSE (valuePopup().isVisible());
}

TEST_F (OnScreenEditorHover, PopupSitsJustAboveItsControl)
{
    hover (ID::decay);
    ASSERT_TRUE (valuePopup().isVisible());
    EXPECT_EQ (valuePopup().getBounds(), juce::Rectangle<int> (448, 437, 128, 32));

    // Centred on the control's middle, its centre 22 above the control's top, whatever the
    // control's size: the switches are not square, and 133 halves with truncation.
    for (const auto* id : { ID::echoBounce, ID::dryToggle, ID::highCut })
    {
        hover (id);
        const auto control = editor.control (id)->getBounds();
        EXPECT_EQ (valuePopup().getBounds().getCentre(), juce::Point<int> (control.getX() + control.getWidth() / 2, control.getY() - 22)) << id;
        EXPECT_EQ (valuePopup().getBounds().getWidth(), 128) << id;
        EXPECT_EQ (valuePopup().getBounds().getHeight(), 32) << id;
    }

    // It never comes between the pointer and the control below it.
    hover (ID::decay);
    const auto popupCentre = valuePopup().getBounds().getCentre();
    EXPECT_NE (base().getComponentAt (popupCentre), &valuePopup());
}

TEST_F (OnScreenEditorHover, ComponentsWithoutAValueLeaveThePopupAsItWas)
{
    // Under the pointer: the previous control's exit has hidden the popup, and these leave
    // it hidden. The meters have no parameter and show nothing either.
    for (const auto* name : { "presetUp", "presetDown", "menuButton", "parCategory", "programName", "MainPanel",
                              "leftMeter", "rightMeter" })
    {
        hover (ID::decay);
        ASSERT_TRUE (valuePopup().isVisible()) << "before " << name;
        hover (name);
        EXPECT_FALSE (valuePopup().isVisible()) << name;
    }

    // Asked directly, they keep whatever the popup shows, where it shows it.
    editor.setParameter (ID::decay, 2.5f);
    hover (ID::decay);
    const auto shownText = valuePopup().getText();
    const auto shownBounds = valuePopup().getBounds();

    for (const auto* name : { "presetUp", "presetDown", "menuButton", "parCategory", "programName", "MainPanel",
                              "leftMeter", "rightMeter" })
    {
        base().showValue (editor.control (name));
        EXPECT_TRUE (valuePopup().isVisible()) << name;
        EXPECT_EQ (valuePopup().getText(), shownText) << name;
        EXPECT_EQ (valuePopup().getBounds(), shownBounds) << name;
    }

    EXPECT_EQ (shownText, "2.500s");
}

TEST_F (OnScreenEditorHover, AControlMovedElsewhereShowsItsNewValueWhereverThePointerIs)
{
    hoverNothing();

    // The host automates the decay from its own thread; the knob follows on the message
    // thread and the popup comes up above it with the new value.
    std::thread host ([this] { editor.setParameter (ID::decay, 7.25f); });
    host.join();

    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([this] { return valuePopup().isVisible(); }));
    EXPECT_EQ (valuePopup().getText(), "7.250s");
    EXPECT_EQ (valuePopup().getBounds(), juce::Rectangle<int> (448, 437, 128, 32));

    // A switch set from elsewhere shows its state the same way.
    editor.setParameter (ID::echoBounce, 0.0f);
    EXPECT_EQ (valuePopup().getText(), "off");
    EXPECT_EQ (valuePopup().getBounds().getCentreX(), 677 + 133 / 2);
}

//==============================================================================
TEST_F (OnScreenEditorHover, HelpShowsOnlyWhileSwitchedOnFromTheMenu)
{
    hover (ID::decay);
    EXPECT_FALSE (helpPanel().isVisible()) << "help is off in a newly opened editor";

    switchHelpFromTheMenu();
    EXPECT_FALSE (helpPanel().isVisible()) << "switching help on shows nothing until the pointer moves";

    hover (ID::highCut);
    EXPECT_TRUE (helpShows ("High Cut."));
    EXPECT_TRUE (valuePopup().isVisible()) << "the value shows along with the help";

    // Leaving a control hides both.
    hoverNothing();
    EXPECT_FALSE (helpPanel().isVisible());
    EXPECT_FALSE (valuePopup().isVisible());

    hover (ID::decay);
    EXPECT_TRUE (helpShows ("Decay."));
    EXPECT_EQ (helpPanel().getText(), "Decay.\nThis determines the length of the decay, in seconds.");

    // Switched off while showing: the panel goes at once and stays away.
    switchHelpFromTheMenu();
    EXPECT_FALSE (helpPanel().isVisible());
    hover (ID::highCut);
    EXPECT_FALSE (helpPanel().isVisible());
}

TEST_F (OnScreenEditorHover, HelpExplainsEveryComponentByItsName)
{
    switchHelpFromTheMenu();
    editor.setParameter (ID::beats, 0.0f);

    struct Case { const char* name; const char* titleLine; };
    const Case cases[] = {
        { "parHighCut", "High Cut." },          { "parHighDamp", "High Damp." },
        { "parDecay", "Decay." },               { "parEchoDelay", "Echo Delay." },
        { "parEchoFeedback", "Echo Feedback." }, { "parLowCut", "Low Cut." },
        { "parLowDamp", "Low Damp." },          { "parSpread", "Spread." },
        { "parPitch", "Pitch." },               { "parGlmDelay", "Delay." },
        { "menuButton", "Menu button." },       { "parEchoBounce", "Echo bounce." },
        { "parDry", "Dry." },                   { "parWet", "Wet." },
        { "parLRCross", "Left and Right Cross over switch." },
        { "parMono", "Mono Toggle." },          { "parDryToggle", "Dry on/off toggle." },
        { "parCategory", "Category menu." },    { "programName", "Preset name." },
        { "parBeats", "Beats." },               { "leftMeter", "Output level meters." },
        { "rightMeter", "Output level meters." }, { "presetUp", "Preset up one." },
        { "presetDown", "Preset down one." },   { "MainPanel", "Main Panel." },
    };

    for (const auto& c : cases)
    {
        hover (c.name);
        EXPECT_TRUE (helpShows (c.titleLine)) << c.name << " shows \"" << helpPanel().getText() << "\"";
    }

    // The two meters share one text; the echo time in beats has its own.
    hover ("leftMeter");
    const auto leftText = helpPanel().getText();
    hover ("rightMeter");
    EXPECT_EQ (helpPanel().getText(), leftText);

    editor.setParameter (ID::beats, 1.0f);
    hover (ID::echoDelayBeats);
    EXPECT_TRUE (helpShows ("Echo Delay BPM."));

    // The echo level has no text: the panel keeps the last one, and, asked to show again by
    // the same pointer movement, shows it.
    hover (ID::echoGain);
    EXPECT_TRUE (helpShows ("Echo Delay BPM."));

    // Over the display, where the panel itself lies, the display's text: the panel lets the
    // pointer through to the display below.
    mouse->moveTo (*editor.control ("MainPanel"), { 300.0f, 150.0f });
    EXPECT_TRUE (helpShows ("Main Panel."));
}

TEST_F (OnScreenEditorHover, HelpShowsOverTheDisplay)
{
    switchHelpFromTheMenu();
    hover (ID::decay);
    ASSERT_TRUE (helpPanel().isShowing());

    EXPECT_EQ (helpPanel().getParentComponent(), editor.control ("MainPanel"));
    EXPECT_EQ (helpPanel().getBounds(), juce::Rectangle<int> (24, 24, 928, 354));
}

TEST_F (OnScreenEditorHover, NothingShowsBeforeThereIsAText)
{
    switchHelpFromTheMenu();

    // The first control the pointer meets has no text: the empty panel stays hidden.
    hover (ID::echoGain);
    EXPECT_TRUE (valuePopup().isVisible());
    EXPECT_FALSE (helpPanel().isVisible());
    EXPECT_TRUE (helpPanel().isEmpty());
}

TEST_F (OnScreenEditorHover, CategoryBoxKeepsItsHelpOverItsTextAndHidesItWhenChosen)
{
    switchHelpFromTheMenu();
    auto* box = editor.control<juce::ComboBox> (ID::category);
    ASSERT_NE (box, nullptr);

    // The arrow's end of the box, then its text field, which has no name of its own.
    hover (ID::category);
    ASSERT_TRUE (helpShows ("Category menu."));

    auto* textField = box->getChildComponent (0);
    ASSERT_NE (textField, nullptr);
    ASSERT_TRUE (textField->getName().isEmpty());
    mouse->moveTo (*textField);
    ASSERT_EQ (box->getComponentAt (box->getLocalPoint (textField, textField->getLocalBounds().getCentre())), textField);
    EXPECT_TRUE (helpShows ("Category menu."));

    // Choosing a category clears the panel away.
    box->setSelectedId (3, juce::sendNotificationSync);
    EXPECT_FALSE (helpPanel().isVisible());
    EXPECT_EQ (editor.valueOf (ID::category), 10.0f);
}
