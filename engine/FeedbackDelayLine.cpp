#include "engine/FeedbackDelayLine.h"

#include <algorithm>
#include <cmath>

void FeedbackDelayLine::setSize (int sizeFrames)
{
    size = sizeFrames;
    ringFrames = sizeFrames + ReverbMaths::lineMarginFrames;
    bufferLength[0] = bufferLength[1] = (double) ringFrames;

    if (storage.size() < 2 * (size_t) ringFrames)
        storage.resize (2 * (size_t) ringFrames, 0.0);

    writeIndex = 0;
}

void FeedbackDelayLine::setOscillators (double leftPhase, double rightPhase, double leftRate, double rightRate,
                                        double sampleRate) noexcept
{
    constexpr double twoPi = 6.283185307179586;
    const double phases[2] = { leftPhase, rightPhase };
    const double rates[2] = { leftRate, rightRate };

    for (int c = 0; c < 2; ++c)
    {
        lfoSin[c] = std::sin (twoPi * phases[c]);
        lfoCos[c] = std::cos (twoPi * phases[c]);

        const double step = ReverbMaths::oscillatorStep (rates[c], sampleRate);
        rotCos[c] = std::cos (step);
        rotSin[c] = std::sin (step);
        rotNegSin[c] = -std::sin (step);
    }

    fadeStep = 1.0 / (ReverbMaths::lengthChangeSeconds * sampleRate);
}

void FeedbackDelayLine::clear() noexcept
{
    std::fill (storage.begin(), storage.end(), 0.0);
    output[0] = output[1] = 0.0;
    fadeState = -1.0;
    hasPendingLength = false;

    for (int c = 0; c < 2; ++c)
        lowDampState[c] = highDampState[c] = 0.0;
}

void FeedbackDelayLine::changeLength (ReverbMaths::StereoLength newLength) noexcept
{
    const double lengths[2] = { newLength.left, newLength.right };
    double target[2];

    for (int c = 0; c < 2; ++c)
    {
        delayLength[c] = lengths[c];
        target[c] = ReverbMaths::wrapPosition ((double) writeIndex.load() - lengths[c], bufferLength[c]);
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

void FeedbackDelayLine::alignReadHeads() noexcept
{
    const double write = (double) writeIndex.load();
    readPos[0] = write - delayLength[0].load();
    readPos[1] = write - delayLength[1].load();
}
