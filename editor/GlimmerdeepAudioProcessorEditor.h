#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/EditorBase.h"
#include "editor/EditorLayout.h"

class GlimmerdeepAudioProcessor;

/**
    The window content the plug-in hands to the host: the whole interface, scaled.

    The interface (EditorBase) is laid out once at its design size, 1024 x 1200, and this
    window scales it uniformly to its own width. The host may resize the window at the
    design's aspect ratio between 320 pixels wide and the design size, so the interface is
    shown at full size or smaller, never larger.

    Whenever the window is resized while it is visible, its height is stored in the
    processor's uiHeight, so that the next editor opens at the same size and the size travels
    with the host's project and with program files.
*/
class GlimmerdeepAudioProcessorEditor  : public juce::AudioProcessorEditor
{
public:
    explicit GlimmerdeepAudioProcessorEditor (GlimmerdeepAudioProcessor& processor);
    ~GlimmerdeepAudioProcessorEditor() override;

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;

    //==============================================================================
    /** Height of the window when no height is stored (uiHeight 0), in pixels. */
    static constexpr int defaultHeight = 512;

    /** The smallest width and height the host may give the window, in pixels. At the fixed
        aspect ratio the width bound decides: 320 wide is 375 high. */
    static constexpr int minimumWidth = EditorLayout::smallestWidth, minimumHeight = 320;

    /** The window size for a stored height: (height × aspectRatio, truncated toward zero,
        height), computed in single precision; a stored height of 0 gives the default height.
        Heights beyond the window's limits are brought inside them first, so a damaged state
        or program file cannot ask for a window larger than the design or narrower than the
        smallest width. */
    static EditorLayout::Size sizeForStoredHeight (int storedHeight, float aspectRatio,
                                                   EditorLayout::Size designSize) noexcept;

    /** Gives the window the size for a height restored from a state (see sizeForStoredHeight),
        keeping its position. Called on the message thread, by the processor when the host
        restores a state while the editor is open. */
    void resizeToStoredHeight (int storedHeight);

    //==============================================================================
    std::unique_ptr<EditorBase> editorBase;

    /** Width over height of the design, 1024 / 1200 in single precision. */
    float aspectRatio = 1.0f;

private:
    GlimmerdeepAudioProcessor& processor;

    EditorLayout::Size designSize() const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmerdeepAudioProcessorEditor)
};
