#include "processor/GlimmerdeepAudioProcessor.h"

// The processor's audio operations. Until the reverb network is wired in, audio passes
// through untouched.

void GlimmerdeepAudioProcessor::prepareToPlay (double, int)
{
    setLatencySamples (0);
}

void GlimmerdeepAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    wasProcessing = true;
}
