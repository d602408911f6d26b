#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class GlimmerdeepAudioProcessor;

/**
    One channel's output level meter in the lower left corner of the editor.

    Not drawing yet: it holds its place, name and channel, and the background's dark well
    shows through it. The level reading comes with the engine's peak levels.
*/
class Meter  : public juce::Component
{
public:
    /** A meter for channel 0 (left) or 1 (right) of the processor's output. */
    Meter (GlimmerdeepAudioProcessor& processor, int channel);

    int getChannel() const noexcept    { return channel; }

private:
    [[maybe_unused]] GlimmerdeepAudioProcessor& processor;
    const int channel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Meter)
};
