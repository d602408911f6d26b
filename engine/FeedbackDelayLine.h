#pragma once

#include "engine/ReverbMaths.h"
#include "engine/StereoPair.h"
#include "processor/RelaxedAtomic.h"

#include <atomic>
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

    Threads: the settings that parameter changes store from any thread (gains, coefficients,
    pitch, the realignment a pitch change asks for) are atomics; the audio thread takes them
    once per block, before its samples, and owns everything else.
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

    /** Asks for both main read heads to go back to exactly their delay length behind the write
        head (pitch changes do this); any thread. The next block does it before its samples. */
    void requestRealignment() noexcept  { realignRequested.store (true, std::memory_order_release); }

    /** Audio thread, before a block: a requested realignment, unwrapped (the next read wraps). */
    void realignIfRequested() noexcept;

    /** Audio thread, before a block's samples: takes the current settings. */
    void takeBlockSettings() noexcept;

    /** One sample: damps the line's share of the mix, reads the line into output and writes
        the damped feedback plus the pre-delayed input. A line without storage only damps. */
    void process (StereoPair mixed, StereoPair input) noexcept
    {
        auto highDamp = StereoPair::load (highDampState);
        auto lowDamp = StereoPair::load (lowDampState);
        highDamp = highDamp + block.highDampCoeff * (mixed - highDamp);
        lowDamp = lowDamp + block.lowDampCoeff * (highDamp - lowDamp);
        highDamp.storeTo (highDampState);
        lowDamp.storeTo (lowDampState);

        if (storage.empty())
            return;

        double* const frames = storage.data();
        const auto feedback = block.decayGain * (highDamp - lowDamp);

        const auto oldSin = StereoPair::load (lfoSin);
        const auto oldCos = StereoPair::load (lfoCos);
        const auto newSin = oldSin * block.rotCos + oldCos * block.rotSin;
        const auto newCos = oldCos * block.rotCos + oldSin * block.rotNegSin;
        newSin.storeTo (lfoSin);
        newCos.storeTo (lfoCos);

        const auto modulation = StereoPair::both (ReverbMaths::modulationDepthFrames) * newSin;
        modulation.storeTo (modOffset);

        const auto length = StereoPair::load (bufferLength);
        const auto mainPosition = StereoPair::load (readPos);
        auto out = readInterpolated (frames, (mainPosition + modulation).wrappedInto (length));

        if (fadeState > 0.0)
        {
            const auto next = readInterpolated (frames, (StereoPair::load (fadeReadPos) + modulation).wrappedInto (length));
            out = StereoPair::both (fadeState) * out + StereoPair::both (1.0 - fadeState) * next;
        }

        out.storeTo (output);
        (mainPosition + block.pitchRatio).wrappedInto (length).storeTo (readPos);

        const int write = writeIndex;

        if (fadeState > 0.0 || (hasPendingLength && fadeState == 0.0))
            advanceLengthChange (write);

        (feedback + input).storeTo (frames + 2 * write);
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
    double readPos[2] {};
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
    int writeIndex = 0;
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
    /** The settings as one block uses them. */
    struct BlockSettings
    {
        StereoPair decayGain, highDampCoeff, lowDampCoeff, pitchRatio;
        StereoPair rotCos, rotSin, rotNegSin;
    };

    StereoPair readInterpolated (const double* frames, StereoPair position) const noexcept
    {
        int left, right;
        StereoPair fraction;
        position.splitFrames (left, right, fraction);

        const int leftNext = left + 1 >= ringFrames ? 0 : left + 1;
        const int rightNext = right + 1 >= ringFrames ? 0 : right + 1;
        const auto before = StereoPair::of (frames[2 * left], frames[2 * right + 1]);
        const auto after = StereoPair::of (frames[2 * leftNext], frames[2 * rightNext + 1]);
        return (StereoPair::both (1.0) - fraction) * before + fraction * after;
    }

    void advanceLengthChange (int write) noexcept;

    BlockSettings block {};
    std::atomic<bool> realignRequested { false };
};
