#include "engine/EngineTestSupport.h"

#include <atomic>
#include <thread>

// The engine shared between threads as a host shares it: blocks on an audio thread while
// parameters change on another and the meters read and decay the peaks on a third. Run
// under the thread sanitizer (scripts/test.sh does), these must report nothing.

namespace
{
    using EngineTest::Reverb;
    namespace ID = ParameterIds;

    /** Runs the given audio work on its own thread while the main thread keeps changing
        parameters and a meter thread reads the peaks, until the audio work is done. */
    template <typename AudioWork, typename ControlStep>
    void runConcurrently (Reverb& reverb, AudioWork&& audio, ControlStep&& control)
    {
        std::atomic<bool> audioDone { false };
        auto& engine = reverb.engine();

        std::thread audioThread ([&] { audio(); audioDone = true; });

        std::thread meterThread ([&]
        {
            while (! audioDone)
            {
                for (int c = 0; c < 2; ++c)
                {
                    engine.peakLevel[c] = engine.peakLevel[c].load() / 3.0;
                    engine.clipped[c].exchange (false);
                }

                std::this_thread::yield();
            }
        });

        juce::Random random (42);
        for (int step = 0; ! audioDone; ++step)
            control (step, random);

        audioThread.join();
        meterThread.join();
    }
}

TEST (ReverbThreadSafety, ParameterChangesWhileBlocksRun)
{
    Reverb reverb;
    reverb.set (ID::echoGain, -6.0f);
    reverb.prepare (48000.0, 256);

    bool allFinite = true;

    auto audio = [&]
    {
        juce::Random random (7);
        juce::AudioBuffer<float> block (2, 256);
        juce::MidiBuffer midi;

        for (int i = 0; i < 400; ++i)
        {
            for (int c = 0; c < 2; ++c)
                for (int s = 0; s < 256; ++s)
                    block.setSample (c, s, 0.5f * random.nextFloat() - 0.25f);

            reverb.processor.processBlock (block, midi);
            allFinite = allFinite && EngineTest::allNormalOrZero (block);
        }
    };

    // Every listened parameter, moved to random places, as automation or an editor would.
    auto control = [&] (int step, juce::Random& random)
    {
        const auto& parameters = reverb.processor.getParameters();
        auto* parameter = parameters[step % (ID::count - 1)];
        parameter->setValueNotifyingHost (random.nextFloat());
    };

    runConcurrently (reverb, audio, control);
    EXPECT_TRUE (allFinite);
}

TEST (ReverbThreadSafety, BypassResetWhileDelaysAreReplaced)
{
    Reverb reverb;
    reverb.prepare (44100.0, 128);

    auto audio = [&]
    {
        juce::AudioBuffer<float> block (2, 128);
        juce::MidiBuffer midi;

        for (int i = 0; i < 600; ++i)
        {
            block.clear();
            block.setSample (0, 0, 0.5f);

            // Every other block bypassed: each first bypassed block resets the engine, and
            // the reset clears the pre-delay and the echo.
            if (i % 2 == 0)
                reverb.processor.processBlock (block, midi);
            else
                reverb.processor.processBlockBypassed (block, midi);
        }
    };

    // The pre-delay and echo lengths keep changing, so their buffers keep being replaced.
    auto control = [&] (int step, juce::Random& random)
    {
        if (step % 2 == 0)
            reverb.set (ID::echoDelay, 1.0f + 500.0f * random.nextFloat());
        else
            reverb.set (ID::preDelay, (float) random.nextInt (300));
    };

    runConcurrently (reverb, audio, control);
    SUCCEED();
}
