#pragma once

#include "engine/ReverbMaths.h"
#include "processor/RelaxedAtomic.h"

#include <vector>

/**
    One stereo delay line of the feedback network.

    Each sample it damps what the Hadamard mix hands it, scales it by its decay gain and writes
    it back together with the pre-delayed input; its output is read between two frames at a
    read head that a slow sine moves by up to 13.7 frames (a gentle chorus that keeps the tail
    from ringing) and that advances at the pitch ratio (a pitch shift of the whole tail).

    A change of length is not a jump: a second read head starts at the new length and travels
    beside the first for half a second while the output crossfades from the old head to the new
    one; then the main head takes the second head's place.

    Settings that another thread may store while a block runs (gains, coefficients, pitch, and
    the read position that a pitch change resets) are relaxed atomics, read whole.
*/
struct FeedbackDelayLine
{
    /** Sizes the ring for a full-spread size in frames plus a margin; grows the storage when
        it is too small (never shrinks it) and restarts the write head. */
    void setSize (int sizeFrames);

    /** Sets the two oscillators from four draws: start phases (in cycles) and rate draws of the
        left and the right channel. Also sets the length-change speed for the rate. */
    void setOscillators (double leftPhase, double rightPhase, double leftRate, double rightRate,
                         double sampleRate) noexcept;

    /** Silences the ring, the output and the damping, and forgets any length change: the next
        length applied is taken at once. */
    void clear() noexcept;

    /** Applies new delay lengths in fractional frames: at once after a clear, otherwise through
        the second read head (kept pending while one change is still running). */
    void changeLength (ReverbMaths::StereoLength newLength) noexcept;

    /** Puts both main read heads exactly their delay length behind the write head (pitch
        changes do this), unwrapped: the next read wraps it. */
    void alignReadHeads() noexcept;

    /** Runs the two damping filters on the line's share of the mix. */
    void damp (const double (&mixed)[2]) noexcept
    {
        for (int c = 0; c < 2; ++c)
        {
            highDampState[c] += highDampCoeff[c].load() * (mixed[c] - highDampState[c]);
            lowDampState[c] += lowDampCoeff[c].load() * (highDampState[c] - lowDampState[c]);
        }
    }

    /** One sample: damps the mix, reads the line into output and writes the damped feedback
        plus the pre-delayed input. A line without storage only runs its damping. */
    void process (const double (&mixed)[2], const double (&input)[2]) noexcept
    {
        damp (mixed);

        if (storage.empty())
            return;

        double* const frames = storage.data();
        const int write = writeIndex.load();
        const double ratio = pitchRatio.load();
        const double length = bufferLength[0];
        double feedback[2];

        for (int c = 0; c < 2; ++c)
        {
            feedback[c] = decayGain[c].load() * (highDampState[c] - lowDampState[c]);

            const double newSin = lfoSin[c] * rotCos[c] + lfoCos[c] * rotSin[c];
            const double newCos = lfoCos[c] * rotCos[c] + lfoSin[c] * rotNegSin[c];
            lfoSin[c] = newSin;
            lfoCos[c] = newCos;
            modOffset[c] = ReverbMaths::modulationDepthFrames * newSin;

            const double mainPosition = readPos[c].load();
            double out = readInterpolated (frames, c, ReverbMaths::wrapPosition (mainPosition + modOffset[c], length));

            if (fadeState > 0.0)
            {
                const double next = readInterpolated (frames, c, ReverbMaths::wrapPosition (fadeReadPos[c] + modOffset[c], length));
                out = fadeState * out + (1.0 - fadeState) * next;
            }

            output[c] = out;
            readPos[c] = ReverbMaths::wrapPosition (mainPosition + ratio, length);
        }

        advanceLengthChange (write);

        for (int c = 0; c < 2; ++c)
            frames[2 * write + c] = feedback[c] + input[c];

        writeIndex = write + 1 >= ringFrames ? 0 : write + 1;
    }

    //==============================================================================
    /** The frames, interleaved left/right. */
    std::vector<double> storage;
    /** The line's current output, read at the main head (blended during a length change). */
    double output[2] {};
    /** Frames in the ring, as a double: the modulus of every read-position wrap. */
    double bufferLength[2] {};
    /** Main read heads, fractional frames. */
    RelaxedAtomic<double> readPos[2];
    /** Delay lengths last applied, fractional frames; the decay and damping follow them. */
    RelaxedAtomic<double> delayLength[2];
    /** This sample's modulation of the read positions, in frames. */
    double modOffset[2] {};
    /** Fall of fadeState per sample. */
    double fadeStep = 0.0;
    /** Second read heads, which travel at the new length during a change. */
    double fadeReadPos[2] {};
    /** A length that arrived during a change; it starts when that change ends. */
    double pendingLength[2] {};
    /** −1: no length since the last clear; 0: idle; above 0: a change running (1 down to 0). */
    double fadeState = -1.0;
    bool hasPendingLength = false;
    /** Frames of the longer channel at full spread (truncated). */
    int size = 0;
    /** Frames in use in the ring: size plus the margin for fraction and modulation. */
    int ringFrames = 0;
    /** Frame written in the current sample. */
    RelaxedAtomic<int> writeIndex { 0 };
    /** Quadrature oscillators, one per channel, and their per-sample rotation. */
    double lfoSin[2] {}, lfoCos[2] {};
    double rotCos[2] {}, rotSin[2] {}, rotNegSin[2] {};
    /** Read-head speed in frames per sample (1 leaves the pitch alone). */
    RelaxedAtomic<double> pitchRatio;
    /** Feedback gain per pass. */
    RelaxedAtomic<double> decayGain[2];
    double lowDampState[2] {}, highDampState[2] {};
    RelaxedAtomic<double> highDampCoeff[2], lowDampCoeff[2];

private:
    double readInterpolated (const double* frames, int channel, double position) const noexcept
    {
        const int before = (int) position;
        const int after = before + 1 >= ringFrames ? 0 : before + 1;
        const double fraction = position - (double) before;
        return (1.0 - fraction) * frames[2 * before + channel] + fraction * frames[2 * after + channel];
    }

    void advanceLengthChange (int write) noexcept
    {
        if (fadeState > 0.0)
        {
            for (int c = 0; c < 2; ++c)
                fadeReadPos[c] = ReverbMaths::wrapPosition (fadeReadPos[c] + 1.0, bufferLength[c]);

            fadeState -= fadeStep;

            if (fadeState <= 0.0)
            {
                fadeState = 0.0;
                readPos[0] = fadeReadPos[0];
                readPos[1] = fadeReadPos[1];
            }
        }

        if (fadeState == 0.0 && hasPendingLength)
        {
            hasPendingLength = false;
            fadeReadPos[0] = ReverbMaths::wrapPosition ((double) write - pendingLength[0], bufferLength[0]);
            fadeReadPos[1] = ReverbMaths::wrapPosition ((double) write - pendingLength[1], bufferLength[1]);
            fadeState = 1.0;
        }
    }
};
