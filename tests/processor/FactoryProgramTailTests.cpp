#include <gtest/gtest.h>

#include "processor/GlimmerdeepAudioProcessor.h"

// Every factory program, fed a second of full-scale noise and then silence, must give a tail
// that stays finite and bounded and never grows. The full measurement of each program's peak
// and decay is tools/program-tails, whose figures are in docs/factory-programs.md.

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;
    constexpr int noiseBlocks = 86;          // about one second
    constexpr int silentBlocks = 4 * 86;     // about four seconds
    constexpr float highestPeak = 31.6f;     // +30 dBFS: far beyond any sane program

    struct TailFigures
    {
        bool finite = true;
        float peak = 0.0f;
        double firstSecondLevel = 0.0;   // mean square just after the noise
        double lastSecondLevel = 0.0;    // mean square at the end
    };

    TailFigures playNoiseThenSilence (int program)
    {
        GlimmerdeepAudioProcessor processor;
        processor.setCurrentProgram (program);
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        juce::Random random (program + 1);
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        TailFigures figures;

        for (int block = 0; block < noiseBlocks + silentBlocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, block < noiseBlocks ? random.nextFloat() * 2.0f - 1.0f : 0.0f);

            processor.processBlock (buffer, midi);

            const int silentBlock = block - noiseBlocks;
            for (int channel = 0; channel < 2; ++channel)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    const auto sample = buffer.getSample (channel, i);
                    figures.finite = figures.finite && std::isfinite (sample);
                    figures.peak = std::max (figures.peak, std::abs (sample));

                    if (silentBlock >= 0 && silentBlock < 86)
                        figures.firstSecondLevel += (double) sample * sample;
                    else if (silentBlock >= silentBlocks - 86)
                        figures.lastSecondLevel += (double) sample * sample;
                }
            }
        }

        return figures;
    }
}

TEST (FactoryProgramTails, FiniteBoundedAndNeverGrowing)
{
    GlimmerdeepAudioProcessor bank;

    for (int program = 0; program < bank.getNumPrograms(); ++program)
    {
        SCOPED_TRACE (bank.getProgramName (program).toStdString());
        const auto figures = playNoiseThenSilence (program);

        ASSERT_TRUE (figures.finite);
        EXPECT_LT (figures.peak, highestPeak);
        // A tail may hold its level for a while, but it must not get louder: 1 dB of leeway.
        EXPECT_LE (figures.lastSecondLevel, figures.firstSecondLevel * 1.26);
    }
}
