/*
 * Loads the built bundle through JUCE's hosting helpers and checks what a host sees. The checks
 * cover the scanned description, the order and names of the parameter list, labels, defaults and
 * value texts, an automated value reaching the plug-in, which bus layouts are accepted, and audio
 * coming back finite and changed. Each test loads its own instance. The name table fixes the order
 * of the plug-in's own parameters, and its length is the count the other checks build on.
 */
#include <gtest/gtest.h>

#include "host/HostedParameters.h"
#include "host/HostedPlugin.h"

namespace
{
    // In the order the host lists them, repeated names included: "Echo delay" appears twice, and
    // both entries count.
    const char* const ownParameterNames[] = {
        "High Cut", "Decay", "Echo delay", "Echo delay", "Echo feedback", "Echo Bounce",
        "Mono toggle", "L&R Cross Over", "Echo gain", "Low cut", "Spread", "Pitch", "Input Delay",
        "Low Freq Cut", "High Freq Cut", "Dry mix", "Wet mix", "Using Dry", "BPM delay",
        "Animate Display", "Reverb category"
    };

    constexpr int numOwnParameters = (int) std::size (ownParameterNames);
    // 16 channels times 130 controllers each gives 2080 parameters, named from "MIDI CC 0|0" to
    // "MIDI CC 15|129".
    constexpr int numMidiControllerParameters = 16 * 130;

}

TEST (HostScan, FindsThePluginUnderItsNameVendorAndCategory)
{
    auto found = HostedPlugin::scan();
    ASSERT_EQ (found.size(), 1);

    const auto& description = *found[0];
    EXPECT_EQ (description.name, "Glimmerdeep 4");
    EXPECT_EQ (description.descriptiveName, "Glimmerdeep 4");
    EXPECT_EQ (description.manufacturerName, "Tarnvale");
    EXPECT_EQ (description.version, "4.1.1");
    EXPECT_EQ (description.category, "Fx|Reverb");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST (HostedParameters, OwnParametersThenBypassThenMidiControllers)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    const auto& parameters = plugin->getParameters();
    // Checked before indexing, so that the name loop and the Bypass entry stay in bounds.
    ASSERT_GE (parameters.size(), numOwnParameters + 1);

    for (int i = 0; i < numOwnParameters; ++i)
        EXPECT_EQ (parameters[i]->getName (100), ownParameterNames[i]) << "parameter " << i;

    int next = numOwnParameters;
    EXPECT_EQ (parameters[next++]->getName (100), "Bypass");

    // The Program parameter exists only when there is more than one program, so next moves past it
    // only in that case.
    if (plugin->getNumPrograms() > 1)
        EXPECT_EQ (parameters[next++]->getName (100), "Program");

    // With programs there are 21 own parameters, then Bypass and Program, then 2080 controllers:
    // 2103 in all.
    ASSERT_EQ (parameters.size(), next + numMidiControllerParameters);
    EXPECT_EQ (parameters[next]->getName (100), "MIDI CC 0|0");
    EXPECT_EQ (parameters.getLast()->getName (100), "MIDI CC 15|129");
}

TEST (HostedParameters, UnitsDefaultsAndValueTexts)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    auto* highCut = HostedParameters::find (*plugin, "High Cut");
    auto* decay = HostedParameters::find (*plugin, "Decay");
    auto* inputDelay = HostedParameters::find (*plugin, "Input Delay");
    auto* dry = HostedParameters::find (*plugin, "Dry mix");
    ASSERT_TRUE (highCut != nullptr && decay != nullptr && inputDelay != nullptr && dry != nullptr);

    EXPECT_EQ (highCut->getLabel(), "Hz");
    EXPECT_EQ (decay->getLabel(), "s");
    EXPECT_EQ (dry->getLabel(), "dB");
    // Defaults are normalised values: a default of 0.9523 on High Cut means about 95% of the way
    // along its range.
    EXPECT_NEAR (highCut->getDefaultValue(), 0.9523f, 1.0e-4f);
    EXPECT_NEAR (inputDelay->getDefaultValue(), 0.001f, 1.0e-6f);

    EXPECT_EQ (highCut->getText (1.0f, 100), "23000");
    const auto decayText = decay->getText (decay->getDefaultValue(), 100);
    // The decay text carries seven digits after the point, as in "4.0000000".
    EXPECT_EQ (decayText.fromFirstOccurrenceOf (".", false, false).length(), 7) << decayText;
    EXPECT_NEAR (decayText.getDoubleValue(), 4.0, 1.0e-5);
    EXPECT_EQ (dry->getText (1.0f, 100), "0.0000000");
}

TEST (HostedParameters, AutomationReachesThePlugin)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    auto* spread = HostedParameters::find (*plugin, "Spread");
    ASSERT_NE (spread, nullptr);

    spread->setValueNotifyingHost (0.25f);
    // Runs queued messages before the value is read back, so a change that travels through the
    // message thread has arrived.
    HostedPlugin::pumpMessages();
    EXPECT_FLOAT_EQ (spread->getValue(), 0.25f);
    EXPECT_EQ (spread->getText (spread->getValue(), 100), "0.2500000");
}

TEST (HostedLayouts, MonoAndStereoAcceptedMonoToStereoRefused)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    using Set = juce::AudioChannelSet;
    auto layoutOf = [] (Set in, Set out)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        return layout;
    };

    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (Set::stereo(), Set::stereo())));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutOf (Set::mono(), Set::mono())));
    // Mono in with stereo out is refused. The mono and stereo layouts set afterwards show that the
    // refused call did not block later changes, and the output count follows each accepted layout.
    EXPECT_FALSE (plugin->setBusesLayout (layoutOf (Set::mono(), Set::stereo())));
    EXPECT_TRUE (plugin->setBusesLayout (layoutOf (Set::mono(), Set::mono())));
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 1);
    EXPECT_TRUE (plugin->setBusesLayout (layoutOf (Set::stereo(), Set::stereo())));
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);
}

TEST (HostedAudio, StereoBlocksComeBackProcessedAndFinite)
{
    constexpr int blockSize = 256;
    auto plugin = HostedPlugin::load (48000.0, blockSize);
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, blockSize);

    // Half a second of noise: long enough for the shortest feedback line to answer, whatever
    // program the plug-in starts with.
    juce::Random random (7);
    juce::MidiBuffer midi;
    bool changed = false;

    // 48000 / 2 / 256 is 93 under integer division: 23808 samples, just under half a second.
    for (int block = 0; block < 48000 / 2 / blockSize; ++block)
    {
        juce::AudioBuffer<float> input (2, blockSize);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

        // The input is kept as a copy, so each processed sample can be compared with the sample
        // that went in.
        juce::AudioBuffer<float> buffer (input);
        plugin->processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                // ASSERT ends the test at the first non-finite sample rather than reporting every
                // one.
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
                changed = changed || buffer.getSample (channel, i) != input.getSample (channel, i);
            }
        }
    }

    // The reverb works on the blocks in place: they no longer pass through untouched.
    EXPECT_TRUE (changed);
    plugin->releaseResources();
}
