#include "processor/GlimmerdeepAudioProcessor.h"

// The factory programs as the host's program list and program parameter see them; the
// editor's menu, program buttons and name field use the same five operations.

// The host lists every program the bank offers, whatever the bank's document holds.
int GlimmerdeepAudioProcessor::getNumPrograms()      { return factoryPresets->numPresets; }
int GlimmerdeepAudioProcessor::getCurrentProgram()   { return currentProgram; }

void GlimmerdeepAudioProcessor::setCurrentProgram (int index)
{
    // Selecting the current program again keeps whatever has been changed since.
    if (index == currentProgram)
        return;

    auto* program = factoryPresets->getProgram (index);

    if (program == nullptr)
        return;

    // The element keeps the name the document gave it; the program's current name is the
    // bank's.
    currentProgram = index;
    applyProgram (*program, factoryPresets->getProgramName (index));
}

const juce::String GlimmerdeepAudioProcessor::getProgramName (int index)
{
    return factoryPresets->getProgramName (index);
}

void GlimmerdeepAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    programName = newName;
    factoryPresets->setProgramName (index, newName);
}
