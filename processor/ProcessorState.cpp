#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/ProgramText.h"

// The host's state: the current program element as one line of XML text in JUCE's binary
// frame ("VC2!", the text's length, the text, a zero byte).

namespace
{
    /** The first four bytes of a state block, "VC2!", read as a little-endian number. */
    constexpr juce::uint32 stateBlockMagic = 0x21324356;
}

void GlimmerdeepAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement state (stateTypeName);
    createStateXml (state);

    destData.reset();
    copyXmlToBinary (state, destData);

    programChanged = true;
}

void GlimmerdeepAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto state = readStateBlock (data, sizeInBytes);

    if (state == nullptr)
        return;

    // The dry switch and the display's animation are restored before everything else.
    applyStoredParameterValue (*state, ParameterIds::dryToggle);
    applyStoredParameterValue (*state, ParameterIds::animate);

    applyProgramXml (*state);
    resizeOpenEditorToStoredHeight();
}

std::unique_ptr<juce::XmlElement> GlimmerdeepAudioProcessor::readStateBlock (const void* data, int sizeInBytes)
{
    // Too short, another magic or no length: nothing to read.
    if (sizeInBytes < 9 || juce::ByteOrder::littleEndianInt (data) != stateBlockMagic)
        return {};

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (textLength <= 0)
        return {};

    // A length beyond the data is cut to the data. Text that stops before its element ends
    // is a block cut short: XML's reader would take the attributes before the cut and leave
    // the rest of the state behind, so such a block counts as unreadable.
    const auto text = ProgramText::fromUtf8 (static_cast<const char*> (data) + 8,
                                             juce::jmin (sizeInBytes - 8, textLength));

    if (! text.has_value() || ! text->trimEnd().endsWithChar ('>'))
        return {};

    return ProgramText::parseOuterElement (*text);
}
