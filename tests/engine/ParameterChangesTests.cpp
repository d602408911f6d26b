/*
 * Checks what each parameter change writes into the ReverbEngine: gains, switches, per-line decay
 * and damping, cuts, echo and pre-delay frame counts, spread and pitch. Each test builds an
 * EngineTest::Reverb, whose set() converts a value in the parameter's own units to 0..1 and
 * notifies the host, so the engine's callbacks run on the calling thread before set() returns.
 * Assertions then read the engine's atomics directly. Spread and head realignment only take effect
 * inside processBlock, so those tests run an empty block between the change and the check.
 */
#include "engine/EngineTestSupport.h"

// What each parameter change does to the engine, on the thread that makes it.

namespace
{
    using EngineTest::Reverb;
    namespace ID = ParameterIds;

    // A zero-sample stereo buffer is enough to run the per-block work, such as a waiting spread or
    // realignment, without writing or reading any audio.
    void processEmptyBlock (GlimmerdeepAudioProcessor& processor)
    {
        juce::AudioBuffer<float> empty (2, 0);
        juce::MidiBuffer midi;
        processor.processBlock (empty, midi);
    }
}

TEST (ParameterChanges, LevelsInDecibels)
{
    struct Case { float decibels; double gain; double tolerance; };
    // Worked numbers: -6 dB gives 10^(-6/20) ≈ 0.501187 and -99.9 dB about 1.0116e-5. Only -100
    // maps to exactly 0, so the bottom of the range acts as off rather than as a tiny gain.
    const Case cases[] = { { -100.0f, 0.0, 0.0 }, { -99.9f, 1.0116e-5, 1.0e-8 }, { -6.0f, 0.501187, 1.0e-6 }, { 0.0f, 1.0, 0.0 } };

    Reverb reverb;
    auto& engine = reverb.engine();
    // Binding each ID to a reference to the engine's two-channel gain array lets one loop check
    // all three levels.
    const struct { const char* id; RelaxedAtomic<double> (&gain)[2]; } levels[] = {
        { ID::echoGain, engine.echoGain }, { ID::dry, engine.dryGain }, { ID::wet, engine.wetGain },
    };

    for (const auto& level : levels)
    {
        for (const auto& c : cases)
        {
            // Cross the value from elsewhere, so that each case is a change.
            reverb.set (level.id, -50.0f);
            reverb.set (level.id, c.decibels);
            EXPECT_NEAR (level.gain[0].load(), c.gain, c.tolerance) << level.id << " at " << c.decibels;
            // A level change sets both channels to the same gain.
            EXPECT_EQ (level.gain[1].load(), level.gain[0].load());
        }
    }
}

TEST (ParameterChanges, SwitchesCountAsOnFromTheMiddle)
{
    Reverb reverb;
    auto& engine = reverb.engine();

    // Each flag is read through a lambda because it lives in a different place: the echo unit or
    // the engine itself.
    const struct { const char* id; std::function<bool()> isOn; } switches[] = {
        { ID::echoBounce, [&] { return engine.echo.bounce.load(); } },
        { ID::mono,       [&] { return engine.mono.load(); } },
        { ID::crossOver,  [&] { return engine.crossLR.load(); } },
        { ID::dryToggle,  [&] { return engine.dryEnabled.load(); } },
    };

    for (const auto& s : switches)
    {
        reverb.set (s.id, 0.0f);
        EXPECT_FALSE (s.isOn()) << s.id;
        // 0.5 counts as on and 0.49 as off, so the threshold sits at the middle and includes it.
        reverb.set (s.id, 0.5f);
        EXPECT_TRUE (s.isOn()) << s.id << " at 0.5";
        reverb.set (s.id, 0.49f);
        EXPECT_FALSE (s.isOn()) << s.id << " at 0.49";
    }

    // animate is held by the processor for the display and never reaches the engine.
    reverb.set (ID::animate, 0.0f);
    EXPECT_FALSE (reverb.processor.animateDisplay.load());
    reverb.set (ID::animate, 1.0f);
    EXPECT_TRUE (reverb.processor.animateDisplay.load());
}

TEST (ParameterChanges, DecayDampingAndCutsFollowTheLinesAndTheRate)
{
    Reverb reverb;
    reverb.prepare (48000.0);
    auto& engine = reverb.engine();

    reverb.set (ID::decay, 3.0f);
    reverb.set (ID::highDamp, 0.25f);
    reverb.set (ID::lowDamp, 0.75f);
    reverb.set (ID::highCut, 5000.0f);
    reverb.set (ID::lowCut, 120.0f);
    reverb.set (ID::echoFeedback, 40.0f);

    // The values as the parameters hold them (a skewed range may round 0.25 by a float ulp).
    auto held = [&] (const char* id) { return (double) reverb.processor.parameters.getRawParameterValue (id)->load(); };

    for (const auto& line : engine.lines)
    {
        for (int c = 0; c < 2; ++c)
        {
            const double length = line.delayLength[c];
            // Exact equality holds only because every line and channel uses its own delay length,
            // the prepared 48000 Hz rate and the value as the parameter stores it.
            EXPECT_EQ (line.decayGain[c].load(), ReverbMaths::decayGainForLength (length, 48000.0, held (ID::decay)));
            EXPECT_EQ (line.highDampCoeff[c].load(), ReverbMaths::highDampCoefficient (length, 48000.0, held (ID::highDamp)));
            EXPECT_EQ (line.lowDampCoeff[c].load(), ReverbMaths::lowDampCoefficient (length, 48000.0, held (ID::lowDamp)));
        }
    }

    EXPECT_NEAR (held (ID::highDamp), 0.25, 1.0e-7);
    // An echo feedback of 40 appears as 0.4, both as the wet scale and as the echo's feedback.
    EXPECT_EQ (engine.wetScale[0].load(), 0.4);
    EXPECT_EQ (engine.highCutCoeff[1].load(), ReverbMaths::cutCoefficient (held (ID::highCut), 48000.0));
    EXPECT_EQ (engine.lowCutCoeff[0].load(), ReverbMaths::cutCoefficient (held (ID::lowCut), 48000.0));
    EXPECT_EQ (held (ID::highCut), 5000.0);
    EXPECT_NEAR (engine.echo.feedback[0].load(), 0.4, 1.0e-6);
}

TEST (ParameterChanges, SpreadWaitsForTheNextBlockAndChangesCollapse)
{
    Reverb reverb;
    reverb.prepare (44100.0);
    processEmptyBlock (reverb.processor);
    auto& engine = reverb.engine();
    // The first empty block has already applied the initial spread, so this is the settled length.
    const double before = engine.lines[0].delayLength[0];

    reverb.set (ID::spread, 0.1f);
    reverb.set (ID::spread, 0.9f);
    reverb.set (ID::spread, 0.3f);
    // The three spread changes only raise needsUpdate. No line length moves until a block runs.
    EXPECT_TRUE (engine.needsUpdate.load());
    EXPECT_EQ (engine.lines[0].delayLength[0].load(), before);

    processEmptyBlock (reverb.processor);
    EXPECT_FALSE (engine.needsUpdate.load());

    for (const auto& line : engine.lines)
    {
        EXPECT_EQ (line.fadeState, 1.0);       // one change, running
        EXPECT_FALSE (line.hasPendingLength);  // and nothing waiting
    }

    EXPECT_LT (engine.lines[0].delayLength[0].load(), before);
    // Only the last value, 0.3, is applied. It gives one crossfade per line, and its target
    // matches lineLengthsForSpread to within 0.01 frames.
    EXPECT_NEAR (engine.lines[0].delayLength[0].load(), ReverbMaths::lineLengthsForSpread (0, 0.3, 0.4220811, 0.2172340, 0.3020844, 44100.0).left, 0.01);
}

TEST (ParameterChanges, PitchSetsEveryLineAndPutsTheHeadsBackAtTheirLength)
{
    Reverb reverb;
    reverb.prepare (44100.0);
    juce::AudioBuffer<float> block (2, 3000);
    block.clear();
    reverb.set (ID::pitch, 1.0f);
    // 3000 frames at a raised pitch let the heads move before pitch changes again.
    reverb.process (block);

    auto& engine = reverb.engine();
    reverb.set (ID::pitch, -1.0f);

    // Pitch -1 sets the ratio 1/sqrt(1.8) ≈ 0.745 on every line at once, without waiting for a
    // block.
    for (const auto& line : engine.lines)
        EXPECT_NEAR (line.pitchRatio.load(), 1.0 / std::sqrt (1.8), 1.0e-15);

    processEmptyBlock (reverb.processor);

    // After the block the heads sit exactly delayLength behind writeIndex, unwrapped, so the
    // result can be negative.
    for (const auto& line : engine.lines)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ (line.readPos[c], (double) line.writeIndex - line.delayLength[c].load());
}

TEST (ParameterChanges, EchoLengthFromMillisecondsOrBeats)
{
    Reverb reverb;
    auto& echo = reverb.engine().echo;

    // Before any block the tempo is 120 bpm: one beat is half a second (at 44100 Hz until
    // the host prepares), not a minute.
    reverb.set (ID::echoDelayBeats, 1.0f);
    reverb.set (ID::beats, 1.0f);
    // 1 beat at 120 bpm is 0.5 s, and 0.5 s × 44100 = 22050 frames.
    EXPECT_EQ (echo.numFrames, 22050);

    // Each length takes effect when it changes, whatever the switch says.
    reverb.set (ID::echoDelay, 100.0f);
    EXPECT_EQ (echo.numFrames, 4410);
    reverb.set (ID::echoDelayBeats, 2.0f);
    // 2 beats at 120 bpm is 1 s, which is 44100 frames.
    EXPECT_EQ (echo.numFrames, 44100);

    // The switch picks one of the two.
    reverb.set (ID::beats, 0.0f);
    EXPECT_EQ (echo.numFrames, 4410);
    reverb.set (ID::beats, 1.0f);
    EXPECT_EQ (echo.numFrames, 44100);

    // A tempo that is no tempo leaves the echo as it is.
    reverb.processor.hostBpm = 0.0;
    // With hostBpm at 0, and then at NaN, setEchoDelayBeats keeps the previous 44100 frames.
    reverb.engine().setEchoDelayBeats (4.0);
    EXPECT_EQ (echo.numFrames, 44100);
    reverb.processor.hostBpm = std::numeric_limits<double>::quiet_NaN();
    reverb.engine().setEchoDelayBeats (4.0);
    EXPECT_EQ (echo.numFrames, 44100);

    // A crawling tempo gives the longest echo the unit holds, not gigabytes.
    reverb.processor.hostBpm = 1.0;
    reverb.engine().setEchoDelayBeats (16.0);
    // 16 beats at 1 bpm would be 960 s, so the count is clamped to maxEchoFrames for the rate.
    EXPECT_EQ (echo.numFrames, ReverbMaths::maxEchoFrames (44100.0));
}

TEST (ParameterChanges, PreDelayAndEchoFrameCounts)
{
    Reverb reverb;
    auto& engine = reverb.engine();

    // A member-function pointer lets the pre-delay and echo setters share one loop.
    struct Case { void (ReverbEngine::*setter) (double); double value; StereoDelay& unit; int frames; };
    const Case cases[] = {
        { &ReverbEngine::setPreDelayMs,  0.0,    engine.preDelay, 1 },
        { &ReverbEngine::setPreDelayMs,  1000.0, engine.preDelay, 44101 },
        { &ReverbEngine::setEchoDelayMs, 0.1,    engine.echo,     4 },
        { &ReverbEngine::setEchoDelayMs, 3000.0, engine.echo,     132300 },
        { &ReverbEngine::setEchoDelayMs, 0.0,    engine.echo,     0 },
    };

    for (const auto& c : cases)
    {
        (engine.*c.setter) (c.value);
        EXPECT_EQ (c.unit.numFrames, c.frames) << c.value;
        // Storage is null exactly when the frame count is zero.
        EXPECT_EQ (c.unit.storage == nullptr, c.frames == 0);
    }
}

TEST (ParameterChanges, PreparingAtANewRateRecomputesCutsAndEcho)
{
    for (bool inBeats : { false, true })
    {
        Reverb reverb;
        reverb.set (ID::highCut, 8000.0f);
        reverb.set (ID::lowCut, 200.0f);
        reverb.set (ID::echoDelay, 250.0f);
        reverb.set (ID::echoDelayBeats, 2.0f);
        reverb.set (ID::beats, inBeats ? 1.0f : 0.0f);

        reverb.prepare (96000.0);
        auto& engine = reverb.engine();

        // Corners stay where they are in hertz, the echo in time.
        EXPECT_EQ (engine.highCutCoeff[0].load(), ReverbMaths::cutCoefficient (8000.0, 96000.0));
        EXPECT_EQ (engine.lowCutCoeff[1].load(), ReverbMaths::cutCoefficient (200.0, 96000.0));
        // At 96 kHz, 250 ms becomes 24000 frames and 2 beats at the default 120 bpm become 96000.
        EXPECT_EQ (engine.echo.numFrames, inBeats ? 96000 : 24000) << (inBeats ? "beats" : "ms");
    }
}

TEST (ParameterChanges, UnknownIdsAndTheCategoryChangeNothing)
{
    Reverb reverb;
    reverb.prepare (44100.0);
    auto& engine = reverb.engine();
    const double gain = engine.wetGain[0];
    const int echoFrames = engine.echo.numFrames;

    // Calls with IDs the engine does not handle, and the category parameter, leave the wet gain
    // and echo length as they were.
    reverb.processor.parameterChanged ("parWET", -30.0f);
    reverb.processor.parameterChanged ("parCategory", 5.0f);
    reverb.processor.parameterChanged ("", 1.0f);
    reverb.set (ID::category, 10.0f);

    EXPECT_EQ (engine.wetGain[0].load(), gain);
    EXPECT_EQ (engine.echo.numFrames, echoFrames);
}

TEST (ParameterChanges, ValuesInTheirOwnUnits)
{
    Reverb reverb;
    auto* beats = reverb.processor.parameters.getParameter (ID::echoDelayBeats);

    struct Case { float normalised; float beats; };
    // Pins the beat parameter's uneven mapping at five points, from 0.09375 beats at 0 through 1
    // beat at 0.5 to 16 beats at 1.
    const Case cases[] = { { 0.0f, 0.09375f }, { 1.0f / 30.0f, 0.1f }, { 0.5f, 1.0f }, { 16.0f / 30.0f, 2.0f }, { 1.0f, 16.0f } };

    for (const auto& c : cases)
    {
        beats->setValueNotifyingHost (c.normalised);
        EXPECT_FLOAT_EQ (reverb.processor.getParameterValue (ID::echoDelayBeats), c.beats) << c.normalised;
    }

    reverb.set (ID::decay, 7.5f);
    EXPECT_FLOAT_EQ (reverb.processor.getParameterValue (ID::decay), 7.5f);
    // An ID with no parameter reads back as -1.
    EXPECT_EQ (reverb.processor.getParameterValue ("parNothing"), -1.0f);
}
