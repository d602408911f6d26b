#include <gtest/gtest.h>

#include "editor/EditorLayout.h"
#include "editor/EditorTextButton.h"
#include "editor/RotaryTick.h"
#include "support/EditorUnderTest.h"
#include "support/MessagePump.h"

#include <EditorResources.h>

#include <thread>

// The editor's interface as a host opens it: every control in its place, drawn with its
// look and bound to its own parameter, following the parameter when it changes elsewhere.

namespace
{
    namespace ID = ParameterIds;
    using TestSupport::EditorUnderTest;

    juce::Rectangle<int> toBounds (EditorLayout::Box box)  { return { box.x, box.y, box.width, box.height }; }

    /** Changes a parameter from a thread of its own, as a host's automation does. */
    void setFromHostThread (EditorUnderTest& editor, const char* id, float value)
    {
        std::thread host ([&] { editor.setParameter (id, value); });
        host.join();
    }
}

//==============================================================================
TEST (EditorControls, EveryControlIsNamedPlacedAndDrawnWithItsLook)
{
    EditorUnderTest editor;
    editor.open();

    // Back to front: the value popup, last, lies over everything and has no name.
    const juce::StringArray expectedOrder {
        "parHighCut", "parHighDamp", "parDecay", "parEchoDelay", "parEchoDelayBPM", "parEchoFeedback",
        "parEchoGain", "parLowCut", "parLowDamp", "parSpread", "parPitch", "parGlmDelay",
        "parEchoBounce", "parLRCross", "parMono", "parDryToggle", "parDry", "parWet",
        "leftMeter", "rightMeter", "programName", "menuButton", "presetUp", "presetDown",
        "parCategory", "MainPanel", "parBeats", ""
    };

    juce::StringArray order;
    for (auto* child : editor.base().getChildren())
        order.add (child->getName());

    EXPECT_EQ (order.joinIntoString (", "), expectedOrder.joinIntoString (", "));

    auto& defaultLook = juce::LookAndFeel::getDefaultLookAndFeel();

    for (const auto& place : EditorLayout::rotaries)
    {
        auto* slider = editor.control<juce::Slider> (place.parameterId);
        ASSERT_NE (slider, nullptr) << place.parameterId;
        EXPECT_EQ (slider->getBounds(), toBounds (place.bounds)) << place.parameterId;
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag) << place.parameterId;
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::NoTextBox) << place.parameterId;
        EXPECT_NE (dynamic_cast<RotaryTick*> (&slider->getLookAndFeel()), nullptr) << place.parameterId;
    }

    for (const auto& place : EditorLayout::switches)
    {
        auto* button = editor.control<juce::ImageButton> (place.name);
        ASSERT_NE (button, nullptr) << place.name;
        EXPECT_EQ (button->getBounds(), toBounds (place.bounds)) << place.name;
        EXPECT_TRUE (button->getClickingTogglesState()) << place.name;
        EXPECT_EQ (&button->getLookAndFeel(), &defaultLook) << place.name;
    }

    for (const auto& place : EditorLayout::buttons)
    {
        auto* button = editor.control<juce::ImageButton> (place.name);
        ASSERT_NE (button, nullptr) << place.name;
        EXPECT_EQ (button->getBounds(), toBounds (place.bounds)) << place.name;
        EXPECT_FALSE (button->getClickingTogglesState()) << place.name;
    }

    struct Named { const char* name; EditorLayout::Box bounds; };
    for (const auto& n : { Named { "programName", EditorLayout::programName },
                           Named { "parCategory", EditorLayout::categoryBox },
                           Named { "MainPanel",   EditorLayout::display },
                           Named { "leftMeter",   EditorLayout::leftMeter },
                           Named { "rightMeter",  EditorLayout::rightMeter } })
    {
        auto* component = editor.control (n.name);
        ASSERT_NE (component, nullptr) << n.name;
        EXPECT_EQ (component->getBounds(), toBounds (n.bounds)) << n.name;
    }

    EXPECT_NE (dynamic_cast<EditorTextButton*> (&editor.control ("programName")->getLookAndFeel()), nullptr);
    EXPECT_NE (dynamic_cast<EditorTextButton*> (&editor.control ("parCategory")->getLookAndFeel()), nullptr);
    EXPECT_EQ (editor.control<Meter> ("leftMeter")->getChannel(), 0);
    EXPECT_EQ (editor.control<Meter> ("rightMeter")->getChannel(), 1);

    // The value popup: hidden, never in the way of the mouse.
    auto* popup = dynamic_cast<juce::Label*> (editor.base().getChildren().getLast());
    ASSERT_NE (popup, nullptr);
    EXPECT_FALSE (popup->isVisible());
    bool takesClicks = true, childrenTakeClicks = true;
    popup->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
    EXPECT_FALSE (takesClicks || childrenTakeClicks);
    EXPECT_EQ (popup->getWidth(), 128);
    EXPECT_EQ (popup->getHeight(), 32);
}

TEST (EditorControls, EachKnobFollowsAndSetsItsOwnParameter)
{
    EditorUnderTest editor;
    editor.open();

    // Every parameter at its own distinct position, so a knob bound to another parameter
    // shows the wrong value.
    const auto& places = EditorLayout::rotaries;
    auto distinctPosition = [] (size_t index) { return 0.05f + 0.06f * (float) index; };

    for (size_t i = 0; i < places.size(); ++i)
        editor.parameter (places[i].parameterId).setValueNotifyingHost (distinctPosition (i));

    for (size_t i = 0; i < places.size(); ++i)
    {
        const auto* id = places[i].parameterId;
        auto* slider = editor.control<juce::Slider> (id);
        ASSERT_NE (slider, nullptr) << id;

        auto& parameter = editor.parameter (id);
        const auto range = parameter.getNormalisableRange();
        EXPECT_EQ (slider->getMinimum(), range.start) << id;
        EXPECT_EQ (slider->getMaximum(), range.end) << id;
        EXPECT_NEAR (slider->getValue(), editor.valueOf (id), 1.0e-3 * (range.end - range.start)) << id;

        // And the other way: turning the knob sets its parameter.
        slider->setValue (range.convertFrom0to1 (0.9f), juce::sendNotificationSync);
        EXPECT_NEAR (parameter.getValue(), range.convertTo0to1 ((float) slider->getValue()), 1.0e-4f) << id;
        EXPECT_NEAR (parameter.getValue(), 0.9f, 0.05f) << id;
    }
}

TEST (EditorControls, SwitchesAreOnFromHalfwayAndShowBothFaces)
{
    EditorUnderTest editor;
    editor.open();

    struct Case { const char* id; float value; bool on; };
    const Case cases[] = {
        { ID::echoBounce, 0.5f,  true },  { ID::echoBounce, 0.49f, false },
        { ID::mono,       0.5f,  true },  { ID::mono,       0.49f, false },
        { ID::crossOver,  0.5f,  true },  { ID::crossOver,  0.2f,  false },
        { ID::dryToggle,  1.0f,  true },  { ID::dryToggle,  0.0f,  false },
        { ID::beats,      1.0f,  true },  { ID::beats,      0.0f,  false },
    };

    for (const auto& c : cases)
    {
        editor.setParameter (c.id, c.value);
        auto* button = editor.control<juce::ImageButton> (c.id);
        ASSERT_NE (button, nullptr) << c.id;
        EXPECT_EQ (button->getToggleState(), c.on) << c.id << " at " << c.value;
        EXPECT_EQ (editor.valueOf (c.id), c.value) << c.id << ": showing the switch changed the parameter";
    }

    // Off shows the off face also under the mouse; on shows the lit face. The cross-over and
    // mono switches share one pair of faces.
    auto* crossOver = editor.control<juce::ImageButton> (ID::crossOver);
    auto* mono = editor.control<juce::ImageButton> (ID::mono);
    EXPECT_TRUE (crossOver->getNormalImage() == crossOver->getOverImage());
    EXPECT_FALSE (crossOver->getNormalImage() == crossOver->getDownImage());
    EXPECT_TRUE (crossOver->getNormalImage() == mono->getNormalImage());
    EXPECT_TRUE (crossOver->getDownImage() == mono->getDownImage());
}

TEST (EditorControls, SwitchAndBoxOpenWithTheParametersUnchanged)
{
    // Opening the editor only shows the settings; the category box in particular selects the
    // item of the parameter's value without setting the parameter to that item's value.
    struct Case { float category; const char* shown; };
    const Case cases[] = { { 0, "Halls" }, { 2, "Halls" }, { 3, "Spaces" }, { 7, "Spaces" }, { 8, "Effects" }, { 10, "Effects" } };

    for (const auto& c : cases)
    {
        EditorUnderTest editor;
        editor.setParameter (ID::category, c.category);
        editor.setParameter (ID::echoBounce, 0.49f);
        editor.setParameter (ID::mono, 0.5f);
        editor.open();

        auto* box = editor.control<juce::ComboBox> (ID::category);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getText(), juce::String (c.shown)) << "category " << c.category;
        EXPECT_EQ (editor.valueOf (ID::category), c.category);
        EXPECT_EQ (editor.valueOf (ID::echoBounce), 0.49f);
        EXPECT_EQ (editor.valueOf (ID::mono), 0.5f);
    }

    // Choosing an item sets the category to 0, 5 or 10.
    EditorUnderTest editor;
    editor.open();
    auto* box = editor.control<juce::ComboBox> (ID::category);

    for (auto [item, category] : { std::pair { 2, 5.0f }, std::pair { 3, 10.0f }, std::pair { 1, 0.0f } })
    {
        box->setSelectedId (item, juce::sendNotificationSync);
        EXPECT_EQ (editor.valueOf (ID::category), category) << "item " << item;
    }
}

TEST (EditorControls, BeatsSwitchDecidesWhichEchoTimeKnobIsVisible)
{
    auto visibleEchoTimeKnobs = [] (EditorUnderTest& editor)
    {
        juce::StringArray visible;

        for (auto* id : { ID::echoDelay, ID::echoDelayBeats })
            if (editor.control (id)->isVisible())
                visible.add (id);

        return visible.joinIntoString (" ");
    };

    for (const bool inBeats : { false, true })
    {
        EditorUnderTest editor;
        editor.setParameter (ID::beats, inBeats ? 1.0f : 0.0f);
        editor.open();
        EXPECT_EQ (visibleEchoTimeKnobs (editor), inBeats ? "parEchoDelayBPM" : "parEchoDelay");

        // The host switches the unit while the editor is open; the knobs follow on the
        // message thread.
        setFromHostThread (editor, ID::beats, inBeats ? 0.0f : 1.0f);
        const auto expected = inBeats ? "parEchoDelay" : "parEchoDelayBPM";
        EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return visibleEchoTimeKnobs (editor) == expected; }))
            << "showing " << visibleEchoTimeKnobs (editor);

        // And the knob that became visible shows the value the host set meanwhile.
        setFromHostThread (editor, expected, inBeats ? 250.0f : 2.0f);
        EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] {
            return std::abs (editor.control<juce::Slider> (expected)->getValue() - editor.valueOf (expected)) < 1.0e-3;
        }));
    }
}

TEST (EditorControls, BeatScaleIsPaintedOnlyWhileTheEchoRunsInBeats)
{
    EditorUnderTest editor;
    editor.open();

    auto changedPixelsAroundTheEchoKnob = [&editor]
    {
        // The panel's own painting, without its children.
        juce::Image painted (juce::Image::ARGB, editor.base().baseWidth, editor.base().baseHeight, true);
        {
            juce::Graphics g (painted);
            editor.base().paint (g);
        }

        const auto background = juce::ImageCache::getFromMemory (EditorResources::background_png,
                                                                  EditorResources::background_pngSize);
        const auto area = toBounds (EditorLayout::beatOverlay);
        int changed = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                changed += painted.getPixelAt (x, y) != background.getPixelAt (x, y) ? 1 : 0;

        return changed;
    };

    EXPECT_EQ (changedPixelsAroundTheEchoKnob(), 0);
    editor.setParameter (ID::beats, 1.0f);
    EXPECT_GT (changedPixelsAroundTheEchoKnob(), 200);
    editor.setParameter (ID::beats, 0.0f);
    EXPECT_EQ (changedPixelsAroundTheEchoKnob(), 0);
}

TEST (EditorControls, ProgramNameFieldFollowsTheProgramAndRenamesIt)
{
    EditorUnderTest editor;
    editor.processor.programName = "Before";
    editor.open();

    auto* field = editor.control<juce::Label> ("programName");
    ASSERT_NE (field, nullptr);
    EXPECT_EQ (field->getText(), "Before");

    // A program applied elsewhere (a state, a program switch) raises the flag; the field
    // catches up within its 100 ms period and lowers the flag.
    editor.processor.programName = "Applied Elsewhere";
    editor.processor.programChanged = true;
    EXPECT_TRUE (TestSupport::pumpMessagesUntil ([&] { return field->getText() == "Applied Elsewhere"; }, 1000));
    EXPECT_FALSE (editor.processor.programChanged.load());

    // A name typed into the field renames the current program.
    field->setText ("Typed", juce::sendNotificationSync);
    EXPECT_EQ (editor.processor.programName.get(), "Typed");
}
