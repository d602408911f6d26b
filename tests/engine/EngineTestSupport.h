#pragma once

#include <gtest/gtest.h>

#include "engine/ReverbEngine.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <cmath>
#include <complex>
#include <vector>

/**
    Helpers for the engine tests: a processor whose parameters have all reached the engine,
    signals to feed it, and measurements of what comes out.
*/
namespace EngineTest
{
    /** A processor as constructed, with the first program applied and so every parameter
        announced to the engine; set() changes single parameters in their own units. */
    struct Reverb
    {
        /** Sets a parameter to a value in its own units, notifying the engine. */
        void set (const char* parameterID, float value)
        {
            auto* parameter = processor.parameters.getParameter (parameterID);
            ASSERT_NE (parameter, nullptr) << parameterID;
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }

        /** A clean room for measuring: wet only, no echo, no damping, no cuts, stereo. */
        void setPlainWet (float decaySeconds)
        {
            set (ParameterIds::decay, decaySeconds);
            set (ParameterIds::dryToggle, 0.0f);
            set (ParameterIds::mono, 0.0f);
            set (ParameterIds::echoGain, -100.0f);
            set (ParameterIds::highDamp, 0.0f);
            set (ParameterIds::lowDamp, 0.0f);
            set (ParameterIds::highCut, 23000.0f);
            set (ParameterIds::lowCut, 0.0f);
            set (ParameterIds::wet, 0.0f);
        }

        void prepare (double sampleRate, int blockSize = 512)
        {
            processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        /** Runs a whole signal through in blocks of the given size, in place. */
        void process (juce::AudioBuffer<float>& signal, int blockSize = 512)
        {
            juce::MidiBuffer midi;

            for (int start = 0; start < signal.getNumSamples(); start += blockSize)
            {
                const int length = std::min (blockSize, signal.getNumSamples() - start);
                juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, length);
                processor.processBlock (block, midi);
            }
        }

        /** The response to a unit impulse on both channels. */
        juce::AudioBuffer<float> impulseResponse (int numSamples, int blockSize = 512)
        {
            juce::AudioBuffer<float> signal (2, numSamples);
            signal.clear();
            signal.setSample (0, 0, 1.0f);
            signal.setSample (1, 0, 1.0f);
            process (signal, blockSize);
            return signal;
        }

        ReverbEngine& engine()  { return *processor.engine; }

        GlimmerdeepAudioProcessor processor;
    };

    //==============================================================================
    /** Energy left in the signal from each sample on (both channels), in dB of the total. */
    inline std::vector<double> energyDecayCurveDb (const juce::AudioBuffer<float>& signal)
    {
        const int n = signal.getNumSamples();
        std::vector<double> remaining ((size_t) n);
        double sum = 0.0;

        for (int i = n; --i >= 0;)
        {
            for (int c = 0; c < signal.getNumChannels(); ++c)
                sum += (double) signal.getSample (c, i) * signal.getSample (c, i);

            remaining[(size_t) i] = sum;
        }

        for (auto& e : remaining)
            e = 10.0 * std::log10 (e / sum + 1.0e-300);

        return remaining;
    }

    /** Time in seconds for the energy decay curve to fall by 40 dB, from the slope of a line
        fitted between −5 and −45 dB (the onset and the noise floor stay out). */
    inline double decayTime40dB (const juce::AudioBuffer<float>& signal, double sampleRate)
    {
        const auto curve = energyDecayCurveDb (signal);
        double st = 0.0, sd = 0.0, stt = 0.0, std_ = 0.0;
        int count = 0;

        for (size_t i = 0; i < curve.size(); ++i)
        {
            if (curve[i] > -5.0 || curve[i] < -45.0)
                continue;

            const double t = (double) i / sampleRate;
            st += t; sd += curve[i]; stt += t * t; std_ += t * curve[i];
            ++count;
        }

        const double slope = (count * std_ - st * sd) / (count * stt - st * st);
        return -40.0 / slope;
    }

    //==============================================================================
    /** Power spectrum of 2^k samples of a channel sum from the given start (radix-2 FFT,
        Hann window). */
    inline std::vector<double> powerSpectrum (const juce::AudioBuffer<float>& signal, int log2Size, int start = 0)
    {
        const int n = 1 << log2Size;
        std::vector<std::complex<double>> x ((size_t) n);

        for (int i = 0; i < n && start + i < signal.getNumSamples(); ++i)
        {
            double v = 0.0;
            for (int c = 0; c < signal.getNumChannels(); ++c)
                v += signal.getSample (c, start + i);

            const double window = 0.5 - 0.5 * std::cos (2.0 * M_PI * i / n);
            x[(size_t) i] = v * window;
        }

        for (int i = 1, j = 0; i < n; ++i)
        {
            int bit = n >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap (x[(size_t) i], x[(size_t) j]);
        }

        for (int len = 2; len <= n; len <<= 1)
        {
            const auto step = std::polar (1.0, -2.0 * M_PI / len);
            for (int i = 0; i < n; i += len)
            {
                std::complex<double> w (1.0);
                for (int k = 0; k < len / 2; ++k, w *= step)
                {
                    const auto a = x[(size_t) (i + k)];
                    const auto b = x[(size_t) (i + k + len / 2)] * w;
                    x[(size_t) (i + k)] = a + b;
                    x[(size_t) (i + k + len / 2)] = a - b;
                }
            }
        }

        std::vector<double> power ((size_t) n / 2);
        for (size_t i = 0; i < power.size(); ++i)
            power[i] = std::norm (x[i]);

        return power;
    }

    /** Energy of a spectrum between two frequencies in Hz. */
    inline double bandEnergy (const std::vector<double>& power, double sampleRate, double lowHz, double highHz)
    {
        const double binHz = sampleRate / (2.0 * (double) power.size());
        double sum = 0.0;

        for (size_t i = 0; i < power.size(); ++i)
            if (const double f = (double) i * binHz; f >= lowHz && f < highHz)
                sum += power[i];

        return sum;
    }

    /** True when every sample of every channel is a normal number or zero. */
    inline bool allNormalOrZero (const juce::AudioBuffer<float>& signal)
    {
        for (int c = 0; c < signal.getNumChannels(); ++c)
            for (int i = 0; i < signal.getNumSamples(); ++i)
                if (const auto kind = std::fpclassify (signal.getSample (c, i)); kind != FP_NORMAL && kind != FP_ZERO)
                    return false;

        return true;
    }

    inline double peakOf (const juce::AudioBuffer<float>& signal)
    {
        double peak = 0.0;
        for (int c = 0; c < signal.getNumChannels(); ++c)
            peak = std::max (peak, (double) signal.getMagnitude (c, 0, signal.getNumSamples()));
        return peak;
    }
}
