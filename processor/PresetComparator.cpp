#include "processor/PresetComparator.h"
#include "processor/ParameterIds.h"
#include "processor/ProgramAttributes.h"

#include <cmath>
#include <limits>

namespace
{
    /** Hundredths of a category step: programs this close belong to the same category. */
    constexpr double categoryResolution = 100.0;

    /** Truncates toward zero, keeping a difference that no int can hold on its own side. */
    int truncateToInt (double value)
    {
        if (std::isnan (value))
            return 0;

        constexpr double lowest = (double) std::numeric_limits<int>::min();
        constexpr double highest = (double) std::numeric_limits<int>::max();
        return (int) juce::jlimit (lowest, highest, value);
    }
}

int PresetComparator::compareElements (const juce::XmlElement* first, const juce::XmlElement* second)
{
    const auto categoryOf = [] (const juce::XmlElement* program)
    {
        return program->getStringAttribute (ParameterIds::category).getDoubleValue();
    };

    const auto categoryDifference = truncateToInt ((categoryOf (first) - categoryOf (second)) * categoryResolution);

    if (categoryDifference != 0)
        return categoryDifference;

    return first->getStringAttribute (ProgramAttributes::programName)
               .compareIgnoreCase (second->getStringAttribute (ProgramAttributes::programName));
}
