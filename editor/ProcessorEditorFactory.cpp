#include "editor/GlimmerdeepAudioProcessorEditor.h"
#include "processor/GlimmerdeepAudioProcessor.h"

juce::AudioProcessorEditor* GlimmerdeepAudioProcessor::createEditor()  { return new GlimmerdeepAudioProcessorEditor (*this); }
bool GlimmerdeepAudioProcessor::hasEditor() const                      { return true; }
