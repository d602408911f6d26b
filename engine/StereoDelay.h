#pragma once

#include "engine/StereoPair.h"
#include "processor/RelaxedAtomic.h"

#include <memory>

/**
    A stereo ring of whole frames (a left and a right double each), used twice: as the input
    pre-delay and as the echo on the wet signal.

    The ring delays by numFrames samples: each sample reads the frame at writeIndex before
    overwriting it. A unit of 0 frames has no storage and passes its input straight through.
    The engine replaces the storage only under its lock; the per-sample steps run under that
    same lock.
*/
struct StereoDelay
{
    StereoDelay();

    /** Gives the ring a new length in frames and restarts it at frame 0. A new length gets a
        new, silent storage; the same length keeps the delayed signal. Returns the storage it
        replaced, so that the caller can free it outside its lock. */
    [[nodiscard]] std::unique_ptr<double[]> setNumFrames (int frames);

    /** Silences the ring and the last output; the length stays. */
    void clear() noexcept;

    /** Pre-delay: the frame from numFrames samples ago comes out, the input goes in. */
    StereoPair delay (StereoPair input) noexcept
    {
        if (numFrames == 0)
            return input;

        double* const frame = storage.get() + 2 * writeIndex;
        const auto delayed = StereoPair::load (frame);
        delayed.storeTo (output);
        input.storeTo (frame);

        if (++writeIndex >= numFrames)
            writeIndex = 0;

        return delayed;
    }

    /** Echo: an allpass-like tap with feedback, its channels swapped before the write when
        bounce is on, so the repeats jump from side to side. The engine passes the block's
        feedback and bounce. */
    StereoPair echo (StereoPair input, StereoPair feedbackNow, bool bounceNow) noexcept
    {
        if (numFrames == 0)
            return input;

        double* const frame = storage.get() + 2 * writeIndex;
        const auto coeff = StereoPair::load (allpassCoeff);
        auto tap = StereoPair::load (frame) - coeff * input;

        if (bounceNow)
            tap = tap.swapped();

        tap.storeTo (output);
        ((coeff * tap + input) * feedbackNow).storeTo (frame);

        if (++writeIndex >= numFrames)
            writeIndex = 0;

        return tap;
    }

    /** Echo with the unit's own current feedback and bounce. */
    StereoPair echo (StereoPair input) noexcept
    {
        return echo (input, StereoPair::of (feedback[0], feedback[1]), bounce);
    }

    //==============================================================================
    /** Frames at construction. */
    static constexpr int initialFrames = 100;

    /** The frame read in the current sample. */
    double output[2] {};
    /** The frames, interleaved left/right; none when numFrames is 0. */
    std::unique_ptr<double[]> storage;
    /** Echo feedback factor per channel (0 to 0.999). */
    RelaxedAtomic<double> feedback[2] { 0.5, 0.5 };
    /** The echo tap's allpass coefficient per channel; slightly different sides widen it. */
    const double allpassCoeff[2] { 0.7, 0.74 };
    /** Length in frames; 0 passes the input through. */
    int numFrames = initialFrames;
    /** Frame read and then overwritten in the current sample. */
    int writeIndex = 0;
    /** Echo only: repeats swap sides. */
    RelaxedAtomic<bool> bounce { false };
};
