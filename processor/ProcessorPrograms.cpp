#include "processor/GlimmerdeepAudioProcessor.h"

// One unnamed program until the factory bank is built in.

int GlimmerdeepAudioProcessor::getNumPrograms()                              { return 1; }
int GlimmerdeepAudioProcessor::getCurrentProgram()                           { return currentProgram; }
void GlimmerdeepAudioProcessor::setCurrentProgram (int)                      {}
const juce::String GlimmerdeepAudioProcessor::getProgramName (int)           { return programName; }
void GlimmerdeepAudioProcessor::changeProgramName (int, const juce::String& newName)  { programName = newName; }
