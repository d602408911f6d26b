#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
    /** Switch settings made as 0 to 1 floats count as on from the middle of their travel. */
    bool isSwitchOn (float value) noexcept    { return value >= 0.5f; }
}

void GlimmerdeepAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    if (parameterID == ParameterIds::animate)
        animateDisplay = isSwitchOn (newValue);
}
