#pragma once

#include "processor/GlimmerdeepAudioProcessor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

/**
    One processor for the whole fuzzing run, made once JUCE is running, and the check that
    every input must pass: whatever was applied, each parameter still lies in its range.
*/
namespace FuzzedProcessor
{
    /** Made on first use and never destroyed: JUCE's own statics go before ours at exit. */
    inline GlimmerdeepAudioProcessor& get()
    {
        static auto* juce = new juce::ScopedJuceInitialiser_GUI();
        static auto* processor = new GlimmerdeepAudioProcessor();
        juce::ignoreUnused (juce);
        return *processor;
    }

    [[noreturn]] inline void fail (const juce::String& what)
    {
        std::fprintf (stderr, "==fuzz== %s\n", what.toRawUTF8());
        std::abort();
    }

    inline void checkEveryParameterInRange (GlimmerdeepAudioProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            if (ranged == nullptr)
                fail ("a parameter without a range");

            const auto normalised = parameter->getValue();
            const auto value = processor.parameters.getRawParameterValue (ranged->paramID)->load();
            const auto& range = ranged->getNormalisableRange();

            if (! (std::isfinite (normalised) && normalised >= 0.0f && normalised <= 1.0f))
                fail (ranged->paramID + " holds the normalised value " + juce::String (normalised));

            if (! (std::isfinite (value) && value >= range.start && value <= range.end))
                fail (ranged->paramID + " holds the value " + juce::String (value));
        }
    }
}
