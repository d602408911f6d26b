#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/**
    Turning the bytes of a host state or a program file into text that JUCE's XML reader can
    be trusted with.

    That reader steps through UTF-8 without checking it: a broken sequence (a lone lead byte,
    a missing continuation byte) makes it step over the end of the text and read memory that
    is not there. Text that is not valid UTF-8 therefore counts as text that does not parse.
    It can loop for ever on some content inside an element (a processing instruction
    followed by text), so only the outer element's opening tag is read: a program lives in
    its attributes, and nothing inside the element is ever used. And its document type
    declarations can hang it too, or make it read other files named in them, so a document
    that declares a document type is not read at all; no program needs one.
*/
namespace ProgramText
{
    /** The outer element of a program document, its attributes only; nullptr when the text
        holds none, or declares a document type. */
    std::unique_ptr<juce::XmlElement> parseOuterElement (const juce::String& text);

    /** The text of `numBytes` UTF-8 bytes, read up to the first zero byte; nothing when they
        are not valid UTF-8. */
    std::optional<juce::String> fromUtf8 (const char* bytes, int numBytes);

    /** The text of a file: UTF-8 (with or without a byte-order mark) or UTF-16 with a
        byte-order mark, as XML files come. Nothing when the file cannot be read or is not
        valid UTF-8. */
    std::optional<juce::String> fromFile (const juce::File& file);
}
