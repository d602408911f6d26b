#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

/**
    The reverb's formulas, as small pure functions: the geometry of the delay lines and
    diffusers, the gains and filter coefficients that the parameters give, and the frame
    counts of the pre-delay and the echo. The engine calls them whenever a setting changes;
    nothing here runs per sample except the inline helpers at the end.

    Units: lengths in frames (one left and one right sample) at the given sample rate,
    sample rates in Hz, times in seconds or milliseconds as named.
*/
namespace ReverbMaths
{
    /** A full turn, in radians. */
    inline constexpr double twoPi = 6.283185307179586;

    /** Number of feedback delay lines; the diffusers and the Hadamard mix are fixed at eight. */
    inline constexpr int numLines = 8;

    /** Output scale of the wet signal, whatever the wet level. */
    inline constexpr double wetScale = 0.4;

    /** Depth of the read heads' slow modulation, in frames either side. */
    inline constexpr double modulationDepthFrames = 13.7;

    /** Frames a line's ring holds beyond its full-spread length: the fraction of that length,
        the modulation depth and one frame for the interpolation, so that a read never wraps
        round to the newest frames while the pitch is unshifted. */
    inline constexpr int lineMarginFrames = 16;

    /** Coefficient of every allpass diffuser: 0.63 in single precision. */
    inline constexpr double diffuserCoefficient = (double) 0.63f;

    /** Length of a line's change from one delay to another, in seconds. */
    inline constexpr double lengthChangeSeconds = 0.5;

    /** Tempo assumed when the host reports none, in beats per minute. */
    inline constexpr double defaultTempoBpm = 120.0;

    /** Longest echo the unit can hold, in seconds (16 beats at 30 bpm). */
    inline constexpr double maxEchoSeconds = 32.0;

    /** Left and right lengths of one delay line, in fractional frames. */
    struct StereoLength
    {
        double left = 0.0, right = 0.0;
    };

    //==============================================================================
    /** A line's lengths at full spread: the longest it can be asked for at this rate. The
        three draws are the line's own, taken in order from the geometry warm-up. */
    StereoLength fullSpreadLineLengths (int line, double r1, double r2, double r3, double sampleRate) noexcept;

    /** A line's lengths for a spread from 0 to 1, from the same three draws. Lines further
        down the order are shorter by up to three octaves; the spread stretches them all. */
    StereoLength lineLengthsForSpread (int line, double spread, double r1, double r2, double r3,
                                       double sampleRate) noexcept;

    /** Frames a line needs for its full-spread lengths: the longer channel, truncated. */
    int lineSizeFrames (StereoLength fullSpread) noexcept;

    /** An allpass diffuser's size in half-microseconds: a prime a little above a base that
        falls by about 0.63 octaves per slot, nudged by the slot's draw. */
    int diffuserPrime (int slot, double draw) noexcept;

    /** A diffuser's delay in samples for its prime size, at this rate. */
    int diffuserLengthSamples (int prime, double sampleRate) noexcept;

    /** Phase step in radians per sample of a line oscillator: a rate of r·(r + 0.05) Hz. */
    double oscillatorStep (double draw, double sampleRate) noexcept;

    //==============================================================================
    /** Feedback gain per pass through a line of the given length, so that the network falls
        by 40 dB in the given decay time. Includes 1/√8 for the unnormalised Hadamard mix. */
    double decayGainForLength (double delayFrames, double sampleRate, double decaySeconds) noexcept;

    /** High-damping one-pole coefficient for an amount from 0 (open) to 1 (nothing passes). */
    double highDampCoefficient (double delayFrames, double sampleRate, double amount) noexcept;

    /** Low-damping one-pole coefficient for an amount from 0 (open) to 1 (all removed). */
    double lowDampCoefficient (double delayFrames, double sampleRate, double amount) noexcept;

    /** Coefficient of a one-pole low-pass with its corner at the given frequency. */
    double cutCoefficient (double cornerHz, double sampleRate) noexcept;

    /** Linear gain for a level in dB; −100 dB and below mute. */
    double gainForDecibels (double decibels) noexcept;

    /** Read-head speed for a pitch from −1 to 1: from about 0.745 to about 1.342. */
    double pitchRatio (double pitch) noexcept;

    /** On/off settings made as 0 to 1 values count as on from the middle of their travel. */
    bool isSwitchOn (float value) noexcept;

    //==============================================================================
    /** Pre-delay frames for a time in ms: one frame more than the time, so 0 ms still delays
        by one sample. */
    int preDelayFrames (double milliseconds, double sampleRate) noexcept;

    /** The most frames the echo holds at this rate. */
    int maxEchoFrames (double sampleRate) noexcept;

    /** Echo frames for a time in ms, kept within what the echo holds. */
    int echoFramesForMs (double milliseconds, double sampleRate) noexcept;

    /** Echo frames for a length in beats at a tempo, kept within what the echo holds; none when
        the tempo is not a positive finite number. */
    std::optional<int> echoFramesForBeats (double beats, double bpm, double sampleRate) noexcept;

    //==============================================================================
    /** An input sample as the network takes it: a NaN or an infinity, which a faulty plug-in
        upstream can send, enters as silence, since in the feedback lines it would stay for
        good. The test reads the exponent bits, so no floating-point assumption of the
        compiler's (finite maths) can remove it. */
    inline double finiteOrSilence (float sample) noexcept
    {
        constexpr std::uint32_t exponentBits = 0x7f800000u;   // all set: infinity or NaN

        std::uint32_t bits;
        std::memcpy (&bits, &sample, sizeof (bits));
        return (bits & exponentBits) == exponentBits ? 0.0 : (double) sample;
    }

    /** Brings a read position into [0, length) with one correction each way. */
    inline double wrapPosition (double position, double length) noexcept
    {
        if (position >= length)
            position -= length;

        if (position < 0.0)
        {
            position += length;

            // A tiny negative position can round up to the length itself.
            if (position >= length)
                position = 0.0;
        }

        return position;
    }

    /** The unnormalised eight-point Hadamard transform in Sylvester order, in place:
        out[r] = Σ H(r, j)·in[j] with H(r, j) = −1 when r & j has an odd number of bits.
        Three butterfly stages: 24 additions instead of 56. */
    template <typename Value>
    inline void hadamardInPlace (Value (&v)[numLines]) noexcept
    {
        static_assert (numLines == 8, "the butterflies below are written out for eight lines");

        auto butterfly = [&v] (int i, int j)
        {
            const auto a = v[i];
            const auto b = v[j];
            v[i] = a + b;
            v[j] = a - b;
        };

        butterfly (0, 1); butterfly (2, 3); butterfly (4, 5); butterfly (6, 7);
        butterfly (0, 2); butterfly (1, 3); butterfly (4, 6); butterfly (5, 7);
        butterfly (0, 4); butterfly (1, 5); butterfly (2, 6); butterfly (3, 7);
    }
}
