#include "editor/GlimmerdeepAudioProcessorEditor.h"
#include "processor/GlimmerdeepAudioProcessor.h"

// Where the processor meets its editor: making one, and resizing an open one when the host
// restores a state that stores another height.

juce::AudioProcessorEditor* GlimmerdeepAudioProcessor::createEditor()  { return new GlimmerdeepAudioProcessorEditor (*this); }
bool GlimmerdeepAudioProcessor::hasEditor() const                      { return true; }

void GlimmerdeepAudioProcessor::resizeOpenEditorToStoredHeight()
{
    // The host's editor window is made, resized and destroyed on the message thread. A host
    // that restores its state on another thread must not touch the editor: the one it finds
    // may be closed, or half destroyed, before it could resize it. The resize is handed over
    // instead, and the message thread looks up whichever editor is open when it runs it.
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        openEditorResize.request();
        return;
    }

    if (auto* editor = dynamic_cast<GlimmerdeepAudioProcessorEditor*> (getActiveEditor()))
        editor->resizeToStoredHeight (uiHeight);
}
