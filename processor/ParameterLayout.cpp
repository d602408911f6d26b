/*
 * Builds the processor's parameter tree. createParameters first builds each range from
 * ParameterRanges, then adds eighteen float parameters, two booleans and one integer category, in
 * a fixed order. Each float and boolean registers the processor as its listener right after it is
 * added, so parameterChanged hears 20 of the 21 parameters; the category gets no listener. The
 * constructor calls this after creating the engine and before attaching the engine to the
 * parameters.
 */
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/ParameterRanges.h"

void GlimmerdeepAudioProcessor::addFloatParameter (const juce::String& parameterID, const juce::String& name,
                                                   juce::NormalisableRange<float> range, float defaultValue,
                                                   const juce::String& unitLabel)
{
    // The range is moved into the parameter, and the label goes into its attributes; the editor
    // picks out switches by the switchLabel set this way.
    parameters.createAndAddParameter (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { parameterID, 0 }, name, std::move (range), defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (unitLabel)));
    // From here on, every change to this parameter reaches parameterChanged, on whichever thread
    // made it.
    parameters.addParameterListener (parameterID, this);
}

// Same as the labelled overload but with JUCE's default empty label; spread, pitch and the two
// damping parameters use it.
void GlimmerdeepAudioProcessor::addFloatParameter (const juce::String& parameterID, const juce::String& name,
                                                   juce::NormalisableRange<float> range, float defaultValue)
{
    parameters.createAndAddParameter (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { parameterID, 0 }, name, std::move (range), defaultValue));
    parameters.addParameterListener (parameterID, this);
}

void GlimmerdeepAudioProcessor::createParameters()
{
    namespace ID = ParameterIds;
    namespace Range = ParameterRanges;

    // The eleven ranges, built first: ranges that several parameters share are equal copies.
    auto highCutRange = Range::cutFrequency();
    // Low cut and high cut each get their own copy of the same range: 0 to 23000 Hz, skew 0.35,
    // whole-hertz steps.
    auto lowCutRange = Range::cutFrequency();
    auto decayRange = Range::decayTime();
    auto echoDelayRange = Range::echoDelayTime();
    auto echoBeatsRange = Range::echoDelayBeats();
    auto feedbackRange = Range::echoFeedback();
    auto unitRange = Range::unit();
    auto squaredGainRange = Range::squaredGain();
    auto pitchRange = Range::pitch();
    auto preDelayRange = Range::preDelayTime();
    auto highDampRange = Range::highDamping();
    auto linearGainRange = Range::linearGain();

    // Creation order is binding: hosts list the parameters in it, states store them in it and
    // programs are applied in it.
    addFloatParameter (ID::highCut,        "High Cut",        highCutRange,     20000.0f, "Hz");
    addFloatParameter (ID::decay,          "Decay",           decayRange,       4.0f,     "s");
    addFloatParameter (ID::echoDelay,      "Echo delay",      echoDelayRange,   1.0f,     "ms");
    // This shares the name "Echo delay" with the millisecond parameter above; only the ID and the
    // " B" label tell them apart.
    addFloatParameter (ID::echoDelayBeats, "Echo delay",      echoBeatsRange,   1.0f,     " B");
    addFloatParameter (ID::echoFeedback,   "Echo feedback",   feedbackRange,    50.0f,    "%");
    addFloatParameter (ID::echoBounce,     "Echo Bounce",     unitRange,        0.5f,     ID::switchLabel);
    addFloatParameter (ID::mono,           "Mono toggle",     unitRange,        0.5f,     ID::switchLabel);
    addFloatParameter (ID::crossOver,      "L&R Cross Over",  unitRange,        0.0f,     ID::switchLabel);
    // Echo gain and wet share the squared taper from -100 dB, where the gain is silence, to 0 dB;
    // echo gain starts at that floor.
    addFloatParameter (ID::echoGain,       "Echo gain",       squaredGainRange, -100.0f,  "dB");
    addFloatParameter (ID::lowCut,         "Low cut",         lowCutRange,      0.0f,     "Hz");
    addFloatParameter (ID::spread,         "Spread",          unitRange,        0.5f);
    addFloatParameter (ID::pitch,          "Pitch",           pitchRange,       0.0f);
    // 0.5 ms is kept as the stored default; the whole-millisecond interval makes hosts see 1 ms.
    addFloatParameter (ID::preDelay,       "Input Delay",     preDelayRange,    0.5f,     "ms");
    addFloatParameter (ID::lowDamp,        "Low Freq Cut",    unitRange,        0.5f);
    addFloatParameter (ID::highDamp,       "High Freq Cut",   highDampRange,    0.5f);
    // Dry uses the linear taper instead: its normalised position is the amplitude itself, not the
    // amplitude's square root.
    addFloatParameter (ID::dry,            "Dry mix",         linearGainRange,  0.0f,     "dB");
    addFloatParameter (ID::wet,            "Wet mix",         squaredGainRange, 0.0f,     "dB");
    addFloatParameter (ID::dryToggle,      "Using Dry",       unitRange,        1.0f,     ID::switchLabel);

    // These two settings are real booleans, so they use AudioParameterBool rather than a 0 to 1
    // float with the switch label.
    parameters.createAndAddParameter (std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID { ID::beats, 0 }, "BPM delay", false));
    parameters.addParameterListener (ID::beats, this);

    parameters.createAndAddParameter (std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID { ID::animate, 0 }, "Animate Display", true));
    parameters.addParameterListener (ID::animate, this);

    // The category only labels the settings: nothing in the sound listens to it.
    parameters.createAndAddParameter (std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID { ID::category, 0 }, "Reverb category", 0, 10, 0));
}
