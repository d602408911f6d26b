/*
 * Writes the processor's state into a program element and applies one back. createStateXml stores
 * the editor height, the animation flag, the current program index, the program's name and each
 * parameter's normalised value. applyProgramXml takes the name from the element itself, while
 * applyProgram is also called for factory programs, whose current name comes from the bank
 * instead.
 */
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/ProgramAttributes.h"

namespace Attribute = ProgramAttributes;

//==============================================================================
void GlimmerdeepAudioProcessor::createStateXml (juce::XmlElement& element)
{
    element.setTagName (stateTypeName);

    element.setAttribute (Attribute::uiHeight, uiHeight.load());
    element.setAttribute (Attribute::animateDisplay, animateDisplay ? 1 : 0);
    element.setAttribute (Attribute::currentProgram, currentProgram.load());
    element.setAttribute (Attribute::programName, programName.get());

    for (const auto* id : ParameterIds::all)
        if (auto* parameter = parameters.getParameter (id))
            element.setAttribute (id, (double) parameter->getValue());
}

void GlimmerdeepAudioProcessor::applyProgramXml (const juce::XmlElement& element)
{
    applyProgram (element, element.getStringAttribute (Attribute::programName));
}

void GlimmerdeepAudioProcessor::applyProgram (const juce::XmlElement& element, const juce::String& name)
{
    // An element with no attributes at all changes nothing, not even the program index or name.
    if (element.getNumAttributes() == 0)
        return;

    uiHeight = Attribute::readInteger (element.getStringAttribute (Attribute::uiHeight));
    currentProgram = Attribute::readInteger (element.getStringAttribute (Attribute::currentProgram));

    // The index just read picks the bank slot that is renamed: an index below 0 renames the first
    // program, and one past the last renames none.
    changeProgramName (currentProgram, name);

    // Every parameter is set and announced, also those the element leaves out, so that the
    // engine hears each value that differs from what it has.
    for (const auto* id : ParameterIds::all)
        applyStoredParameterValue (element, id);

    programChanged = true;
}

void GlimmerdeepAudioProcessor::applyStoredParameterValue (const juce::XmlElement& element, const char* parameterID)
{
    auto* parameter = parameters.getParameter (parameterID);

    if (parameter == nullptr)
        return;

    auto value = parameter->getValue();

    if (element.hasAttribute (parameterID))
        value = Attribute::readNormalisedValue (element.getStringAttribute (parameterID));

    parameter->setValueNotifyingHost (value);
}
