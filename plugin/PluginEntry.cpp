#include "processor/GlimmerdeepAudioProcessor.h"

// JUCE's plug-in client calls this once for every instance a host asks for.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new GlimmerdeepAudioProcessor();
}
