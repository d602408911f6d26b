#include "engine/ReverbEngine.h"

// The sample loop. Everything it multiplies by was computed when a parameter changed and is
// taken once per block; per sample it runs the network on left/right pairs and takes the
// sixteen diffuser locks.

ReverbEngine::BlockSettings ReverbEngine::takeBlockSettings() const noexcept
{
    auto pair = [] (const RelaxedAtomic<double> (&setting)[2]) { return StereoPair::of (setting[0], setting[1]); };

    BlockSettings settings;
    settings.highCutCoeff = pair (highCutCoeff);
    settings.lowCutCoeff = pair (lowCutCoeff);
    settings.wetLevel = pair (wetGain) * pair (wetScale);
    settings.echoGain = pair (echoGain);
    settings.dryGain = pair (dryGain);
    settings.echoFeedback = pair (echo.feedback);
    settings.mono = mono.load();
    settings.crossLR = crossLR;
    settings.dryEnabled = dryEnabled;
    settings.echoBounce = echo.bounce;
    return settings;
}

void ReverbEngine::process (float* left, float* right, int numSamples)
{
    const juce::ScopedLock sl (lock);

    // A pitch change's realignment belongs to the lengths the heads had before this block's
    // update, as it would had it run at the moment of the change.
    for (auto& line : lines)
        line.realignIfRequested();

    updateIfNeeded();

    for (auto& line : lines)
        line.takeBlockSettings();

    const auto settings = takeBlockSettings();
    auto highCut = StereoPair::load (highCutState);
    auto lowCut = StereoPair::load (lowCutState);
    auto blockPeaks = StereoPair::both (0.0);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto input = StereoPair::of (ReverbMaths::finiteOrSilence (left[i]),
                                           ReverbMaths::finiteOrSilence (right[i]));
        const auto out = processSample (input, settings, highCut, lowCut);
        blockPeaks = out.magnitude().atLeast (blockPeaks);

        // With one channel both pointers are the same: the right result, stored last, stays.
        left[i] = (float) out.left();
        right[i] = (float) out.right();
    }

    highCut.storeTo (highCutState);
    lowCut.storeTo (lowCutState);

    const double peaks[2] = { blockPeaks.left(), blockPeaks.right() };

    for (int c = 0; c < 2; ++c)
    {
        if (peaks[c] > peakLevel[c].load())
            peakLevel[c] = peaks[c];

        if (peakLevel[c].load() >= 1.0)
            clipped[c].exchange (true);
    }
}

StereoPair ReverbEngine::processSample (StereoPair input, const BlockSettings& settings,
                                        StereoPair& highCut, StereoPair& lowCut) noexcept
{
    const auto delayed = preDelay.delay (input);

    // Last sample's line outputs, gathered into their slots, each slot and channel diffused.
    double slotLeft[numLines], slotRight[numLines];

    for (int k = 0; k < numLines; ++k)
    {
        slotLeft[k] = lines[lineOrder[k]].output[0];
        slotRight[k] = lines[lineOrder[k]].output[1];
    }

    for (int k = 0; k < numLines; ++k)
        slotLeft[k] = leftDiffusers[k].process (slotLeft[k]);

    for (int k = 0; k < numLines; ++k)
        slotRight[k] = rightDiffusers[k].process (slotRight[k]);

    // Every slot feeds every line.
    StereoPair mixed[numLines];

    for (int k = 0; k < numLines; ++k)
    {
        mixed[k] = StereoPair::of (slotLeft[k], slotRight[k]);
        mixed[k].storeTo (diffusedOutputs[k]);
    }

    ReverbMaths::hadamardInPlace (mixed);

    if (settings.crossLR)
        mixed[0] = mixed[0].swapped();

    auto wet = StereoPair::both (0.0);

    for (int j = 0; j < numLines; ++j)
    {
        mixed[j].storeTo (mixedOutputs[j]);
        lines[j].process (mixed[j], delayed);
        wet = wet + StereoPair::load (lines[j].output);
    }

    highCut = highCut + settings.highCutCoeff * (wet - highCut);
    lowCut = lowCut + settings.lowCutCoeff * (highCut - lowCut);
    const auto filtered = highCut - lowCut;

    const auto echoed = echo.echo (filtered, settings.echoFeedback, settings.echoBounce);
    auto out = settings.wetLevel * (filtered + settings.echoGain * echoed);

    if (settings.mono)
        out = StereoPair::both ((double) (float) ((out.right() + out.left()) * 0.5));

    // The dry signal joins after the mono step, so it stays stereo.
    if (settings.dryEnabled)
        out = out + settings.dryGain * input;

    return out;
}
