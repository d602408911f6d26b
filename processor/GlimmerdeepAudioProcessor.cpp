#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/FactoryPresetsXml.h"
#include "processor/ParameterIds.h"
#include "engine/ReverbEngine.h"

#include <limits>

GlimmerdeepAudioProcessor::GlimmerdeepAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr)
{
    // The engine exists before any parameter, so every parameter change reaches it.
    engine = std::make_unique<ReverbEngine> (*this);
    createParameters();
    engine->attachParameters();

    stateTypeName = juce::String (JucePlugin_Name).replaceCharacter (' ', '_');
    parameters.state = juce::ValueTree (juce::Identifier (stateTypeName));

    factoryPresets = PresetBank::fromDocument (FactoryPresetsXml);

    // The plug-in starts with the first factory program in every parameter and the engine.
    currentProgram = 0;
    if (auto* firstProgram = factoryPresets->getProgram (0))
        applyProgram (*firstProgram, factoryPresets->getProgramName (0));
}

GlimmerdeepAudioProcessor::~GlimmerdeepAudioProcessor() = default;

//==============================================================================
const juce::String GlimmerdeepAudioProcessor::getName() const    { return JucePlugin_Name; }

void GlimmerdeepAudioProcessor::releaseResources()
{
    // Buffers stay allocated between activations: the next one starts without allocating.
}

double GlimmerdeepAudioProcessor::getTailLengthSeconds() const
{
    // A decay of up to two minutes plus a feeding-back echo: hosts must never cut the tail.
    return std::numeric_limits<double>::infinity();
}

bool GlimmerdeepAudioProcessor::acceptsMidi() const   { return true; }
bool GlimmerdeepAudioProcessor::producesMidi() const  { return false; }
bool GlimmerdeepAudioProcessor::isMidiEffect() const  { return false; }

bool GlimmerdeepAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}
