#include "editor/GlimmerdeepAudioProcessorEditor.h"

#include "processor/GlimmerdeepAudioProcessor.h"

GlimmerdeepAudioProcessorEditor::GlimmerdeepAudioProcessorEditor (GlimmerdeepAudioProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit),
      processor (processorToEdit)
{
    editorBase = std::make_unique<EditorBase> (processor);
    editorBase->setBounds (0, 0, editorBase->baseWidth, editorBase->baseHeight);

    aspectRatio = (float) editorBase->baseWidth / (float) editorBase->baseHeight;
    getConstrainer()->setFixedAspectRatio (aspectRatio);

    // The window is not visible yet, so this first size is not recorded as the user's.
    const auto initialSize = sizeForStoredHeight (processor.uiHeight.load(), aspectRatio, designSize());
    setSize (initialSize.width, initialSize.height);

    setResizable (true, true);

    // Applies the limits and the fixed ratio to the size just set, as JUCE's constrainer
    // rounds it.
    setResizeLimits (minimumWidth, minimumHeight, editorBase->baseWidth, editorBase->baseHeight);

    addAndMakeVisible (*editorBase);
}

GlimmerdeepAudioProcessorEditor::~GlimmerdeepAudioProcessorEditor()
{
    editorBase.reset();
}

//==============================================================================
void GlimmerdeepAudioProcessorEditor::paint (juce::Graphics&)
{
    // The interface covers the whole window.
}

void GlimmerdeepAudioProcessorEditor::resized()
{
    const auto width = getWidth();

    if (width == 0)
        return;

    const auto height = getHeight();

    // One factor for both axes, taken from the width: the interface keeps its proportions.
    const auto scale = (float) width / (float) editorBase->baseWidth;
    editorBase->setTransform (juce::AffineTransform::scale (scale, scale));

    // Only a size the user or the host gave the open window is remembered.
    if (isVisible())
        processor.uiHeight = height;
}

//==============================================================================
EditorLayout::Size GlimmerdeepAudioProcessorEditor::sizeForStoredHeight (int storedHeight, float aspectRatio,
                                                                         EditorLayout::Size design) noexcept
{
    auto height = storedHeight == 0 ? defaultHeight : storedHeight;

    // The smallest height whose width reaches the minimum width at this ratio.
    const auto smallestHeight = juce::jmax (minimumHeight, (int) std::ceil ((float) minimumWidth / aspectRatio));
    height = juce::jlimit (smallestHeight, juce::jmax (smallestHeight, design.height), height);

    return { (int) ((float) height * aspectRatio), height };
}

void GlimmerdeepAudioProcessorEditor::resizeToStoredHeight (int storedHeight)
{
    JUCE_ASSERT_MESSAGE_THREAD

    const auto size = sizeForStoredHeight (storedHeight, aspectRatio, designSize());
    setSize (size.width, size.height);
}

EditorLayout::Size GlimmerdeepAudioProcessorEditor::designSize() const noexcept
{
    return { editorBase->baseWidth, editorBase->baseHeight };
}
