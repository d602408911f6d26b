#pragma once

#include <gtest/gtest.h>

#include "editor/MainPanel.h"
#include "support/EditorUnderTest.h"
#include "support/MouseInjection.h"
#include "support/OnScreenWindow.h"

namespace TestSupport
{
    /**
        A fixture with the editor open in a window of the test display, 512 x 600 (the
        interface at half its design size, so every mouse position passes through its
        transform), and a mouse to use it with. Skips the test when there is no display.
    */
    class OnScreenEditor  : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (! hasDisplay())
                GTEST_SKIP() << "no display to open a window on";

            editor.open();
            ASSERT_EQ (editor.editor->getWidth(), 512);
            window = std::make_unique<OnScreenWindow> (*editor.editor, 512, 600);
            ASSERT_TRUE (window->waitUntilShowing());
            mouse = std::make_unique<InjectedMouse> (*editor.editor);

            // The program applied when the processor was made is still news to the editor;
            // its first timer tick takes it in (and hides the value popup) before the test.
            ASSERT_TRUE (pumpMessagesUntil ([this] { return ! editor.processor.programChanged.load(); }));
        }

        void TearDown() override
        {
            closeEditor();
        }

        void closeEditor()
        {
            mouse.reset();
            window.reset();
            editor.close();
        }

        EditorBase& base()  { return editor.base(); }

        /** The value popup: the interface's last child, the only one without a name. */
        juce::Label& valuePopup()
        {
            auto* popup = dynamic_cast<juce::Label*> (base().getChildren().getLast());
            jassert (popup != nullptr && popup->getName().isEmpty());
            return *popup;
        }

        InfoPanel& helpPanel()  { return editor.control<MainPanel> ("MainPanel")->infoPanel; }

        /** Moves the pointer onto a control of the interface by its name: to its centre, or
            for the category box to its arrow, the part of the box that is not its text field. */
        void hover (const juce::String& name)
        {
            auto* control = editor.control (name);
            ASSERT_NE (control, nullptr) << name;
            ASSERT_TRUE (control->isVisible()) << name;

            if (dynamic_cast<juce::ComboBox*> (control) != nullptr)
                mouse->moveTo (*control, { (float) control->getWidth() - 4.0f, (float) control->getHeight() / 2.0f });
            else
                mouse->moveTo (*control);
        }

        /** Moves the pointer onto the panel's own background, off every control. */
        void hoverNothing()
        {
            mouse->moveTo (base(), { 8.0f, 8.0f });
        }

        EditorUnderTest editor { { 600 } };
        std::unique_ptr<OnScreenWindow> window;
        std::unique_ptr<InjectedMouse> mouse;
    };
}
