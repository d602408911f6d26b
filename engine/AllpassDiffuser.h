#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/**
    One mono Schroeder allpass: it smears a line's output in time without colouring it, so
    the echoes of the network blur into a dense tail. Sixteen of them sit inside the feedback
    loop, one per line and channel.

    Each diffuser guards its ring with its own lock, held for every sample step and while a
    reset rebuilds it.
*/
struct AllpassDiffuser
{
    AllpassDiffuser();

    /** Makes the ring the given number of samples long and starts it at entry 1; grows the
        storage (with headroom, never shrinking) when it is too small. */
    void setSize (int newLength);

    /** Sets the coefficient and length for a new room and silences the ring. */
    void rebuild (double newCoeff, int newLength);

    /** One sample through the allpass; the output is rounded to single precision. */
    double process (double input) noexcept
    {
        const juce::ScopedLock sl (lock);

        const double delayed = storage[(size_t) index];
        const double output = (double) (float) (delayed - coeff * input);
        storage[(size_t) index] = coeff * output + input;

        if (++index >= length)
            index = 0;

        return output;
    }

    //==============================================================================
    /** Initial length in samples, before the first reset sizes the diffuser for a rate. */
    static constexpr int initialLength = 8192;
    /** Extra samples of storage every growth adds, so a reset at the same rate never
        allocates. */
    static constexpr int growthHeadroom = 8192;

    juce::CriticalSection lock;
    /** Allpass coefficient. */
    double coeff = 0.0;
    /** Delay in samples: the ring runs over entries 0 to length − 1. */
    int length = initialLength;
    /** Number of doubles the storage holds. */
    int capacity = initialLength + 1;
    /** Entry used in the current sample. */
    int index = 1;
    std::vector<double> storage;

    JUCE_DECLARE_NON_COPYABLE (AllpassDiffuser)
};
