#include "engine/EngineTestSupport.h"

// The tail as a listener measures it: impulse responses whose 40 dB decay time, read from
// the energy decay curve, follows the decay setting at every sample rate, and spectra that
// the cuts and the damping shape in the right direction.

namespace
{
    namespace ID = ParameterIds;

    /** The measured 40 dB time of a wet-only impulse response. */
    double measuredDecay (double sampleRate, float decaySeconds, float spread)
    {
        EngineTest::Reverb reverb;
        reverb.setPlainWet (decaySeconds);
        reverb.set (ID::spread, spread);
        reverb.prepare (sampleRate);

        // Long enough for the curve to pass −45 dB well before the end at every spread.
        const double seconds = 3.2 * decaySeconds + 1.0;
        return EngineTest::decayTime40dB (reverb.impulseResponse ((int) (sampleRate * seconds)), sampleRate);
    }
}

TEST (ReverbDecay, FortyDecibelTimeDoublesWithTheSettingAndBarelyMovesWithTheRate)
{
    struct Measured { double rate, atTwo, atFour; };
    std::vector<Measured> measured;

    for (double rate : { 44100.0, 48000.0, 96000.0 })
        measured.push_back ({ rate, measuredDecay (rate, 2.0f, 0.5f), measuredDecay (rate, 4.0f, 0.5f) });

    for (const auto& m : measured)
    {
        EXPECT_NEAR (m.atFour / m.atTwo, 2.0, 0.1) << m.rate << " Hz: " << m.atTwo << " s and " << m.atFour << " s";

        // The diffusers sit inside the loop and lengthen every pass beyond the line length
        // that the decay gain is computed from: the tail rings longer than the setting.
        EXPECT_GT (m.atTwo, 2.0 * 1.1) << m.rate << " Hz";
        EXPECT_LT (m.atTwo, 2.0 * 1.5) << m.rate << " Hz";
        EXPECT_NEAR (m.atTwo / measured[0].atTwo, 1.0, 0.1) << m.rate << " Hz against 44100 Hz";
    }
}

TEST (ReverbDecay, LongerLinesLeaveTheDiffusersLessToAdd)
{
    // At full spread the lines are long and the measured time comes close to the setting; at
    // zero spread the diffusers' share of each pass is largest.
    const double atZero = measuredDecay (44100.0, 1.0f, 0.0f);
    const double atHalf = measuredDecay (44100.0, 1.0f, 0.5f);
    const double atFull = measuredDecay (44100.0, 1.0f, 1.0f);

    EXPECT_GT (atZero, atHalf);
    EXPECT_GT (atHalf, atFull);
    EXPECT_NEAR (atFull, 1.0, 0.1);
}

TEST (ReverbDecay, CutsAndDampingShapeTheSpectrum)
{
    constexpr double rate = 44100.0;

    struct Case
    {
        const char* what;
        const char* parameterID;
        float open, closed;
        double lowHz, highHz; // the band that must lose energy, relative to the rest
        double minimumDropDb;
    };
    const Case cases[] = {
        { "high cut",     ID::highCut,  23000.0f, 2000.0f,  6000.0, 16000.0, 5.0 },
        { "low cut",      ID::lowCut,   0.0f,     1000.0f,  50.0,   250.0,   5.0 },
        { "high damping", ID::highDamp, 0.0f,     0.7f,     6000.0, 16000.0, 3.0 },
        { "low damping",  ID::lowDamp,  0.0f,     0.7f,     50.0,   250.0,   5.0 },
    };

    auto bandShareDb = [&] (const char* parameterID, float value, double lowHz, double highHz)
    {
        EngineTest::Reverb reverb;
        reverb.setPlainWet (1.0f);
        reverb.set (parameterID, value);
        reverb.prepare (rate);

        // The tail from a quarter of a second on, where the damping has acted on many passes.
        const int start = (int) (0.25 * rate);
        const auto spectrum = EngineTest::powerSpectrum (reverb.impulseResponse (start + (1 << 15)), 15, start);
        const double band = EngineTest::bandEnergy (spectrum, rate, lowHz, highHz);
        const double total = EngineTest::bandEnergy (spectrum, rate, 20.0, 20000.0);
        return 10.0 * std::log10 (band / total);
    };

    for (const auto& c : cases)
    {
        const double open = bandShareDb (c.parameterID, c.open, c.lowHz, c.highHz);
        const double closed = bandShareDb (c.parameterID, c.closed, c.lowHz, c.highHz);
        EXPECT_GT (open - closed, c.minimumDropDb) << c.what << ": " << open << " dB open, " << closed << " dB closed";
    }
}
