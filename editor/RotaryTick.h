#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The look of the editor's rotary controls: only the pointer.

    The knob faces, scales and captions belong to the background artwork; a control draws
    nothing but a short bar that runs from near the knob's centre towards its rim at the
    angle of its value, over a soft drop shadow of three translucent black copies of the
    bar, offset down and to the right as if lit from the upper left. No arc, no track, no
    thumb.

    The pointer's body takes this look's Slider::thumbColourId and the stripe along it
    Slider::trackColourId. Both are read from this look's own colour table, never from the
    slider, so one setting styles all fourteen controls alike.
*/
class RotaryTick  : public juce::LookAndFeel_V4
{
public:
    RotaryTick() = default;

    /** Draws the pointer of a rotary slider whose area is (x, y, width, height) in the
        slider's own coordinates; the angles are in radians, clockwise from twelve o'clock. */
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle,
                           float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotaryTick)
};
