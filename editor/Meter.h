#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class GlimmerdeepAudioProcessor;

/**
    The arithmetic of the output meters, kept apart from the component so it can be checked
    on its own.

    A level is measured in meter units: 1 + 0.018 per dB, so full scale (0 dB) is 1.0 and
    level 0 lies 55.6 dB below it. The column has 22 segments; segment k (1 to 22, counted
    from the bottom) is lit while the held level is k/22 or more, so each segment spans
    about 2.5 dB and the top one lights only at full scale.
*/
namespace MeterScale
{
    /** The output's stored peak falls to this share of itself at every repaint (about 9.5 dB),
        so a single loud block fades quickly while steady signal keeps raising it. */
    inline constexpr double peakDecayPerPaint = 0.3333333333333333;

    /** The held level falls by this factor at every repaint: the column sinks smoothly rather
        than following the faster peak decay. */
    inline constexpr float heldLevelDecayPerPaint = 0.92f;

    /** The held level a clip sets: above full scale, so the clip picture stays for five
        repaints before the decay brings it below 1.0. */
    inline constexpr float clipHoldLevel = 1.5f;

    /** Full scale in meter units; at or above it the clip picture is shown. */
    inline constexpr float fullScaleLevel = 1.0f;

    /** Meter units per dB. */
    inline constexpr float levelPerDecibel = 0.018f;

    /** Quieter peaks read as this many dB. */
    inline constexpr float floorDecibels = -100.0f;

    /** The level of a silent output: what the floor gives. */
    inline constexpr float silenceLevel = floorDecibels * levelPerDecibel + fullScaleLevel;

    /** How often a meter takes its clip flag and repaints, in ms. */
    inline constexpr int repaintIntervalMs = 50;

    /** A peak (linear, 1.0 = full scale) in meter units. Zero, negative and not-a-number
        peaks read as silence. */
    float levelForPeak (double peak) noexcept;

    /** The first row of the meter picture that is shown for a held level (meter units): the
        picture is uncovered from the bottom one segment at a time, and the cut always falls on
        a separator row. The picture's height when nothing is lit, 0 at full scale. */
    int firstVisibleRow (float heldLevel) noexcept;

    /** Whether a held level (meter units) shows the clip picture instead of the level one. */
    inline bool showsClipPicture (float heldLevel) noexcept   { return heldLevel >= fullScaleLevel; }
}

//==============================================================================
/**
    One of the two output meters: a column of lit segments that follows the output peak of
    one channel and turns into a clip picture when that channel reached full scale.

    At every repaint the meter takes the engine's stored peak for its channel, leaves a third
    of it behind, and raises its held level to the peak's level; the held level then sinks by
    a fixed factor per repaint. A 50 ms timer takes the channel's clip flag (holding the clip
    picture for five repaints) and repaints.

    Threads: everything here runs on the message thread. The audio thread raises the peak and
    sets the clip flag at the same time: the peak is a relaxed atomic, so a block's peak that
    lands between the meter's read and its write-back is lost, which only changes a displayed
    level for one repaint; the clip flag is taken with an atomic exchange and never lost.
*/
class Meter  : public juce::Component,
               public juce::Timer
{
public:
    /** A meter for one output channel (0 left, 1 right) of the processor's engine. */
    Meter (GlimmerdeepAudioProcessor& processor, int channel);
    ~Meter() override;

    //==============================================================================
    /** Takes and decays the channel's peak, draws the held level, then lets it sink. */
    void paint (juce::Graphics& g) override;

    /** Takes the channel's clip flag and repaints. */
    void timerCallback() override;

    /** The output channel shown: 0 left, 1 right. */
    int getChannel() const noexcept    { return channel; }

private:
    /** The channel's stored peak, leaving a third of it for the next repaint. */
    double takePeak() noexcept;

    //==============================================================================
    GlimmerdeepAudioProcessor& processor;
    const int channel;
    float heldLevel = 0.0f;     // meter units
    juce::Image levelImage;
    juce::Image clipImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Meter)
};
