// Plays every factory program one second of full-scale white noise followed by silence, and
// prints a Markdown table of what comes out: the output's peak level and how long its tail
// takes to fall by 40 dB. docs/factory-programs.md holds the table.
//
//   glimmerdeep_measure_program_tails [longest tail in seconds, default 120]

#include "../factory-programs/FactoryProgramIntents.h"

#include "processor/GlimmerdeepAudioProcessor.h"

#include <iostream>

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;
    constexpr double noiseSeconds = 1.0;
    /** Length of the windows whose level makes the tail's envelope. */
    constexpr int windowSamples = 441;   // 10 ms
    /** How far below its loudest the tail must fall. */
    constexpr double decayRangeDb = 40.0;
    /** The tail counts as over once it has stayed this far down for `quietSeconds`. */
    constexpr double quietRangeDb = 60.0;
    constexpr double quietSeconds = 3.0;
    /** A tail that never rises above this is no tail at all. */
    constexpr double silenceDb = -200.0;

    double decibels (double amplitude)  { return 20.0 * std::log10 (std::max (amplitude, 1.0e-12)); }

    struct Measurement
    {
        double peakDb = -240.0;
        /** Seconds from the end of the noise until the tail last lies within 40 dB of its loudest. */
        double decaySeconds = 0.0;
        bool tailEnded = false;
        bool finite = true;
    };

    /** The envelope of the output after the noise: one mean-square level per window. */
    class TailEnvelope
    {
    public:
        void add (float left, float right)
        {
            sum += 0.5 * ((double) left * left + (double) right * right);

            if (++count == windowSamples)
            {
                levelsDb.push_back (10.0 * std::log10 (std::max (sum / windowSamples, 1.0e-24)));
                sum = 0.0;
                count = 0;
            }
        }

        double secondsSoFar() const  { return (double) levelsDb.size() * windowSamples / sampleRate; }

        double loudestDb() const
        {
            return levelsDb.empty() ? -240.0 : *std::max_element (levelsDb.begin(), levelsDb.end());
        }

        /** Whether the last `quietSeconds` have all stayed `quietRangeDb` below the loudest. */
        bool hasEnded() const
        {
            const auto windows = (size_t) (quietSeconds * sampleRate / windowSamples);
            if (levelsDb.size() < windows)
                return false;

            const auto floor = std::max (loudestDb(), silenceDb) - quietRangeDb;
            return std::all_of (levelsDb.end() - (long) windows, levelsDb.end(), [floor] (double level) { return level < floor; });
        }

        double decaySeconds() const
        {
            if (loudestDb() < silenceDb)
                return 0.0;

            const auto threshold = loudestDb() - decayRangeDb;
            for (auto i = levelsDb.size(); i > 0; --i)
                if (levelsDb[i - 1] >= threshold)
                    return (double) i * windowSamples / sampleRate;
            return 0.0;
        }

    private:
        std::vector<double> levelsDb;
        double sum = 0.0;
        int count = 0;
    };

    Measurement measure (int program, double longestTailSeconds)
    {
        GlimmerdeepAudioProcessor processor;
        processor.setCurrentProgram (program);
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        juce::Random random (1);
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        Measurement result;
        TailEnvelope tail;
        double peak = 0.0;

        const auto noiseSamples = (int64_t) (noiseSeconds * sampleRate);
        const auto lastSample = noiseSamples + (int64_t) (longestTailSeconds * sampleRate);

        for (int64_t start = 0; start < lastSample; start += blockSize)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const bool noise = start + i < noiseSamples;
                buffer.setSample (0, i, noise ? random.nextFloat() * 2.0f - 1.0f : 0.0f);
                buffer.setSample (1, i, noise ? random.nextFloat() * 2.0f - 1.0f : 0.0f);
            }

            processor.processBlock (buffer, midi);

            for (int i = 0; i < blockSize; ++i)
            {
                const auto left = buffer.getSample (0, i), right = buffer.getSample (1, i);

                if (! std::isfinite (left) || ! std::isfinite (right))
                {
                    result.finite = false;
                    return result;
                }

                peak = std::max ({ peak, (double) std::abs (left), (double) std::abs (right) });

                if (start + i >= noiseSamples)
                    tail.add (left, right);
            }

            if (tail.hasEnded())
            {
                result.tailEnded = true;
                break;
            }
        }

        processor.releaseResources();
        result.peakDb = decibels (peak);
        result.decaySeconds = tail.decaySeconds();
        result.tailEnded = result.tailEnded || tail.decaySeconds() < tail.secondsSoFar() - quietSeconds;
        return result;
    }

    const char* categoryName (double category)
    {
        return category < 0.25 ? "Halls" : (category < 0.75 ? "Spaces" : "Effects");
    }

    juce::String intentOf (const juce::String& name)
    {
        for (const auto& program : FactoryProgramIntents::all())
            if (program.name == name)
                return program.intent;
        return {};
    }
}

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const double longestTailSeconds = argc > 1 ? juce::String (argv[1]).getDoubleValue() : 120.0;

    GlimmerdeepAudioProcessor bank;

    std::cout << "| # | Program | Category | Peak (dBFS) | 40-dB decay (s) | Meant to sound like |\n"
              << "|---|---|---|---|---|---|\n";

    bool allFinite = true;

    for (int program = 0; program < bank.getNumPrograms(); ++program)
    {
        const auto name = bank.getProgramName (program);
        const auto result = measure (program, longestTailSeconds);
        allFinite = allFinite && result.finite;

        std::cout << "| " << program << " | " << name << " | " << categoryName (bank.factoryPresets->getPresetCategory (program))
                  << " | " << (result.finite ? juce::String (std::round (result.peakDb * 10.0) / 10.0 + 0.0, 1) : juce::String ("not finite"))
                  << " | " << (result.tailEnded ? juce::String (result.decaySeconds, 2)
                                                : "> " + juce::String (longestTailSeconds, 0))
                  << " | " << intentOf (name) << " |\n" << std::flush;
    }

    return allFinite ? 0 : 1;
}
