/*
 * Maps each parameter ID to its engine setting and reads parameter values back in their own units.
 * parameterChanged compares the ID against each known ID in turn, then calls the matching
 * ReverbEngine setter or stores into its atomics; an unknown ID changes nothing. getParameterValue
 * returns the range-mapped value, or −1 when the tree has no parameter with that ID.
 */
#include "engine/ReverbEngine.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

// Each parameter change turns into engine settings at once, on the thread that made it.

void GlimmerdeepAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    namespace ID = ParameterIds;
    using ReverbMaths::gainForDecibels;
    using ReverbMaths::isSwitchOn;

    auto& reverb = *engine;
    // The value is widened once for the double setters; the switches test the float itself through
    // isSwitchOn.
    const double value = (double) newValue;

    // Echo feedback arrives in percent and is scaled by 0.01 (50 becomes 0.5). Echo, dry and wet
    // gains arrive in decibels and go through gainForDecibels. The animate switch touches only the
    // processor's display flag, not the engine.
    if      (parameterID == ID::highCut)         reverb.setHighCutHz (value);
    else if (parameterID == ID::decay)           reverb.setDecaySeconds (value);
    else if (parameterID == ID::echoDelay)       reverb.setEchoDelayMs (value);
    else if (parameterID == ID::echoDelayBeats)  reverb.setEchoDelayBeats (value);
    else if (parameterID == ID::echoFeedback)    ReverbEngine::setBoth (reverb.echo.feedback, value * 0.01);
    else if (parameterID == ID::echoBounce)      reverb.echo.bounce = isSwitchOn (newValue);
    else if (parameterID == ID::mono)            reverb.mono.exchange (isSwitchOn (newValue));
    else if (parameterID == ID::crossOver)       reverb.crossLR = isSwitchOn (newValue);
    else if (parameterID == ID::echoGain)        ReverbEngine::setBoth (reverb.echoGain, gainForDecibels (value));
    else if (parameterID == ID::lowCut)          reverb.setLowCutHz (value);
    else if (parameterID == ID::spread)          reverb.setSpread (value);
    else if (parameterID == ID::pitch)           reverb.setPitch (value);
    else if (parameterID == ID::preDelay)        reverb.setPreDelayMs (value);
    else if (parameterID == ID::lowDamp)         reverb.setLowDamping (value);
    else if (parameterID == ID::highDamp)        reverb.setHighDamping (value);
    else if (parameterID == ID::dry)             ReverbEngine::setBoth (reverb.dryGain, gainForDecibels (value));
    else if (parameterID == ID::wet)             ReverbEngine::setBoth (reverb.wetGain, gainForDecibels (value));
    else if (parameterID == ID::dryToggle)       reverb.dryEnabled = isSwitchOn (newValue);
    else if (parameterID == ID::beats)           reverb.applyEchoMode (isSwitchOn (newValue));
    else if (parameterID == ID::animate)         animateDisplay = isSwitchOn (newValue);
}

float GlimmerdeepAudioProcessor::getParameterValue (const juce::String& parameterID) const
{
    auto* parameter = parameters.getParameter (parameterID);

    if (parameter == nullptr)
        return -1.0f;

    // The range's own mapping of the value the parameter reports, not snapped again.
    const auto range = parameters.getParameterRange (parameterID);
    // getValue is normalised. Clamping it to 0–1 keeps the mapping inside the range; for example,
    // 0.5 on a linear 20–20000 range gives 10010.
    return range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, parameter->getValue()));
}
