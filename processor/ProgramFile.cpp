#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ProgramText.h"

// Program files ("*.pgm"): one program element as an XML document, the same element that the
// host state holds, written with JUCE's default layout (a declaration, an empty line, the
// element wrapped at 60 columns, "\r\n" line ends).

bool GlimmerdeepAudioProcessor::saveProgramFile (const juce::File& file)
{
    juce::XmlElement program ("save");
    createStateXml (program);
    return program.writeTo (file);
}

bool GlimmerdeepAudioProcessor::loadProgramFile (const juce::File& file)
{
    // Any XML document will do; a file that cannot be read or parsed changes nothing.
    const auto text = ProgramText::fromFile (file);

    if (! text.has_value())
        return false;

    const auto program = ProgramText::parseOuterElement (*text);

    if (program == nullptr)
        return false;

    applyProgramXml (*program);
    return true;
}
