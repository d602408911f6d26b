#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
    /** Starts JUCE's message manager once for the whole run, as a host would. */
    class JuceEnvironment  : public ::testing::Environment
    {
    public:
        void SetUp() override     { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
        void TearDown() override  { juce.reset(); }

    private:
        std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
    };
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}
