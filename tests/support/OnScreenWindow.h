#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/MessagePump.h"

#include <cstdlib>

namespace TestSupport
{
    /** True when there is an X display to open windows on (the tests run under Xvfb). */
    inline bool hasDisplay()
    {
        const char* display = std::getenv ("DISPLAY");
        return display != nullptr && *display != 0
            && juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
    }

    /**
        A real, borderless top-level window on the test display that holds one component at
        the bounds the component already has. What needs a native window, such as an OpenGL
        context or a peer for mouse events, works in it as in a host's editor window.

        The window does not own the component; it lets go of it when it is destroyed.
    */
    class OnScreenWindow
    {
    public:
        OnScreenWindow (juce::Component& contentToShow, int width, int height)
            : content (contentToShow)
        {
            window.setOpaque (true);
            window.setSize (width, height);
            window.addAndMakeVisible (content);
            window.addToDesktop (0);
            window.setVisible (true);
            window.toFront (false);
        }

        ~OnScreenWindow()
        {
            window.removeChildComponent (&content);
            window.removeFromDesktop();
        }

        /** Pumps messages until the window and its content are showing; returns whether they are. */
        bool waitUntilShowing (int timeoutMilliseconds = 5000)
        {
            return pumpMessagesUntil ([this] { return window.getPeer() != nullptr && content.isShowing(); },
                                      timeoutMilliseconds);
        }

        juce::Component& getWindow() noexcept  { return window; }

    private:
        /** A plain black backdrop behind the content. */
        struct Backdrop  : juce::Component
        {
            void paint (juce::Graphics& g) override  { g.fillAll (juce::Colours::black); }
        };

        juce::Component& content;
        Backdrop window;

        JUCE_DECLARE_NON_COPYABLE (OnScreenWindow)
    };
}
