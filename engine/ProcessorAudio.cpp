#include "engine/ReverbEngine.h"
#include "processor/GlimmerdeepAudioProcessor.h"

// The processor's audio operations: preparation, block processing and bypass.

namespace
{
    /** The host's tempo for this block, or the default when it reports none. */
    double blockTempo (juce::AudioPlayHead* playHead)
    {
        if (playHead != nullptr)
            if (const auto position = playHead->getPosition())
                if (const auto bpm = position->getBpm())
                    return *bpm;

        return ReverbMaths::defaultTempoBpm;
    }

    /** A NaN tempo counts as unchanged. */
    bool tempoChanged (double tempo, double lastTempo) noexcept
    {
        return tempo < lastTempo || tempo > lastTempo;
    }
}

void GlimmerdeepAudioProcessor::prepareToPlay (double sampleRate, int)
{
    engine->prepare (sampleRate);

    // The cut corners and the echo are set in hertz and time: at a new rate they need new
    // coefficients and frame counts, or a 48 kHz host would hear them 8 % off.
    engine->recomputeRateDependentSettings();

    setLatencySamples (0);
}

void GlimmerdeepAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    // An echo in beats follows the host's tempo; this may resize it, before the block.
    const double tempo = blockTempo (getPlayHead());

    if (tempoChanged (tempo, hostBpm) && engine->beatsSwitchValue() > 0.5f)
    {
        hostBpm = tempo;
        engine->setEchoDelayBeats ((double) engine->echoBeatsValue());
    }

    if (getTotalNumInputChannels() != getTotalNumOutputChannels())
    {
        buffer.clear();
        return;
    }

    const int numChannels = buffer.getNumChannels();
    float* left = numChannels > 0 ? buffer.getWritePointer (0) : nullptr;
    float* right = getTotalNumInputChannels() == 1 || numChannels < 2 ? left : buffer.getWritePointer (1);

    engine->process (left, right, left != nullptr ? buffer.getNumSamples() : 0);
    wasProcessing = true;
}

void GlimmerdeepAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    if (getTotalNumInputChannels() != getTotalNumOutputChannels())
    {
        buffer.clear();
        return;
    }

    // The audio passes untouched (taking the channels for writing marks the buffer as not
    // clear); the first bypassed block ends the tail, so processing resumes from silence.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.getWritePointer (channel);

    if (wasProcessing)
    {
        engine->reset();
        wasProcessing = false;
    }
}
