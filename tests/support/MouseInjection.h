#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/MessagePump.h"

namespace TestSupport
{
    /**
        Mouse input for components in a window on the test display, handed to the window's
        peer just as the platform's event handling hands over the events of a real mouse: hit
        testing, double-click detection, drags and component transforms all take their
        ordinary course.
    */
    class InjectedMouse
    {
    public:
        explicit InjectedMouse (juce::Component& anyComponentInTheWindow)
            : peer (anyComponentInTheWindow.getPeer())
        {
            jassert (peer != nullptr);
        }

        ~InjectedMouse()
        {
            juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
        }

        /** Clicks the left button once, or several times in quick succession, at a point given
            in a component's own coordinates. */
        void click (juce::Component& component, juce::Point<float> point, int clicks = 1)
        {
            const auto inWindow = toWindow (component, point);
            time += 1000;       // never a continuation of an earlier click
            send (inWindow, {});

            for (int i = 0; i < clicks; ++i)
            {
                send (inWindow, juce::ModifierKeys::leftButtonModifier);
                send (inWindow, {});
            }

            settle();
        }

        /** Clicks at the centre of a component. */
        void click (juce::Component& component, int clicks = 1)
        {
            click (component, component.getLocalBounds().toFloat().getCentre(), clicks);
        }

        /** Moves the pointer, no button held, to a point given in a component's own
            coordinates: the components it leaves and enters hear of it. */
        void moveTo (juce::Component& component, juce::Point<float> point)
        {
            send (toWindow (component, point), {});
            settle();
        }

        /** Moves the pointer to the centre of a component. */
        void moveTo (juce::Component& component)
        {
            moveTo (component, component.getLocalBounds().toFloat().getCentre());
        }

        /** Presses the left button at a point of a component, moves by (dx, dy) pixels of the
            window in a few steps and releases it. */
        void drag (juce::Component& component, juce::Point<float> from, float dx, float dy)
        {
            const auto start = toWindow (component, from);
            time += 1000;
            send (start, {});
            send (start, juce::ModifierKeys::leftButtonModifier);

            constexpr int steps = 8;

            for (int i = 1; i <= steps; ++i)
                send (start + juce::Point<float> (dx, dy) * ((float) i / (float) steps), juce::ModifierKeys::leftButtonModifier);

            send (start + juce::Point<float> (dx, dy), {});
            settle();
        }

    private:
        juce::Point<float> toWindow (juce::Component& component, juce::Point<float> point) const
        {
            return peer->getComponent().getLocalPoint (&component, point);
        }

        void send (juce::Point<float> positionInWindow, int buttonFlags)
        {
            juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers
                                                       .withoutMouseButtons().withFlags (buttonFlags);
            time += 20;
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, positionInWindow,
                                    juce::ModifierKeys::currentModifiers,
                                    juce::MouseInputSource::defaultPressure,
                                    juce::MouseInputSource::defaultOrientation, time);
        }

        /** Delivers what the gesture set off. Never called within a gesture: JUCE's desktop
            polls the real pointer on a timer and would see its button up in between. */
        static void settle()  { pumpMessagesFor (10); }

        juce::ComponentPeer* peer;
        juce::int64 time = juce::Time::currentTimeMillis();
    };
}
