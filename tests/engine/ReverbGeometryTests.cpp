/*
 * Pins the reverb's fixed geometry to exact numbers: the seeded generator's draws, the order of
 * the eight lines, their sizes at two rates, the diffuser primes and lengths, and line zero's
 * oscillators. Some tests restart ReverbRandom from a named warm-up and pass its draws through the
 * pure ReverbMaths rules. Others prepare an EngineTest::Reverb and read what the engine holds, so
 * the rule and the prepared engine are checked against the same values. The draws come from one
 * continuing state, so each test must take them in the order it expects (three per line, one per
 * diffuser slot) or every later value shifts.
 */
#include "engine/EngineTestSupport.h"
#include "engine/ReverbRandom.h"

// The room's fixed geometry: the generator, the line order and sizes, the diffuser sizes and
// the oscillators. These numbers define how the reverb sounds, so they are pinned exactly.

namespace
{
    // Turns the oscillators' atan2 angles into cycles and hertz below.
    constexpr double twoPi = 6.283185307179586;
}

TEST (ReverbGeometry, GeneratorGivesTheSameDrawsFromTheSeed)
{
    double state = 0.0;
    // Restarting from the named warm-up puts the state at a fixed point, so the draws that follow
    // are reproducible from any starting value of state.
    ReverbRandom::restart (state, ReverbRandom::lineGeometryWarmUp);

    // A tolerance of 5e-8 is half a unit in the seventh decimal, so each draw must round to the
    // seven digits written here.
    EXPECT_NEAR (ReverbRandom::draw (state), 0.4220811, 5.0e-8);
    EXPECT_NEAR (ReverbRandom::draw (state), 0.2172340, 5.0e-8);
    EXPECT_NEAR (ReverbRandom::draw (state), 0.3020844, 5.0e-8);

    // The state stays in [19, 20) and each step is the fraction of the square plus 19.
    for (int i = 0; i < 10000; ++i)
    {
        const double before = state;
        const double drawn = ReverbRandom::draw (state);
        ASSERT_GE (drawn, 0.0);
        ASSERT_LT (drawn, 1.0);
        // Equality is exact, not near: the returned draw and the stored state must differ by
        // exactly 19. The state before the step is printed so that a failure can be replayed from
        // it.
        ASSERT_EQ (state, drawn + 19.0) << "after " << before;
    }
}

TEST (ReverbGeometry, LineOrderIsFixedForEveryEngine)
{
    // A permutation of 0 to 7, with each line appearing in exactly one slot.
    const int expected[] = { 2, 6, 3, 7, 5, 1, 0, 4 };

    // Two processors built one after the other must agree, so the order cannot depend on anything
    // that advances between constructions.
    for (int instance = 0; instance < 2; ++instance)
    {
        GlimmerdeepAudioProcessor processor;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ (processor.engine->lineOrder[k], expected[k]) << "instance " << instance << " slot " << k;
    }
}

TEST (ReverbGeometry, LineSizesAtFullSpreadPerSampleRate)
{
    struct Case { double sampleRate; int sizes[8]; };
    // The 48 kHz row is not the 44.1 kHz row rescaled (18734 × 48000 / 44100 ≈ 20391, not 20327),
    // so each rate is pinned on its own.
    const Case cases[] = {
        { 44100.0, { 18734, 14631, 11952, 9558, 7873, 6007, 5707, 4553 } },
        { 48000.0, { 20327, 15914, 12965, 10385, 8522, 6485, 6123, 4889 } },
    };

    for (const auto& c : cases)
    {
        EngineTest::Reverb reverb;
        reverb.prepare (c.sampleRate);

        for (int k = 0; k < 8; ++k)
        {
            const auto& line = reverb.engine().lines[k];
            EXPECT_EQ (line.size, c.sizes[k]) << c.sampleRate << " Hz, line " << k;
            // The ring is the line's size plus a fixed margin, and storage must hold at least two
            // rings' worth of frames.
            EXPECT_EQ (line.ringFrames, line.size + ReverbMaths::lineMarginFrames);
            EXPECT_GE (line.storage.size(), 2 * (size_t) line.ringFrames);
        }
    }
}

TEST (ReverbGeometry, ASecondPreparationAtALowerRateKeepsTheLargerStorage)
{
    EngineTest::Reverb reverb;
    reverb.prepare (96000.0);
    const auto storageAt96k = reverb.engine().lines[0].storage.size();
    const auto diffuserCapacity = reverb.engine().leftDiffusers[0].capacity;

    // Going down to 44.1 kHz must not shrink the storage or the diffuser capacity, while the size
    // and the length are recomputed to the 44.1 kHz values pinned in the other tests.
    reverb.prepare (44100.0);
    EXPECT_EQ (reverb.engine().lines[0].storage.size(), storageAt96k);
    EXPECT_EQ (reverb.engine().lines[0].size, 18734);
    EXPECT_EQ (reverb.engine().leftDiffusers[0].capacity, diffuserCapacity);
    EXPECT_EQ (reverb.engine().leftDiffusers[0].length, 2398);
}

TEST (ReverbGeometry, DiffuserPrimesAndLengths)
{
    const int leftPrimes[] = { 108769, 70327, 45707, 29717, 18947, 12659, 8273, 5557 };
    const int rightPrimes[] = { 108761, 70607, 45691, 29741, 19001, 12409, 8017, 5147 };
    const int leftLengths[] = { 2398, 1550, 1007, 655, 417, 279, 182, 122 };
    const int rightLengths[] = { 2398, 1556, 1007, 655, 418, 273, 176, 113 };

    // The pure rule, from the reset's draws.
    double state = 0.0;
    ReverbRandom::restart (state, ReverbRandom::diffuserWarmUp);

    // One draw per slot, all eight left slots before all eight right slots, from one state.
    // Swapping the loops would change every prime.
    for (const int* primes : { leftPrimes, rightPrimes })
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_EQ (ReverbMaths::diffuserPrime (slot, ReverbRandom::draw (state)), primes[slot]) << "slot " << slot;

    // What a prepared engine holds.
    EngineTest::Reverb reverb;
    reverb.prepare (44100.0);

    for (int slot = 0; slot < 8; ++slot)
    {
        const auto& left = reverb.engine().leftDiffusers[slot];
        const auto& right = reverb.engine().rightDiffusers[slot];
        EXPECT_EQ (left.length, leftLengths[slot]) << "left slot " << slot;
        EXPECT_EQ (right.length, rightLengths[slot]) << "right slot " << slot;
        EXPECT_EQ (ReverbMaths::diffuserLengthSamples (leftPrimes[slot], 44100.0), leftLengths[slot]);
        // The comparison is exact: the stored coefficient must equal 0.63f widened to double, to
        // the last bit.
        EXPECT_EQ (left.coeff, 0.6299999952316284);
        // After prepare, every slot's index starts at 1.
        EXPECT_EQ (left.index, 1);
    }
}

TEST (ReverbGeometry, DiffuserPrimeSearchTakesTheNextPrime)
{
    // Trial division up to the square root; the final check rejects 0 and 1, which the loop never
    // enters.
    auto isPrime = [] (int n)
    {
        for (int m = 2; m * m <= n; ++m)
            if (n % m == 0)
                return false;
        return n >= 2;
    };

    // Whatever the draw, the result is the first prime at or above the odd candidate.
    for (int slot = 0; slot < 8; ++slot)
    {
        for (double draw : { 0.0, 0.123, 0.5, 0.999 })
        {
            // This repeats the rule in float so that the candidate matches bit for bit. Example:
            // slot 0 with draw 0.5 gives 0.5 × 500 + 108580.01 = 108830.01, truncated to 108830
            // and made odd as 108831, and the search then starts there.
            const float base = 108580.01f * std::pow (2.0f, -0.63054925f * (float) slot);
            int candidate = (int) ((float) draw * 500.0f + base);
            candidate |= 1;

            int expected = candidate;
            while (! isPrime (expected))
                ++expected;

            EXPECT_EQ (ReverbMaths::diffuserPrime (slot, draw), expected) << "slot " << slot << " draw " << draw;
        }
    }
}

TEST (ReverbGeometry, LineZeroOscillators)
{
    EngineTest::Reverb reverb;
    reverb.prepare (44100.0);
    const auto& line = reverb.engine().lines[0];

    auto phaseInCycles = [&] (int c)
    {
        // atan2 gives an angle in (−π, π]; dividing by 2π and adding 1 to negative results maps it
        // into [0, 1) cycles.
        const double phase = std::atan2 (line.lfoSin[c], line.lfoCos[c]) / twoPi;
        return phase < 0.0 ? phase + 1.0 : phase;
    };
    // The per-sample rotation angle times the rate over 2π is the rate in hertz; 0.024344 Hz is
    // one cycle about every 41 s.
    auto rateHz = [&] (int c) { return std::atan2 (line.rotSin[c], line.rotCos[c]) * 44100.0 / twoPi; };

    EXPECT_NEAR (phaseInCycles (0), 0.987421, 1.0e-6);
    EXPECT_NEAR (phaseInCycles (1), 0.497000, 1.0e-6);
    EXPECT_NEAR (rateHz (0), 0.024344, 1.0e-6);
    EXPECT_NEAR (rateHz (1), 0.008850, 1.0e-6);
    // The negated sine is stored and must be the exact negation of the sine.
    EXPECT_EQ (line.rotNegSin[0], -line.rotSin[0]);
    // Two over the rate: at 44.1 kHz, 44100 steps cover a distance of 2.
    EXPECT_EQ (line.fadeStep, 2.0 / 44100.0);
}

TEST (ReverbGeometry, LineLengthsFollowTheSpreadAndStayWithinTheRing)
{
    double state = 0.0;

    for (double sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        // Each rate restarts the generator, so all three rates see the same 24 draws, three per
        // line.
        ReverbRandom::restart (state, ReverbRandom::lineGeometryWarmUp);

        for (int k = 0; k < 8; ++k)
        {
            const double r1 = ReverbRandom::draw (state);
            const double r2 = ReverbRandom::draw (state);
            const double r3 = ReverbRandom::draw (state);
            const auto full = ReverbMaths::fullSpreadLineLengths (k, r1, r2, r3, sampleRate);
            const auto atOne = ReverbMaths::lineLengthsForSpread (k, 1.0, r1, r2, r3, sampleRate);
            const auto atHalf = ReverbMaths::lineLengthsForSpread (k, 0.5, r1, r2, r3, sampleRate);
            const auto atZero = ReverbMaths::lineLengthsForSpread (k, 0.0, r1, r2, r3, sampleRate);

            // Spread 1 must reproduce the full-spread lengths.
            EXPECT_NEAR (atOne.left, full.left, 1.0e-9);
            EXPECT_NEAR (atOne.right, full.right, 1.0e-9);
            // The lengths must grow with spread: the left side is checked from half to full, and
            // the right side from zero to half.
            EXPECT_LT (atHalf.left, atOne.left);
            EXPECT_LT (atZero.right, atHalf.right);

            // The longest delay a modulated read asks for fits the ring.
            const int ring = ReverbMaths::lineSizeFrames (full) + ReverbMaths::lineMarginFrames;
            EXPECT_LE (std::max (full.left, full.right) + ReverbMaths::modulationDepthFrames + 1.0, (double) ring);
        }
    }
}
