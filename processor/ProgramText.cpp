/*
 * Bytes from a host state or a program file become text here before any XML is read: fromFile
 * loads the file, hands UTF-16 with a byte-order mark to JUCE's converter, drops a UTF-8 mark and
 * sends the rest through fromUtf8, which turns down invalid UTF-8; parseOuterElement then reads
 * only the outer tag.
 */
#include "processor/ProgramText.h"

namespace ProgramText
{
std::unique_ptr<juce::XmlElement> parseOuterElement (const juce::String& text)
{
    // Any occurrence counts, in any case, even one inside an attribute value.
    if (text.containsIgnoreCase ("<!DOCTYPE"))
        return {};

    return juce::XmlDocument (text).getDocumentElement (true);
}

std::optional<juce::String> fromUtf8 (const char* bytes, int numBytes)
{
    if (numBytes <= 0)
        return juce::String();

    if (! juce::CharPointer_UTF8::isValidString (bytes, numBytes))
        return std::nullopt;

    return juce::String::fromUTF8 (bytes, numBytes);
}

std::optional<juce::String> fromFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes))
        return std::nullopt;

    const auto* data = static_cast<const char*> (bytes.getData());
    const auto size = (int) bytes.getSize();

    // UTF-16 is converted to UTF-8 on the way in, which leaves nothing to check.
    if (size >= 2 && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (data)
                       || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (data)))
        return juce::String::createStringFromData (data, size);

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (data))
        return fromUtf8 (data + 3, size - 3);

    return fromUtf8 (data, size);
}
}
