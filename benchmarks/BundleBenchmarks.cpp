/*
 * Measures the reverb's block cost through the built bundle, loaded by HostedPlugin and driven as
 * a host drives it, for each sample-rate and block-size case in BenchmarkSummary. Each case loads,
 * prepares and warms the plugin before timing processBlock, and main prints the reporter's table
 * after the runs.
 */
#include "BenchmarkSummary.h"

#include "host/HostedPlugin.h"

// The reverb through the built bundle: loaded by JUCE's VST3 hosting and run as a host runs
// it, wrapper and all.

namespace
{
    void BundleProcessing (benchmark::State& state)
    {
        const auto sampleRate = (double) state.range (0);
        const auto blockSize = (int) state.range (1);

        auto plugin = HostedPlugin::load (sampleRate, blockSize);
        if (plugin == nullptr)
        {
            // A case whose bundle fails to load is marked as an error, which the summary reporter
            // leaves out of its table.
            state.SkipWithError ("the bundle did not load");
            return;
        }

        plugin->prepareToPlay (sampleRate, blockSize);

        juce::Random random (1);
        juce::AudioBuffer<float> input (2, blockSize), block (2, blockSize);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (c, i, 0.25f * (2.0f * random.nextFloat() - 1.0f));

        juce::MidiBuffer midi;
        // Runs about one second of noise before timing: at 48000 Hz with 512-frame blocks that is
        // 94 blocks.
        for (int done = 0; done < (int) sampleRate; done += blockSize)
        {
            block.makeCopyOf (input, true);
            plugin->processBlock (block, midi);
        }

        for (auto _ : state)
        {
            // Each iteration starts from the same noise, because processBlock writes its output
            // into block.
            for (int c = 0; c < 2; ++c)
                block.copyFrom (c, 0, input, c, 0, blockSize);

            plugin->processBlock (block, midi);
            benchmark::DoNotOptimize (block.getReadPointer (0));
        }

        // Frames are iterations times block size: 1000 iterations of 512 give 512000 frames for
        // both counters.
        BenchmarkSummary::reportFrames (state, (double) state.iterations() * blockSize, sampleRate);
        plugin->releaseResources();
    }
}

BENCHMARK (BundleProcessing)->Apply (BenchmarkSummary::allCases)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);
    BenchmarkSummary::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.printSummary ("Through the bundle");
    benchmark::Shutdown();
    return 0;
}
