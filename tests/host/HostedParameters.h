#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    Parameter helpers for a hosted instance of the plug-in.
*/
namespace HostedParameters
{
    /** The plug-in's own parameters come first in the host's list. */
    inline constexpr int numOwnParameters = 21;

    /** Sends every own parameter to the plug-in at the value the host holds for it. Each is
        moved away and back, with a block processed after each step (the host delivers changes
        with the blocks), so the plug-in hears every value even where it did not change. */
    inline void announceAll (juce::AudioPluginInstance& plugin, int blockSize)
    {
        const auto& parameters = plugin.getParameters();
        std::vector<float> values;

        for (int i = 0; i < numOwnParameters; ++i)
            values.push_back (parameters[i]->getValue());

        juce::AudioBuffer<float> silence (plugin.getTotalNumOutputChannels(), blockSize);
        juce::MidiBuffer midi;

        for (int step = 0; step < 2; ++step)
        {
            for (int i = 0; i < numOwnParameters; ++i)
            {
                const float value = values[(size_t) i];
                const float away = value < 0.5f ? value + 0.5f : value - 0.5f;
                parameters[i]->setValue (step == 0 ? away : value);
            }

            silence.clear();
            plugin.processBlock (silence, midi);
        }
    }

    /** Sets a parameter found by its name to a normalised value. */
    inline bool setByName (juce::AudioPluginInstance& plugin, const juce::String& name, float normalisedValue)
    {
        for (auto* parameter : plugin.getParameters())
        {
            if (parameter->getName (100) == name)
            {
                parameter->setValue (normalisedValue);
                return true;
            }
        }

        return false;
    }
}
