#include <gtest/gtest.h>

#include "processor/GlimmerdeepAudioProcessor.h"

// A state or program stores each parameter's normalised value; setting a parameter to the
// value it reports must bring back exactly the value it had, or a restored project would drift.

TEST (ParameterRoundTrip, EveryReportedValueRestoresItselfExactly)
{
    GlimmerdeepAudioProcessor processor;
    juce::Random random (2024);

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);
        int drifted = 0;

        for (int i = 0; i < 20000; ++i)
        {
            // Random positions, and the ends and middle of the travel.
            const float position = i < 3 ? (float) i * 0.5f : random.nextFloat();

            parameter->setValue (position);
            const float reported = parameter->getValue();
            const float value = ranged->convertFrom0to1 (reported);

            parameter->setValue (reported);
            if (parameter->getValue() != reported || ranged->convertFrom0to1 (parameter->getValue()) != value)
                ++drifted;
        }

        EXPECT_EQ (drifted, 0) << ranged->paramID;
    }
}
