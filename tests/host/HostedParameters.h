#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    Parameter helpers for a hosted instance of the plug-in.
*/
namespace HostedParameters
{
    /** The plug-in's own parameters come first in the host's list. */
    inline constexpr int numOwnParameters = 21;

    /** The hosted parameter with this name, or nullptr. */
    inline juce::AudioProcessorParameter* find (juce::AudioPluginInstance& plugin, const juce::String& name)
    {
        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (100) == name)
                return parameter;

        return nullptr;
    }

    /** Sets a parameter found by its name to a normalised value. */
    inline bool setByName (juce::AudioPluginInstance& plugin, const juce::String& name, float normalisedValue)
    {
        auto* parameter = find (plugin, name);

        if (parameter == nullptr)
            return false;

        parameter->setValue (normalisedValue);
        return true;
    }
}
