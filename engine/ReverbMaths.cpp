/*
 * Computes the reverb's formulas as stateless functions of their arguments: line and diffuser
 * geometry from the generator's draws, per-pass feedback and damping gains, one-pole cut
 * coefficients, dB gains, the pitch ratio and the pre-delay and echo frame counts. The decay gain
 * aims at −40 dB over the decay time, while both damping coefficients are built from a −60 dB
 * target.
 */
#include "engine/ReverbMaths.h"

#include <algorithm>
#include <cmath>

namespace ReverbMaths
{
    namespace
    {
        /** log2 of 0.01: a gain of 2^(x·this) is a fall of 40·x dB. */
        constexpr double log2OfMinus40Decibels = -6.643856189774724;

        /** Frames per millisecond at a rate. */
        double framesPerMs (double sampleRate) noexcept  { return 0.001 * sampleRate; }

        /** Per-pass gain that reaches −60 dB after the given time. */
        double minus60DecibelGain (double delayFrames, double sampleRate, double seconds) noexcept
        {
            // 10^(−3·frames/(rate·seconds)) reaches 10^−3 after rate·seconds/frames passes; e.g.
            // 4410 frames at 44100 Hz over 20 s gives 10^−0.015 ≈ 0.966.
            return std::pow (10.0, -3.0 * delayFrames / (sampleRate * seconds));
        }
    }

    //==============================================================================
    StereoLength fullSpreadLineLengths (int line, double r1, double r2, double r3, double sampleRate) noexcept
    {
        // The full-spread base length: 401 ms for line 0, three octaves shorter by line 8.
        const double baseMs = 401.0 * std::exp2 (-3.0 * line / numLines);

        return { (35.0 * r1 + baseMs) * framesPerMs (sampleRate) + 1024.0 * r3,
                 (35.0 * r2 + baseMs) * framesPerMs (sampleRate) + 1024.0 - 1024.0 * r3 };
    }

    StereoLength lineLengthsForSpread (int line, double spread, double r1, double r2, double r3,
                                       double sampleRate) noexcept
    {
        const double octaves = (double) line / numLines;
        const double baseMs = std::exp2 (-3.0 * octaves) * (400.0 * (spread * spread) + 1.0);

        // Each channel gets its own random part; r3 moves up to 1024 frames from one
        // channel to the other, widening the stereo image.
        return { (35.0 * r1 + baseMs) * framesPerMs (sampleRate) + 1024.0 * r3,
                 (1024.0 - 1024.0 * r3) + framesPerMs (sampleRate) * (35.0 * r2 + baseMs) };
    }

    int lineSizeFrames (StereoLength fullSpread) noexcept
    {
        return std::max ((int) fullSpread.left, (int) fullSpread.right);
    }

    int diffuserPrime (int slot, double draw) noexcept
    {
        // All in single precision, as the sizes were tuned.
        const float base = 108580.01f * std::pow (2.0f, -0.63054925f * (float) slot);
        int n = (int) ((float) draw * 500.0f + base);

        if (n % 2 == 0)
            ++n;

        const int bound = (int) std::sqrt ((double) n);

        if (bound >= 2)
        {
            for (int divisor = 2; divisor <= bound;)
            {
                // Any divisor moves n on and restarts the search from 2; e.g. 9 with bound 3
                // becomes 10, fails at 2, becomes 11 and passes.
                if (n % divisor == 0)
                {
                    ++n;
                    divisor = 2;
                }
                else
                {
                    ++divisor;
                }
            }
        }

        return n;
    }

    int diffuserLengthSamples (int prime, double sampleRate) noexcept
    {
        // The prime counts half-microseconds.
        const float seconds = (float) prime * 5.0000006e-7f;
        // E.g. prime 100003 is 0.0500015 s, which is 2400 samples at 48000 Hz.
        return (int) (float) ((double) seconds * sampleRate);
    }

    double oscillatorStep (double draw, double sampleRate) noexcept
    {
        return twoPi * draw * (draw + 0.05) * (1.0 / sampleRate);
    }

    //==============================================================================
    double decayGainForLength (double delayFrames, double sampleRate, double decaySeconds) noexcept
    {
        // The gain is 0.01^(frames/(rate·T)) per pass, divided by √8 to cancel the Hadamard's
        // gain; e.g. 19248 frames at 48000 Hz over 2 s gives 10^−0.401 ≈ 0.397, then ≈ 0.140.
        return std::exp2 (delayFrames * log2OfMinus40Decibels / (sampleRate * decaySeconds))
                 / std::sqrt ((double) numLines);
    }

    double highDampCoefficient (double delayFrames, double sampleRate, double amount) noexcept
    {
        // Damping time in seconds: 20 s and less as the amount rises; fully open at 0.
        const double q = (1.0 - amount) * (1.0 - amount);
        // Amount 0 gives 20000 s and 0.5 gives 5 s; amount 1 gives 0 s, so for a positive length
        // the coefficient falls to 0.
        const double seconds = q == 1.0 ? 20000.0 : 20.0 * q;
        return minus60DecibelGain (delayFrames, sampleRate, seconds);
    }

    double lowDampCoefficient (double delayFrames, double sampleRate, double amount) noexcept
    {
        const double q = (1.0 - amount) * (1.0 - amount);
        const double seconds = q == 1.0 ? 200000.0 : 200.0 * q;
        // Inverted: amount 0 gives a coefficient near 0 and amount 1 gives 1.
        return 1.0 - minus60DecibelGain (delayFrames, sampleRate, seconds);
    }

    double cutCoefficient (double cornerHz, double sampleRate) noexcept
    {
        // E.g. 1000 Hz at 48000 Hz gives 1 − e^−0.1309 ≈ 0.123.
        return 1.0 - std::exp (-twoPi * cornerHz / sampleRate);
    }

    double gainForDecibels (double decibels) noexcept
    {
        // −6 dB gives about 0.501; exactly −100 dB already mutes.
        return decibels > -100.0 ? std::pow (10.0, 0.05 * decibels) : 0.0;
    }

    double pitchRatio (double pitch) noexcept
    {
        // 1.8^(pitch / 2): log2 (1.8) / 2 = 0.42399845327747504.
        return std::exp2 (0.42399845327747504 * pitch);
    }

    bool isSwitchOn (float value) noexcept
    {
        return value >= 0.5f;
    }

    //==============================================================================
    int preDelayFrames (double milliseconds, double sampleRate) noexcept
    {
        // Truncates, then adds one: 10 ms at 48000 Hz gives 481.
        return (int) (milliseconds * 0.001 * sampleRate) + 1;
    }

    int maxEchoFrames (double sampleRate) noexcept
    {
        return (int) (maxEchoSeconds * sampleRate);
    }

    int echoFramesForMs (double milliseconds, double sampleRate) noexcept
    {
        const double frames = milliseconds * 0.001 * sampleRate;
        // Negative times give 0; 50 s at 48000 Hz stops at 1,536,000.
        return (int) std::clamp (frames, 0.0, (double) maxEchoFrames (sampleRate));
    }

    std::optional<int> echoFramesForBeats (double beats, double bpm, double sampleRate) noexcept
    {
        if (! (std::isfinite (bpm) && bpm > 0.0))
            return std::nullopt;

        // One beat at 120 bpm and 48000 Hz is 24000 frames.
        const double frames = beats * 60.0 * sampleRate / bpm;

        // A NaN beat count gives NaN frames, which return as none.
        if (std::isnan (frames))
            return std::nullopt;

        return (int) std::clamp (frames, 0.0, (double) maxEchoFrames (sampleRate));
    }
}
