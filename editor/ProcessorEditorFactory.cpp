#include "editor/GlimmerdeepAudioProcessorEditor.h"
#include "processor/GlimmerdeepAudioProcessor.h"

// Where the processor meets its editor: making one, and resizing an open one when the host
// restores a state that stores another height.

juce::AudioProcessorEditor* GlimmerdeepAudioProcessor::createEditor()  { return new GlimmerdeepAudioProcessorEditor (*this); }
bool GlimmerdeepAudioProcessor::hasEditor() const                      { return true; }

void GlimmerdeepAudioProcessor::resizeEditorToStoredHeight (juce::AudioProcessorEditor& editor) const
{
    if (auto* ours = dynamic_cast<GlimmerdeepAudioProcessorEditor*> (&editor))
        ours->resizeToStoredHeight (uiHeight);
}
