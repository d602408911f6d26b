#include "processor/GlimmerdeepAudioProcessor.h"

juce::AudioProcessorEditor* GlimmerdeepAudioProcessor::createEditor()  { return nullptr; }
bool GlimmerdeepAudioProcessor::hasEditor() const                      { return false; }
