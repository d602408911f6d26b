/*
 * Handles one stereo feedback line's setup and length changes outside the per-sample path. setSize
 * sizes the interleaved ring, setOscillators seeds the two quadrature oscillators, and clear sets
 * fadeState to −1 so the next changeLength places the main heads directly. Later changeLength
 * calls instead place the second heads and set fadeState to 1. advanceLengthChange, called from
 * process, moves those heads a frame per sample, hands their position to the main heads when the
 * fade ends, and then starts any pending length.
 */
#include "engine/FeedbackDelayLine.h"

#include <algorithm>
#include <cmath>

void FeedbackDelayLine::setSize (int sizeFrames)
{
    size = sizeFrames;
    // The margin beyond size leaves room for the fractional read and the modulation swing.
    ringFrames = sizeFrames + ReverbMaths::lineMarginFrames;
    bufferLength[0] = bufferLength[1] = (double) ringFrames;

    // The storage only grows: a smaller size keeps the old vector and uses just its first 2 ×
    // ringFrames doubles.
    if (storage.size() < 2 * (size_t) ringFrames)
        storage.resize (2 * (size_t) ringFrames, 0.0);

    writeIndex = 0;
}

void FeedbackDelayLine::setOscillators (double leftPhase, double rightPhase, double leftRate, double rightRate,
                                        double sampleRate) noexcept
{
    using ReverbMaths::twoPi;
    const double phases[2] = { leftPhase, rightPhase };
    const double rates[2] = { leftRate, rightRate };

    for (int c = 0; c < 2; ++c)
    {
        lfoSin[c] = std::sin (twoPi * phases[c]);
        lfoCos[c] = std::cos (twoPi * phases[c]);

        // Each sample, process rotates (sin, cos) by step radians. Storing −sin as its own value
        // spares process a negation.
        const double step = ReverbMaths::oscillatorStep (rates[c], sampleRate);
        rotCos[c] = std::cos (step);
        rotSin[c] = std::sin (step);
        rotNegSin[c] = -std::sin (step);
    }

    // For example, with lengthChangeSeconds 0.5 at 48000 Hz, fadeStep is 1/24000, so a change
    // takes 24000 samples.
    fadeStep = 1.0 / (ReverbMaths::lengthChangeSeconds * sampleRate);
}

void FeedbackDelayLine::clear() noexcept
{
    std::fill (storage.begin(), storage.end(), 0.0);
    output[0] = output[1] = 0.0;
    fadeState = -1.0;
    hasPendingLength = false;
    realignRequested.store (false, std::memory_order_relaxed);

    for (int c = 0; c < 2; ++c)
        lowDampState[c] = highDampState[c] = 0.0;
}

void FeedbackDelayLine::changeLength (ReverbMaths::StereoLength newLength) noexcept
{
    const double lengths[2] = { newLength.left, newLength.right };
    double target[2];

    for (int c = 0; c < 2; ++c)
    {
        // Stored at once, even while the audio still fades, so the decay and damping setters that
        // run next compute from the new length.
        delayLength[c] = lengths[c];
        // For example, with writeIndex 100, length 250.5 and a ring of 1000 frames, the target is
        // 849.5.
        target[c] = ReverbMaths::wrapPosition ((double) writeIndex - lengths[c], bufferLength[c]);
    }

    if (fadeState < 0.0)
    {
        // Nothing to fade from: the main head jumps.
        readPos[0] = target[0];
        readPos[1] = target[1];
        fadeState = 0.0;
    }
    else if (fadeState == 0.0)
    {
        // When idle, the old heads keep reading while the second heads start at the new length,
        // and the blend begins fully on the old heads.
        fadeReadPos[0] = target[0];
        fadeReadPos[1] = target[1];
        fadeState = 1.0;
    }
    else
    {
        // A change is running: only the newest length waits for its end.
        pendingLength[0] = lengths[0];
        pendingLength[1] = lengths[1];
        hasPendingLength = true;
    }
}

void FeedbackDelayLine::realignIfRequested() noexcept
{
    // The exchange clears the flag, so each request realigns once.
    if (! realignRequested.exchange (false, std::memory_order_acquire))
        return;

    readPos[0] = (double) writeIndex - delayLength[0].load();
    readPos[1] = (double) writeIndex - delayLength[1].load();
}

void FeedbackDelayLine::takeBlockSettings() noexcept
{
    block.decayGain = StereoPair::of (decayGain[0], decayGain[1]);
    block.highDampCoeff = StereoPair::of (highDampCoeff[0], highDampCoeff[1]);
    block.lowDampCoeff = StereoPair::of (lowDampCoeff[0], lowDampCoeff[1]);
    block.pitchRatio = StereoPair::both (pitchRatio);
    block.rotCos = StereoPair::load (rotCos);
    block.rotSin = StereoPair::load (rotSin);
    block.rotNegSin = StereoPair::load (rotNegSin);
}

void FeedbackDelayLine::advanceLengthChange (int write) noexcept
{
    if (fadeState > 0.0)
    {
        // The second heads move exactly one frame per sample, not at pitchRatio.
        for (int c = 0; c < 2; ++c)
            fadeReadPos[c] = ReverbMaths::wrapPosition (fadeReadPos[c] + 1.0, bufferLength[c]);

        fadeState -= fadeStep;

        if (fadeState <= 0.0)
        {
            // The second head has run its course: the main head takes its place.
            fadeState = 0.0;
            readPos[0] = fadeReadPos[0];
            readPos[1] = fadeReadPos[1];
        }
    }

    // This is checked after the fade step, so a pending length starts in the same sample that the
    // previous change ends.
    if (fadeState == 0.0 && hasPendingLength)
    {
        hasPendingLength = false;

        for (int c = 0; c < 2; ++c)
            fadeReadPos[c] = ReverbMaths::wrapPosition ((double) write - pendingLength[c], bufferLength[c]);

        fadeState = 1.0;
    }
}
