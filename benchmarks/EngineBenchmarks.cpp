#include "BenchmarkSummary.h"

#include "processor/GlimmerdeepAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The reverb in-process: the processor's block processing with its engine, as the bundle
// runs it but without the VST3 wrapper around it.

namespace
{
    constexpr int numDiffusers = 16;

    /** A processor with its first program, prepared, and with a second of sound already
        through it so that the lines are full. */
    std::unique_ptr<GlimmerdeepAudioProcessor> preparedProcessor (double sampleRate, int blockSize)
    {
        auto processor = std::make_unique<GlimmerdeepAudioProcessor>();
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);

        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        for (int done = 0; done < (int) sampleRate; done += blockSize)
        {
            block.clear();
            block.setSample (0, 0, 0.5f);
            processor->processBlock (block, midi);
        }

        return processor;
    }

    juce::AudioBuffer<float> noise (int samples)
    {
        juce::Random random (1);
        juce::AudioBuffer<float> buffer (2, samples);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (c, i, 0.25f * (2.0f * random.nextFloat() - 1.0f));
        return buffer;
    }

    void EngineProcessing (benchmark::State& state)
    {
        const auto sampleRate = (double) state.range (0);
        const auto blockSize = (int) state.range (1);
        auto processor = preparedProcessor (sampleRate, blockSize);
        const auto input = noise (blockSize);
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            for (int c = 0; c < 2; ++c)
                block.copyFrom (c, 0, input, c, 0, blockSize);

            processor->processBlock (block, midi);
            benchmark::DoNotOptimize (block.getReadPointer (0));
        }

        BenchmarkSummary::reportFrames (state, (double) state.iterations() * blockSize, sampleRate);
    }

    /** What the sixteen diffuser locks alone cost per frame: one uncontended enter and exit of
        each of sixteen recursive critical sections, the engine's locks. */
    void DiffuserLockPairs (benchmark::State& state)
    {
        juce::CriticalSection locks[numDiffusers];
        constexpr int framesPerIteration = 512;

        for (auto _ : state)
        {
            for (int frame = 0; frame < framesPerIteration; ++frame)
            {
                for (auto& lock : locks)
                {
                    lock.enter();
                    benchmark::ClobberMemory();
                    lock.exit();
                }
            }
        }

        state.counters["ns_per_frame"] = benchmark::Counter ((double) state.iterations() * framesPerIteration * 1.0e-9,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

BENCHMARK (DiffuserLockPairs);
BENCHMARK (EngineProcessing)->Apply (BenchmarkSummary::allCases)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);
    BenchmarkSummary::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.printSummary ("In-process (lock share: the sixteen diffuser lock pairs' part of each frame)", "DiffuserLockPairs");
    benchmark::Shutdown();
    return 0;
}
