/*
 * Builds and updates the reverb's network: line geometry, diffusers, the pre-delay and echo
 * buffers, and the turning of parameter values into per-line settings. Each geometry pass restarts
 * the random state from a warm-up and then draws in a fixed order. prepare sizes every line for
 * its full-spread length and seeds the oscillators, then applies lengths through updateIfNeeded
 * and clears through reset. setSpread only raises needsUpdate; the next updateIfNeeded re-derives
 * the lengths and the length-dependent decay, pre-delay and damping. The engine's lock guards the
 * delay buffers and that update pass.
 */
#include "engine/ReverbEngine.h"
#include "engine/ReverbRandom.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <utility>

namespace
{
    using namespace ReverbMaths;
}

ReverbEngine::ReverbEngine (GlimmerdeepAudioProcessor& owner)
    : processor (owner)
{
    // The line order comes from its own warm-up, separate from the geometry and diffuser draws.
    ReverbRandom::restart (randomState, ReverbRandom::lineOrderWarmUp);
    shuffleLineOrder();
}

ReverbEngine::~ReverbEngine() = default;

void ReverbEngine::attachParameters()
{
    auto& tree = processor.parameters;
    // These pointers are cached so the audio thread reads values without an ID lookup. Until this
    // runs they are null, and every reader skips them.
    parameterValues.decay = tree.getRawParameterValue (ParameterIds::decay);
    parameterValues.preDelay = tree.getRawParameterValue (ParameterIds::preDelay);
    parameterValues.highDamp = tree.getRawParameterValue (ParameterIds::highDamp);
    parameterValues.lowDamp = tree.getRawParameterValue (ParameterIds::lowDamp);
    parameterValues.spread = tree.getRawParameterValue (ParameterIds::spread);
    parameterValues.beats = tree.getRawParameterValue (ParameterIds::beats);
    parameterValues.echoDelayBeats = tree.getRawParameterValue (ParameterIds::echoDelayBeats);
    parameterValues.echoDelay = tree.getRawParameterValue (ParameterIds::echoDelay);
    parameterValues.highCut = tree.getRawParameterValue (ParameterIds::highCut);
    parameterValues.lowCut = tree.getRawParameterValue (ParameterIds::lowCut);
}

void ReverbEngine::shuffleLineOrder() noexcept
{
    for (int k = 0; k < numLines; ++k)
        lineOrder[k] = numLines - 1 - k;

    for (int i = 0; i < numLines; ++i)
    {
        const int j = (int) (numLines * ReverbRandom::draw (randomState));
        std::swap (lineOrder[i], lineOrder[j]);
    }
}

//==============================================================================
void ReverbEngine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    setBoth (peakLevel, 0.0);

    // This uses the same warm-up and the same three draws per line as updateIfNeeded, so each ring
    // is sized from the r1, r2, r3 that later set its length. Reordering the draws in either place
    // would break that pairing.
    ReverbRandom::restart (randomState, ReverbRandom::lineGeometryWarmUp);

    // Each line's ring holds its longest (full-spread) length at this rate, so a spread
    // change never allocates.
    for (int k = 0; k < numLines; ++k)
    {
        const double r1 = ReverbRandom::draw (randomState);
        const double r2 = ReverbRandom::draw (randomState);
        const double r3 = ReverbRandom::draw (randomState);
        lines[k].setSize (lineSizeFrames (fullSpreadLineLengths (k, r1, r2, r3, newSampleRate)));
    }

    for (auto& line : lines)
    {
        const double leftPhase = ReverbRandom::draw (randomState);
        const double rightPhase = ReverbRandom::draw (randomState);
        const double leftRate = ReverbRandom::draw (randomState);
        const double rightRate = ReverbRandom::draw (randomState);
        line.setOscillators (leftPhase, rightPhase, leftRate, rightRate, newSampleRate);
        line.clear();
    }

    // Full spread first: the lines were just cleared, so these lengths apply at once. reset then
    // clears them again and, once parameters are attached, queues the real spread, which also
    // applies without a fade.
    spread = 1.0;
    needsUpdate.store (true, std::memory_order_release);
    updateIfNeeded();
    reset();
}

void ReverbEngine::reset()
{
    for (auto& line : lines)
        line.clear();

    setBoth (lowCutState, 0.0);
    setBoth (highCutState, 0.0);

    {
        // A delay setter on another thread may be replacing one of these buffers right now.
        const juce::ScopedLock sl (lock);
        preDelay.clear();
        echo.clear();
    }

    for (int k = 0; k < numLines; ++k)
        for (int c = 0; c < 2; ++c)
            mixedOutputs[k][c] = diffusedOutputs[k][c] = 0.0;

    // Restarting here makes every reset draw the diffuser sizes from the same point.
    ReverbRandom::restart (randomState, ReverbRandom::diffuserWarmUp);
    rebuildDiffusers();

    if (parameterValues.spread != nullptr)
    {
        spread = (double) parameterValues.spread->load();
        needsUpdate.store (true, std::memory_order_release);
    }
}

void ReverbEngine::rebuildDiffusers()
{
    const double rate = sampleRate;

    for (auto* diffusers : { leftDiffusers, rightDiffusers })
    {
        for (int slot = 0; slot < numLines; ++slot)
        {
            // The draws go to all left slots first, then all right slots.
            const int prime = diffuserPrime (slot, ReverbRandom::draw (randomState));
            diffusers[slot].rebuild (diffuserCoefficient, diffuserLengthSamples (prime, rate));
        }
    }
}

void ReverbEngine::updateIfNeeded()
{
    // The exchange clears the flag first, so a setSpread arriving during this pass raises it again
    // for the next call.
    if (! needsUpdate.exchange (false, std::memory_order_acquire))
        return;

    // The lock is recursive, so setPreDelayMs below may take it again through replaceDelayStorage.
    const juce::ScopedLock sl (lock);

    setBoth (peakLevel, 0.0);
    ReverbRandom::restart (randomState, ReverbRandom::lineGeometryWarmUp);

    const double currentSpread = spread;
    const double rate = sampleRate;

    for (int k = 0; k < numLines; ++k)
    {
        const double r1 = ReverbRandom::draw (randomState);
        const double r2 = ReverbRandom::draw (randomState);
        const double r3 = ReverbRandom::draw (randomState);
        lines[k].changeLength (lineLengthsForSpread (k, currentSpread, r1, r2, r3, rate));
    }

    // These setters must follow changeLength: they read the delayLength it has just stored.
    if (parameterValues.decay != nullptr)
        setDecaySeconds ((double) parameterValues.decay->load());

    if (parameterValues.preDelay != nullptr)
        setPreDelayMs ((double) parameterValues.preDelay->load());

    if (parameterValues.highDamp != nullptr)
        setHighDamping ((double) parameterValues.highDamp->load());

    if (parameterValues.lowDamp != nullptr)
        setLowDamping ((double) parameterValues.lowDamp->load());
}

//==============================================================================
void ReverbEngine::replaceDelayStorage (StereoDelay& unit, int frames)
{
    std::unique_ptr<double[]> replaced;

    {
        const juce::ScopedLock sl (lock);
        // setNumFrames hands back the old buffer, which must outlive the lock.
        replaced = unit.setNumFrames (frames);
    }

    // The old buffer is freed here, after the lock: a waiting block does not wait for that.
}

void ReverbEngine::setPreDelayMs (double milliseconds)
{
    replaceDelayStorage (preDelay, preDelayFrames (milliseconds, sampleRate));
}

void ReverbEngine::setEchoDelayMs (double milliseconds)
{
    replaceDelayStorage (echo, echoFramesForMs (milliseconds, sampleRate));
}

void ReverbEngine::setEchoDelayBeats (double beats)
{
    // When echoFramesForBeats gives no frame count, the echo keeps its current length.
    if (const auto frames = echoFramesForBeats (beats, processor.hostBpm, sampleRate))
        replaceDelayStorage (echo, *frames);
}

void ReverbEngine::applyEchoMode (bool beatsOn)
{
    // The cached raw values: the switch may be automated on the audio thread, where a lookup
    // by ID would build a string.
    if (beatsOn)
    {
        if (parameterValues.echoDelayBeats != nullptr)
            setEchoDelayBeats ((double) parameterValues.echoDelayBeats->load());
    }
    else if (parameterValues.echoDelay != nullptr)
    {
        setEchoDelayMs ((double) parameterValues.echoDelay->load());
    }
}

void ReverbEngine::recomputeRateDependentSettings()
{
    // The same values the parameter changes were given, now at the new rate.
    if (parameterValues.highCut != nullptr)
        setHighCutHz ((double) parameterValues.highCut->load());

    if (parameterValues.lowCut != nullptr)
        setLowCutHz ((double) parameterValues.lowCut->load());

    applyEchoMode (isSwitchOn (beatsSwitchValue()));
}

//==============================================================================
void ReverbEngine::setHighCutHz (double hertz) noexcept
{
    setBoth (highCutCoeff, cutCoefficient (hertz, sampleRate));
}

void ReverbEngine::setLowCutHz (double hertz) noexcept
{
    setBoth (lowCutCoeff, cutCoefficient (hertz, sampleRate));
}

void ReverbEngine::setDecaySeconds (double seconds) noexcept
{
    setBoth (wetScale, ReverbMaths::wetScale);
    const double rate = sampleRate;

    for (auto& line : lines)
        for (int c = 0; c < 2; ++c)
            line.decayGain[c] = decayGainForLength (line.delayLength[c], rate, seconds);
}

void ReverbEngine::setHighDamping (double amount) noexcept
{
    const double rate = sampleRate;

    for (auto& line : lines)
        for (int c = 0; c < 2; ++c)
            line.highDampCoeff[c] = highDampCoefficient (line.delayLength[c], rate, amount);
}

void ReverbEngine::setLowDamping (double amount) noexcept
{
    const double rate = sampleRate;

    for (auto& line : lines)
        for (int c = 0; c < 2; ++c)
            line.lowDampCoeff[c] = lowDampCoefficient (line.delayLength[c], rate, amount);
}

void ReverbEngine::setPitch (double pitch) noexcept
{
    const double ratio = pitchRatio (pitch);

    for (auto& line : lines)
    {
        line.pitchRatio = ratio;
        // The heads have drifted at the old ratio. Realignment puts them back exactly one delay
        // length behind the write head before the next block.
        line.requestRealignment();
    }
}

void ReverbEngine::setSpread (double newSpread) noexcept
{
    spread = newSpread;
    // The release store pairs with the acquire exchange in updateIfNeeded, which then sees this
    // spread.
    needsUpdate.store (true, std::memory_order_release);
}

float ReverbEngine::beatsSwitchValue() const noexcept
{
    // This returns 0 before attachParameters, which counts as off.
    return parameterValues.beats != nullptr ? parameterValues.beats->load() : 0.0f;
}

float ReverbEngine::echoBeatsValue() const noexcept
{
    return parameterValues.echoDelayBeats != nullptr ? parameterValues.echoDelayBeats->load() : 0.0f;
}
