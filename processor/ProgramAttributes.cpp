#include "processor/ProgramAttributes.h"

#include <cmath>
#include <cstdint>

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
    const auto value = text.getDoubleValue();

    // A parameter must never hold a value outside its travel, or one that is not a number.
    if (! std::isfinite (value))
        return 0.0f;

    return (float) juce::jlimit (0.0, 1.0, value);
}
}
