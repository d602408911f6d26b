/*
 * Checks what the processor reports to a host before any audio runs. That covers its name and
 * state type, an infinite positive tail, MIDI in but not out, no bypass parameter, no latency, and
 * the starting values of hostBpm and uiHeight. It has one stereo input bus and one stereo output
 * bus, and layoutOf builds layouts to show which combinations isBusesLayoutSupported accepts. The
 * last test processes a block after releaseResources and checks that the output stays finite.
 */
#include <gtest/gtest.h>

#include "processor/GlimmerdeepAudioProcessor.h"

namespace
{
    using Set = juce::AudioChannelSet;

    // Each set is appended in list order, so an empty list gives a layout with no bus on that
    // side.
    juce::AudioProcessor::BusesLayout layoutOf (std::vector<Set> inputs, std::vector<Set> outputs)
    {
        juce::AudioProcessor::BusesLayout layout;
        for (auto& set : inputs)   layout.inputBuses.add (set);
        for (auto& set : outputs)  layout.outputBuses.add (set);
        return layout;
    }
}

TEST (ProcessorProperties, IdentityAndHostAnswers)
{
    GlimmerdeepAudioProcessor processor;

    EXPECT_EQ (processor.getName(), "Glimmerdeep 4");
    EXPECT_EQ (processor.stateTypeName, "Glimmerdeep_4");
    EXPECT_EQ (processor.parameters.state.getType().toString(), "Glimmerdeep_4");
    // isinf is also true for minus infinity, hence the separate check that the tail is positive.
    EXPECT_TRUE (std::isinf (processor.getTailLengthSeconds()));
    EXPECT_GT (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.hostBpm.load(), 120.0);
    EXPECT_EQ (processor.uiHeight.load(), 0);
}

TEST (ProcessorProperties, BusesAreInputAndOutputInStereo)
{
    GlimmerdeepAudioProcessor processor;

    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), Set::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), Set::stereo());
    EXPECT_TRUE (processor.getBus (true, 0)->isEnabledByDefault());
    EXPECT_TRUE (processor.getBus (false, 0)->isEnabledByDefault());
}

TEST (ProcessorProperties, OnlyMatchingMonoOrStereoLayoutsAreAccepted)
{
    GlimmerdeepAudioProcessor processor;

    struct Case { const char* what; juce::AudioProcessor::BusesLayout layout; bool accepted; };
    // Only mono to mono and stereo to stereo pass. Mismatched widths, a missing or disabled bus,
    // and wider matching sets such as LCR or quad are all refused.
    const Case cases[] = {
        { "mono to mono",        layoutOf ({ Set::mono() },   { Set::mono() }),   true },
        { "stereo to stereo",    layoutOf ({ Set::stereo() }, { Set::stereo() }), true },
        { "mono to stereo",      layoutOf ({ Set::mono() },   { Set::stereo() }), false },
        { "stereo to mono",      layoutOf ({ Set::stereo() }, { Set::mono() }),   false },
        { "no input bus",        layoutOf ({},                { Set::stereo() }), false },
        { "output disabled",     layoutOf ({ Set::stereo() }, { Set::disabled() }), false },
        { "both disabled",       layoutOf ({ Set::disabled() }, { Set::disabled() }), false },
        { "LCR to LCR",          layoutOf ({ Set::createLCR() }, { Set::createLCR() }), false },
        { "quad to quad",        layoutOf ({ Set::quadraphonic() }, { Set::quadraphonic() }), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (processor.isBusesLayoutSupported (c.layout), c.accepted) << c.what;
}

// releaseResources followed by processBlock, with no new prepareToPlay, must still turn a silent
// block into finite samples.
TEST (ProcessorProperties, ReleaseThenProcessKeepsWorking)
{
    GlimmerdeepAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);
    processor.releaseResources();

    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
}
