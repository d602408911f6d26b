#include "engine/ReverbEngine.h"

#include <cmath>
#include <utility>

// The sample loop. Everything it multiplies by was computed when a parameter changed; per
// sample it only reads those settings, runs the network and takes the sixteen diffuser locks.

void ReverbEngine::process (float* left, float* right, int numSamples)
{
    const juce::ScopedLock sl (lock);
    updateIfNeeded();

    double blockPeaks[2] = { 0.0, 0.0 };

    for (int i = 0; i < numSamples; ++i)
    {
        double frame[2] = { (double) left[i], (double) right[i] };
        processSample (frame, blockPeaks);

        // With one channel both pointers are the same: the right result, stored last, stays.
        left[i] = (float) frame[0];
        right[i] = (float) frame[1];
    }

    for (int c = 0; c < 2; ++c)
    {
        if (blockPeaks[c] > peakLevel[c].load())
            peakLevel[c] = blockPeaks[c];

        if (peakLevel[c].load() >= 1.0)
            clipped[c].exchange (true);
    }
}

void ReverbEngine::processSample (double (&frame)[2], double (&peaks)[2]) noexcept
{
    const double input[2] = { frame[0], frame[1] };

    double delayed[2];
    preDelay.delay (input, delayed);

    // Gather last sample's line outputs into their slots and diffuse each slot and channel.
    for (int k = 0; k < numLines; ++k)
    {
        diffusedOutputs[k][0] = lines[lineOrder[k]].output[0];
        diffusedOutputs[k][1] = lines[lineOrder[k]].output[1];
    }

    for (int k = 0; k < numLines; ++k)
        diffusedOutputs[k][0] = leftDiffusers[k].process (diffusedOutputs[k][0]);

    for (int k = 0; k < numLines; ++k)
        diffusedOutputs[k][1] = rightDiffusers[k].process (diffusedOutputs[k][1]);

    // Every slot feeds every line.
    for (int c = 0; c < 2; ++c)
    {
        double column[ReverbMaths::numLines];

        for (int k = 0; k < numLines; ++k)
            column[k] = diffusedOutputs[k][c];

        ReverbMaths::hadamardInPlace (column);

        for (int k = 0; k < numLines; ++k)
            mixedOutputs[k][c] = column[k];
    }

    if (crossLR.load())
        std::swap (mixedOutputs[0][0], mixedOutputs[0][1]);

    double wet[2] = { 0.0, 0.0 };

    for (int j = 0; j < numLines; ++j)
    {
        lines[j].process (mixedOutputs[j], delayed);
        wet[0] += lines[j].output[0];
        wet[1] += lines[j].output[1];
    }

    double filtered[2];

    for (int c = 0; c < 2; ++c)
    {
        highCutState[c] += highCutCoeff[c].load() * (wet[c] - highCutState[c]);
        lowCutState[c] += lowCutCoeff[c].load() * (highCutState[c] - lowCutState[c]);
        filtered[c] = highCutState[c] - lowCutState[c];
    }

    double echoed[2];
    echo.echo (filtered, echoed);

    double out[2];

    for (int c = 0; c < 2; ++c)
        out[c] = (wetGain[c].load() * wetScale[c].load()) * (filtered[c] + echoGain[c].load() * echoed[c]);

    if (mono.load())
        out[0] = out[1] = (double) (float) ((out[1] + out[0]) * 0.5);

    // The dry signal joins after the mono step, so it stays stereo.
    if (dryEnabled.load())
        for (int c = 0; c < 2; ++c)
            out[c] += dryGain[c].load() * input[c];

    for (int c = 0; c < 2; ++c)
    {
        const double level = std::abs (out[c]);

        if (level > peaks[c])
            peaks[c] = level;

        frame[c] = out[c];
    }
}
