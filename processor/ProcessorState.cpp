#include "processor/GlimmerdeepAudioProcessor.h"

// The host state is empty until the program element and its framing are built in.

void GlimmerdeepAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    destData.reset();
}

void GlimmerdeepAudioProcessor::setStateInformation (const void*, int) {}
