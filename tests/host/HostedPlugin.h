#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "support/MessagePump.h"

/**
    The built VST3 bundle, loaded as a host loads it: through JUCE's VST3 hosting, with no
    knowledge of the plug-in's own classes.
*/
namespace HostedPlugin
{
    /** The bundle folder "Glimmerdeep 4.vst3" next to the build's binary. */
    inline juce::File bundle()
    {
        // The binary lies at <bundle>/Contents/x86_64-linux/<name>.so
        return juce::File (GLIMMERDEEP_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory();
    }

    /** What the host's scan finds in the bundle. */
    inline juce::OwnedArray<juce::PluginDescription> scan()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundle().getFullPathName());
        return found;
    }

    /** A fresh instance, created on the message thread at the given rate and block size. */
    inline std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 44100.0, int blockSize = 512)
    {
        auto found = scan();
        if (found.isEmpty())
            return nullptr;

        juce::VST3PluginFormat format;
        juce::String error;
        return format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
    }

    /** Runs the message loop for a moment so that queued notifications reach the host side. */
    inline void pumpMessages (int milliseconds = 50)
    {
        TestSupport::pumpMessagesFor (milliseconds);
    }
}
