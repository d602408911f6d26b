#pragma once

/**
    The engine's own pseudo-random numbers.

    The reverb's character (which line feeds which slot, the line lengths, the diffuser sizes,
    the oscillator phases and rates) comes from this one small generator, restarted from the
    same seed by every operation that draws, so the room sounds the same on every run and on
    every machine. Nothing here uses the platform's or JUCE's random numbers.

    One step maps the state x to (x·x + 19) − trunc(x·x); the value drawn is the fraction of
    x·x, in [0, 1). The state stays in [19, 20).
*/
namespace ReverbRandom
{
    /** The starting state of every draw sequence. */
    inline constexpr double seed = 19.19191919191919;

    /** Unused steps before each sequence of draws. */
    inline constexpr int lineOrderWarmUp = 1916;
    inline constexpr int lineGeometryWarmUp = 1143;
    inline constexpr int diffuserWarmUp = 112;

    /** Advances the state by one step and returns the value in [0, 1) that the step drew. */
    inline double draw (double& state) noexcept
    {
        const double square = state * state;
        const double whole = (double) (long long) square;   // trunc: the square is in [361, 400)
        const double fraction = square - whole;
        state = (square + 19.0) - whole;
        return fraction;
    }

    /** Runs the given number of steps whose values are not used. */
    inline void warmUp (double& state, int steps) noexcept
    {
        for (int i = 0; i < steps; ++i)
            draw (state);
    }

    /** Restarts the state from the seed and runs the given warm-up. */
    inline void restart (double& state, int warmUpSteps) noexcept
    {
        state = seed;
        warmUp (state, warmUpSteps);
    }
}
