/*
 * Loads the built VST3 bundle through the hosting helpers, prepares it at 48 kHz with 512-sample
 * blocks, and calls processBlock one block at a time as a host would, copying each processed block
 * into one long output buffer. Two tests measure the RMS of time windows in that output to check
 * that the reverb tail decays, or stays audible, after the input stops. The third switches on the
 * host-visible bypass parameter after one block and demands bit-exact passthrough. Each test makes
 * its own instance, so parameter changes never carry from one test to the next.
 */
#include <gtest/gtest.h>

#include "host/HostedParameters.h"
#include "host/HostedPlugin.h"

// The reverb as a host hears it: the built bundle loaded through JUCE's VST3 hosting, fed
// blocks the way a host feeds them.

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    /** A loaded, prepared instance, starting from its first factory program. */
    std::unique_ptr<juce::AudioPluginInstance> preparedPlugin()
    {
        auto plugin = HostedPlugin::load (sampleRate, blockSize);
        // load returns nullptr when the scan finds nothing; prepareToPlay is skipped then, so the
        // caller's ASSERT_NE reports the failure.
        if (plugin != nullptr)
        {
            plugin->prepareToPlay (sampleRate, blockSize);
        }
        return plugin;
    }

    /** Runs a stereo impulse and then silence through the plug-in for the given time. */
    juce::AudioBuffer<float> impulseResponse (juce::AudioPluginInstance& plugin, double seconds)
    {
        // Truncates to whole blocks: 4 s gives 4 × 48000 / 512 = 375 blocks exactly, but a length
        // that isn't a block multiple loses its partial last block.
        const int numBlocks = (int) (seconds * sampleRate / blockSize);
        juce::AudioBuffer<float> response (2, numBlocks * blockSize);
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;

        for (int b = 0; b < numBlocks; ++b)
        {
            // The block is reused and processBlock leaves output in it, so clearing it keeps that
            // output from being fed back in; only block 0 carries the impulse.
            block.clear();
            if (b == 0)
            {
                block.setSample (0, 0, 1.0f);
                block.setSample (1, 0, 1.0f);
            }

            // Processing happens in place, so after this call the block holds the plug-in's
            // output.
            plugin.processBlock (block, midi);
            for (int c = 0; c < 2; ++c)
                response.copyFrom (c, b * blockSize, block, c, 0, blockSize);
        }

        return response;
    }

    double rmsBetween (const juce::AudioBuffer<float>& signal, double fromSeconds, double toSeconds)
    {
        // Seconds become sample indexes, and callers must keep windows inside the buffer: 3.0 to
        // 3.5 s gives start 144000 and length 24000, ending at 168000 of the 192000 samples in a 4
        // s response.
        const int start = (int) (fromSeconds * sampleRate);
        const int length = (int) ((toSeconds - fromSeconds) * sampleRate);
        // hypot of the two channel RMS levels divided by √2 equals sqrt((r0² + r1²) / 2), the RMS
        // over both channels together.
        return std::hypot (signal.getRMSLevel (0, start, length), signal.getRMSLevel (1, start, length)) / std::sqrt (2.0);
    }

    bool allFinite (const juce::AudioBuffer<float>& signal)
    {
        for (int c = 0; c < signal.getNumChannels(); ++c)
            for (int i = 0; i < signal.getNumSamples(); ++i)
                if (! std::isfinite (signal.getSample (c, i)))
                    return false;
        return true;
    }
}

TEST (HostedReverb, StereoImpulseComesOutAsADecayingTail)
{
    auto plugin = preparedPlugin();
    ASSERT_NE (plugin, nullptr);

    // Wet only, two seconds of decay.
    ASSERT_TRUE (HostedParameters::setByName (*plugin, "Using Dry", 0.0f));
    // Text "2" becomes a normalised value through the parameter at index 1 of the host's list, so
    // this sets two seconds only if that parameter is the one named "Decay".
    ASSERT_TRUE (HostedParameters::setByName (*plugin, "Decay", plugin->getParameters()[1]->getValueForText ("2")));
    const auto response = impulseResponse (*plugin, 4.0);

    ASSERT_TRUE (allFinite (response));

    const double early = rmsBetween (response, 0.05, 0.5);
    const double middle = rmsBetween (response, 1.0, 1.5);
    const double late = rmsBetween (response, 3.0, 3.5);
    // The factor of 3 means each window must be about 9.5 dB louder than the one about 1.5 to 2
    // seconds later.
    EXPECT_GT (early, 1.0e-4);
    EXPECT_GT (middle, 0.0);
    EXPECT_GT (early, 3.0 * middle);
    EXPECT_GT (middle, 3.0 * late);
}

TEST (HostedReverb, DefaultSettingsGiveAnAudibleTail)
{
    auto plugin = preparedPlugin();
    ASSERT_NE (plugin, nullptr);

    // A quarter of a second of noise, then silence.
    constexpr int burstBlocks = (int) (0.25 * sampleRate / blockSize);
    // Both counts truncate: 0.25 s gives 23 blocks (23.4375), and 1.5 s gives 140 blocks
    // (140.625).
    constexpr int totalBlocks = (int) (1.5 * sampleRate / blockSize);
    juce::Random random (5);
    juce::AudioBuffer<float> output (2, totalBlocks * blockSize), block (2, blockSize);
    juce::MidiBuffer midi;
    double burstSquares = 0.0;

    for (int b = 0; b < totalBlocks; ++b)
    {
        block.clear();
        if (b < burstBlocks)
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < blockSize; ++i)
                {
                    // Uniform noise in [-0.15, 0.15), from a fixed seed, so each run feeds the
                    // same burst.
                    const float v = 0.3f * (random.nextFloat() - 0.5f);
                    block.setSample (c, i, v);
                    burstSquares += (double) v * v;
                }

        plugin->processBlock (block, midi);
        for (int c = 0; c < 2; ++c)
            output.copyFrom (c, b * blockSize, block, c, 0, blockSize);
    }

    ASSERT_TRUE (allFinite (output));

    // Half a second to a second after the burst has stopped, the room still answers it
    // clearly: within 40 dB of the burst's own level.
    const double burstRms = std::sqrt (burstSquares / (2.0 * burstBlocks * blockSize));
    // 23 × 512 / 48000 ≈ 0.245 s, so the tail window runs from about 0.745 s to 1.245 s, inside
    // the 1.493 s of output.
    const double burstEnd = burstBlocks * blockSize / sampleRate;
    const double tailRms = rmsBetween (output, burstEnd + 0.5, burstEnd + 1.0);
    // Above -40 dB means the tail's RMS must exceed 1% of the burst's RMS.
    EXPECT_GT (juce::Decibels::gainToDecibels (tailRms / burstRms), -40.0) << "tail " << tailRms << ", burst " << burstRms;
}

TEST (HostedReverb, BypassPassesTheAudioUnchanged)
{
    auto plugin = preparedPlugin();
    ASSERT_NE (plugin, nullptr);

    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);

    juce::Random random (3);
    juce::AudioBuffer<float> input (2, blockSize);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < blockSize; ++i)
            input.setSample (c, i, random.nextFloat() - 0.5f);

    juce::MidiBuffer midi;
    juce::AudioBuffer<float> block (input);
    // With bypass still off, this block sets the reverb ringing, so the later blocks also show
    // that no tail leaks through while bypassed.
    plugin->processBlock (block, midi); // a tail is ringing now

    bypass->setValue (1.0f);

    for (int b = 0; b < 4; ++b)
    {
        // processBlock overwrote the block, so the input is restored before each pass.
        block.makeCopyOf (input);
        plugin->processBlock (block, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_EQ (block.getSample (c, i), input.getSample (c, i)) << "block " << b << ", channel " << c << ", sample " << i;
    }

    plugin->releaseResources();
}
