#include "processor/ProgramAttributes.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ProgramAttributes
{
int readInteger (const juce::String& text) noexcept
{
    auto character = text.getCharPointer().findEndOfWhitespace();

    const bool negative = *character == '-';
    if (negative || *character == '+')
        ++character;

    // Accumulated without sign, so that an over-long number wraps instead of overflowing.
    std::uint32_t magnitude = 0;

    for (auto digit = *character; digit >= '0' && digit <= '9'; digit = *++character)
        magnitude = magnitude * 10u + (std::uint32_t) (digit - '0');

    const auto bits = negative ? 0u - magnitude : magnitude;
    return (int) (std::int32_t) bits;
}

float readNormalisedValue (const juce::String& text) noexcept
{
    // Read as juce::String::getDoubleValue reads numbers (after blanks and a sign), but with
    // the standard library's reader: JUCE's overflows an int on a long run of exponent digits.
    const char* start = text.getCharPointer().findEndOfWhitespace().getAddress();
    const char* end = start + std::strlen (start);

    if (*start == '+')
        ++start;

    double value = 0.0;

    // A parameter must never hold a value outside its travel, or one that is not a number.
    if (std::from_chars (start, end, value).ec != std::errc() || ! std::isfinite (value))
        return 0.0f;

    return (float) juce::jlimit (0.0, 1.0, value);
}
}
