#include "editor/ValueText.h"

#include "processor/ParameterIds.h"

namespace
{
    /** Decimal places shown for a value; the cut frequencies are whole hertz. */
    constexpr int cutFrequencyDecimals = 0;
    constexpr int valueDecimals = 3;
}

juce::String ValueText::forControl (const juce::String& componentName, const juce::String& unitLabel, float value)
{
    if (unitLabel == ParameterIds::switchLabel)
        return value > 0.0f ? "on" : "off";

    const bool isCutFrequency = componentName == ParameterIds::lowCut || componentName == ParameterIds::highCut;

    // No blank between number and unit: a unit that wants one carries it (" B").
    return juce::String ((double) value, isCutFrequency ? cutFrequencyDecimals : valueDecimals) + unitLabel;
}
