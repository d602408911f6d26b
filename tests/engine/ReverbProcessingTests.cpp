/*
 * Drives GlimmerdeepAudioProcessor through processBlock and processBlockBypassed as a host does,
 * checking bus layouts, bypass, host tempo, the cross-over, meters, and the audio-thread
 * guarantees. Helpers in the anonymous namespace build seeded noise, run single blocks, switch to
 * a mono layout, and find the first sample that is not finite or differs in any bit. FixedTempo
 * reports a chosen tempo or none, and AnyLayoutProcessor lets a test set unequal input and output
 * channel counts. Most tests set parameters on an EngineTest::Reverb before prepare, process, and
 * then read lines, echo and meters through engine().
 */
#include "engine/AllocationCounter.h"
#include "engine/EngineTestSupport.h"

#include <cstring>
#include <limits>

// Block processing as a host drives it: layouts, bypass, tempo, the cross-over, meters, and
// the audio thread's promises (finite output, also from input that is not, no allocation).

namespace
{
    using EngineTest::Reverb;
    namespace ID = ParameterIds;

    /** A play head that reports a fixed tempo, or none. */
    struct FixedTempo  : juce::AudioPlayHead
    {
        // When empty, the reported position carries no tempo.
        std::optional<double> bpm;

        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            if (bpm.has_value())
                info.setBpm (*bpm);
            return info;
        }
    };

    /** A processor that accepts any layout, so that a test can give it unequal channel counts. */
    struct AnyLayoutProcessor  : GlimmerdeepAudioProcessor
    {
        // Accepting every layout means setBusesLayout cannot refuse the mono-in, stereo-out layout
        // used below.
        bool isBusesLayoutSupported (const BusesLayout&) const override  { return true; }
    };

    // The seed is fixed, so equal arguments give identical buffers, with samples in [−level,
    // level).
    juce::AudioBuffer<float> noise (int channels, int samples, float level = 0.5f, int seed = 1)
    {
        juce::Random random (seed);
        juce::AudioBuffer<float> buffer (channels, samples);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (c, i, level * (2.0f * random.nextFloat() - 1.0f));
        return buffer;
    }

    void processOnce (GlimmerdeepAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        // processBlock takes a MIDI buffer, so an empty one is passed each time.
        processor.processBlock (buffer, midi);
    }

    void bypassOnce (GlimmerdeepAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlockBypassed (buffer, midi);
    }

    bool setMonoLayout (GlimmerdeepAudioProcessor& processor)
    {
        juce::AudioProcessor::BusesLayout monoLayout;
        monoLayout.inputBuses.add (juce::AudioChannelSet::mono());
        monoLayout.outputBuses.add (juce::AudioChannelSet::mono());
        // Returns whether the processor accepted the layout; callers assert it before preparing.
        return processor.setBusesLayout (monoLayout);
    }

    /** The first sample (counted over all channels) in which two signals differ in any bit;
        −1 when they are identical. */
    int firstBitDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        // memcmp compares bit patterns, so +0 against −0 counts as a difference, while identical
        // NaNs match; == would fail for NaN. The index is c × samples + i, so in a 512-sample
        // buffer, sample 5 of channel 1 is 517. b must have at least a's channels and samples.
        for (int c = 0; c < a.getNumChannels(); ++c)
            for (int i = 0; i < a.getNumSamples(); ++i)
                if (std::memcmp (a.getReadPointer (c) + i, b.getReadPointer (c) + i, sizeof (float)) != 0)
                    return c * a.getNumSamples() + i;

        return -1;
    }

    /** The first sample (counted over all channels) that is a NaN or an infinity; −1 when none is. */
    int firstNonFinite (const juce::AudioBuffer<float>& signal)
    {
        // Uses the same flat index as firstBitDifference.
        for (int c = 0; c < signal.getNumChannels(); ++c)
            for (int i = 0; i < signal.getNumSamples(); ++i)
                if (! std::isfinite (signal.getSample (c, i)))
                    return c * signal.getNumSamples() + i;

        return -1;
    }
}

//==============================================================================
TEST (ReverbProcessing, MonoLayoutFeedsBothSidesAndKeepsTheRightResult)
{
    const auto input = noise (1, 4096);

    // The comparison runs with the mono switch both off and on.
    for (float monoSwitch : { 0.0f, 1.0f })
    {
        Reverb stereo, mono;
        for (auto* reverb : { &stereo, &mono })
        {
            reverb->set (ID::mono, monoSwitch);
            reverb->set (ID::dry, -6.0f);
        }

        // Only the second instance gets the one-channel layout, and it is set before prepare.
        ASSERT_TRUE (setMonoLayout (mono.processor));
        stereo.prepare (44100.0);
        mono.prepare (44100.0);

        // Copying the mono signal into both stereo channels gives the stereo instance the same
        // input on each side.
        juce::AudioBuffer<float> both (2, input.getNumSamples());
        both.copyFrom (0, 0, input, 0, 0, input.getNumSamples());
        both.copyFrom (1, 0, input, 0, 0, input.getNumSamples());
        juce::AudioBuffer<float> single (input);
        stereo.process (both);
        mono.process (single);

        // The single output channel must equal the stereo instance's right channel exactly.
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ (single.getSample (0, i), both.getSample (1, i)) << "sample " << i << ", mono " << monoSwitch;

        // Both meters must move, so the single input channel reaches both sides of the engine.
        for (int c = 0; c < 2; ++c)
            EXPECT_GT (mono.engine().peakLevel[c].load(), 0.0);
    }
}

TEST (ReverbProcessing, UnequalChannelCountsGiveSilenceButStillFollowTheTempo)
{
    AnyLayoutProcessor processor;
    // Turns beats on directly through the parameter tree, because this processor is not wrapped in
    // EngineTest::Reverb.
    processor.parameters.getParameter (ID::beats)->setValueNotifyingHost (1.0f);

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::mono());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (processor.setBusesLayout (layout));
    processor.setRateAndBufferSizeDetails (44100.0, 256);
    processor.prepareToPlay (44100.0, 256);

    FixedTempo tempo;
    tempo.bpm = 60.0;
    processor.setPlayHead (&tempo);
    // Cleared so that the test can see whether this block sets it.
    processor.wasProcessing = false;

    auto buffer = noise (2, 256);
    processOnce (processor, buffer);

    // The output is silent and the processor does not count as processing, yet the tempo is still
    // read: one beat at 60 bpm is 1 s, or 44100 frames.
    EXPECT_EQ (EngineTest::peakOf (buffer), 0.0);
    EXPECT_FALSE (processor.wasProcessing.load());
    EXPECT_EQ (processor.hostBpm.load(), 60.0);
    EXPECT_EQ (processor.engine->echo.numFrames, 44100);

    buffer = noise (2, 256);
    // The bypassed path must also give silence with these unequal channel counts.
    bypassOnce (processor, buffer);
    EXPECT_EQ (EngineTest::peakOf (buffer), 0.0);
}

TEST (ReverbProcessing, FirstBypassedBlockEndsTheTailAndPassesTheAudio)
{
    Reverb reverb;
    // A decay of 10 leaves a long tail in the lines after the noise.
    reverb.set (ID::decay, 10.0f);
    reverb.prepare (44100.0);

    auto sound = noise (2, 4096);
    reverb.process (sound);
    ASSERT_TRUE (reverb.processor.wasProcessing.load());

    // Bypassed: the audio passes untouched and the engine falls silent once.
    const auto input = noise (2, 512, 0.8f, 7);
    auto bypassed = input;
    bypassOnce (reverb.processor, bypassed);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ (bypassed.getSample (c, i), input.getSample (c, i));

    EXPECT_FALSE (reverb.processor.wasProcessing.load());
    for (const auto& line : reverb.engine().lines)
    {
        // After the first bypassed block, every line's fade must be at −1 and its storage all
        // zeros.
        EXPECT_EQ (line.fadeState, -1.0);
        EXPECT_TRUE (std::all_of (line.storage.begin(), line.storage.end(), [] (double v) { return v == 0.0; }));
    }

    // Later bypassed blocks leave the engine alone.
    reverb.engine().updateIfNeeded();
    ASSERT_EQ (reverb.engine().lines[0].fadeState, 0.0);
    bypassed = input;
    bypassOnce (reverb.processor, bypassed);
    EXPECT_EQ (reverb.engine().lines[0].fadeState, 0.0);

    // Processing resumes from silence: without the reset this block would carry the tail.
    juce::AudioBuffer<float> silence (2, 2048);
    silence.clear();
    // Silence in and silence out shows that no tail survived the bypass.
    reverb.process (silence);
    EXPECT_EQ (EngineTest::peakOf (silence), 0.0);
    EXPECT_TRUE (reverb.processor.wasProcessing.load());
}

TEST (ReverbProcessing, EchoInBeatsFollowsTheHostTempo)
{
    Reverb reverb;
    reverb.set (ID::echoDelayBeats, 1.0f);
    reverb.set (ID::beats, 1.0f);
    reverb.prepare (44100.0);

    // No tempo reported yet: 120 bpm, from the start.
    EXPECT_EQ (reverb.processor.hostBpm.load(), 120.0);
    EXPECT_EQ (reverb.engine().echo.numFrames, 22050);

    FixedTempo tempo;
    reverb.processor.setPlayHead (&tempo);
    juce::AudioBuffer<float> block (2, 64);

    struct Step { std::optional<double> bpm; float beatsSwitch; double expectedBpm; int expectedFrames; };
    // The steps run in order and the tempo carries over between them. 90 bpm gives 60 / 90 × 44100
    // = 29400 frames and 140 bpm gives 18900. With beats off, the echo is 10 ms, or 441 frames. A
    // zero tempo is stored, but the echo falls back to 120 bpm, and the NaN that follows keeps the
    // stored 0.
    const Step steps[] = {
        { 90.0,                                       1.0f, 90.0,  29400 },
        { std::nullopt,                               1.0f, 120.0, 22050 },  // none reported: 120
        { 100.0,                                      0.0f, 120.0, 441 },    // switched off: 10 ms echo, tempo kept
        { 0.0,                                        1.0f, 0.0,   22050 },  // on again at 120; a zero tempo is no length
        { std::numeric_limits<double>::quiet_NaN(),   1.0f, 0.0,   22050 },  // NaN counts as unchanged
        { 140.0,                                      1.0f, 140.0, 18900 },
    };

    // The 10 ms setting is only heard on the step with beats off.
    reverb.set (ID::echoDelay, 10.0f);

    for (const auto& step : steps)
    {
        reverb.set (ID::beats, step.beatsSwitch);
        tempo.bpm = step.bpm;
        block.clear();
        processOnce (reverb.processor, block);
        EXPECT_EQ (reverb.processor.hostBpm.load(), step.expectedBpm) << "tempo " << step.bpm.value_or (-1.0);
        EXPECT_EQ (reverb.engine().echo.numFrames, step.expectedFrames) << "tempo " << step.bpm.value_or (-1.0);
    }
}

TEST (ReverbProcessing, CrossOverSwapsOnlyTheFirstMixedSignal)
{
    Reverb plain, crossed;
    plain.set (ID::crossOver, 0.0f);
    crossed.set (ID::crossOver, 1.0f);

    for (auto* reverb : { &plain, &crossed })
    {
        reverb->prepare (44100.0);
        // One silent sample is processed first. Every line's output is then overwritten so that
        // the next sample mixes known values.
        auto warmUp = juce::AudioBuffer<float> (2, 1);
        warmUp.clear();
        reverb->process (warmUp);

        for (int k = 0; k < 8; ++k)
        {
            // Each line and channel gets a different value, so any swap or mix-up shows in the
            // mixed outputs.
            reverb->engine().lines[k].output[0] = 0.1 * (k + 1);
            reverb->engine().lines[k].output[1] = -0.03 * (k + 2);
        }

        auto one = juce::AudioBuffer<float> (2, 1);
        one.clear();
        reverb->process (one);
    }

    // Indexed as [entry][channel]; only entry 0 may differ between the two instances.
    const auto& a = plain.engine().mixedOutputs;
    const auto& b = crossed.engine().mixedOutputs;
    // Ensures that entry 0's channels differ, so a swap is visible.
    EXPECT_NE (a[0][0], a[0][1]);
    EXPECT_EQ (b[0][0], a[0][1]);
    EXPECT_EQ (b[0][1], a[0][0]);

    for (int k = 1; k < 8; ++k)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ (b[k][c], a[k][c]) << "entry " << k;
}

TEST (ReverbProcessing, MonoAveragesTheWetSignalAndTheDryStaysStereo)
{
    Reverb reverb;
    reverb.set (ID::mono, 1.0f);
    reverb.set (ID::dry, -6.0f);
    reverb.prepare (48000.0);

    const auto input = noise (2, 8192);
    auto output = input;
    reverb.process (output);

    // With mono on, the wet signal is identical in both channels. Output L − R is then only the
    // dry gain (≈ 0.501187 at −6 dB) times input L − R.
    const double dryGain = ReverbMaths::gainForDecibels (-6.0);
    for (int i = 0; i < input.getNumSamples(); ++i)
    {
        const double dryDifference = dryGain * (input.getSample (0, i) - input.getSample (1, i));
        ASSERT_NEAR (output.getSample (0, i) - output.getSample (1, i), dryDifference, 1.0e-6) << "sample " << i;
    }

    // With the dry signal off, only the averaged wet remains, so the two channels must be equal
    // bit for bit.
    reverb.set (ID::dryToggle, 0.0f);
    output = input;
    reverb.process (output);
    for (int i = 0; i < input.getNumSamples(); ++i)
        ASSERT_EQ (output.getSample (0, i), output.getSample (1, i));
}

TEST (ReverbProcessing, PeakLevelsAndClipFlags)
{
    Reverb reverb;
    reverb.set (ID::wet, -100.0f); // dry only: the peaks are the input's
    reverb.prepare (44100.0);
    auto& engine = reverb.engine();

    auto block = juce::AudioBuffer<float> (2, 64);
    block.clear();
    block.setSample (0, 10, 0.999f);
    block.setSample (1, 20, -0.5f);
    processOnce (reverb.processor, block);
    EXPECT_NEAR (engine.peakLevel[0].load(), 0.999, 1.0e-6);
    // Peaks are absolute values: −0.5 is metered as 0.5.
    EXPECT_EQ (engine.peakLevel[1].load(), 0.5);
    EXPECT_FALSE (engine.clipped[0].load());

    // Exactly full scale counts as clipped; the flag stays through quiet blocks until a
    // meter takes it.
    block.clear();
    block.setSample (0, 3, -1.0f);
    processOnce (reverb.processor, block);
    EXPECT_TRUE (engine.clipped[0].load());
    EXPECT_FALSE (engine.clipped[1].load());

    block.clear();
    processOnce (reverb.processor, block);
    // exchange(false) reads the flag and clears it in one step, as a meter taking it would.
    EXPECT_TRUE (engine.clipped[0].exchange (false));

    // A block of no samples still raises flags from the peaks already held.
    engine.peakLevel[1] = 1.25;
    juce::AudioBuffer<float> empty (2, 0);
    processOnce (reverb.processor, empty);
    EXPECT_TRUE (engine.clipped[1].load());
    EXPECT_EQ (engine.peakLevel[1].load(), 1.25);

    // The next length update starts the meters afresh.
    reverb.set (ID::spread, 0.9f);
    processOnce (reverb.processor, empty);
    EXPECT_EQ (engine.peakLevel[0].load(), 0.0);
    EXPECT_EQ (engine.peakLevel[1].load(), 0.0);
}

TEST (ReverbProcessing, ExtremeSettingsStayFiniteAndFreeOfDenormalsForMinutes)
{
    struct Case
    {
        const char* what;
        float decay, feedback, pitch, spread, highCut, lowCut, highDamp, lowDamp;
    };
    const Case cases[] = {
        { "longest, pitch up, all open",     120.0f, 99.9f,  1.0f, 1.0f, 23000.0f, 0.0f,     0.0f, 0.0f },
        { "longest, pitch down, all open",   120.0f, 99.9f, -1.0f, 0.0f, 23000.0f, 0.0f,     0.0f, 0.0f },
        { "longest, everything closed",      120.0f, 99.9f,  1.0f, 0.5f, 0.0f,     23000.0f, 1.0f, 1.0f },
        { "longest, damping at its ends",    120.0f, 99.9f, -1.0f, 1.0f, 23000.0f, 23000.0f, 0.0f, 1.0f },
        { "shortest, dying away to nothing", 0.1f,   0.0f,   1.0f, 0.0f, 0.0f,     0.0f,     1.0f, 0.0f },
    };

    constexpr double rate = 44100.0;
    // 48 s of 1024-sample blocks is 2067 blocks per case (48 × 44100 / 1024 ≈ 2067.19).
    constexpr int blockSize = 1024, secondsPerCase = 48;

    for (const auto& c : cases)
    {
        Reverb reverb;
        reverb.set (ID::decay, c.decay);
        reverb.set (ID::echoFeedback, c.feedback);
        // The echo's own gain is 0 while its feedback takes each case's value.
        reverb.set (ID::echoGain, 0.0f);
        reverb.set (ID::echoDelay, 750.0f);
        reverb.set (ID::pitch, c.pitch);
        reverb.set (ID::spread, c.spread);
        reverb.set (ID::highCut, c.highCut);
        reverb.set (ID::lowCut, c.lowCut);
        reverb.set (ID::highDamp, c.highDamp);
        reverb.set (ID::lowDamp, c.lowDamp);
        reverb.set (ID::dryToggle, 0.0f);
        reverb.prepare (rate, blockSize);

        // Loud noise for two seconds, then the tail alone.
        const auto burst = noise (2, blockSize, 1.0f);
        double loudest = 0.0;

        for (int block = 0; block < (int) (secondsPerCase * rate / blockSize); ++block)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            // Blocks 0 to 86 start before 88200 samples (86 × 1024 = 88064), so 87 blocks carry
            // noise.
            if (block * blockSize < 2 * rate)
                buffer.makeCopyOf (burst);
            else
                buffer.clear();

            reverb.process (buffer, blockSize);
            // Rejects NaN, infinity and denormal samples, and stops this case at the first bad
            // block.
            ASSERT_TRUE (EngineTest::allNormalOrZero (buffer)) << c.what << ", block " << block;
            loudest = std::max (loudest, EngineTest::peakOf (buffer));
        }

        // A loose ceiling: the tail may build up, but not run away.
        EXPECT_LT (loudest, 100.0) << c.what;
    }
}

TEST (ReverbProcessing, NonFiniteInputEntersAsSilence)
{
    // A NaN or an infinity from upstream must not reach the feedback lines, where it would
    // stay until the next reset: the output is what the same input with silence in place of
    // the bad samples gives, bit for bit, dry signal and echo included.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr double rate = 48000.0;
    // The bad span starts at sample 1536, in the fourth of 32 blocks.
    constexpr int blockSize = 512, length = 32 * blockSize, badStart = 3 * blockSize;

    struct Case { const char* what; int channels, channel; float value; int count; };
    const Case cases[] = {
        { "one NaN, left",             2, 0,  nan, 1 },
        { "one NaN, right",            2, 1,  nan, 1 },
        { "one +inf, left",            2, 0,  inf, 1 },
        { "one +inf, right",           2, 1,  inf, 1 },
        { "one -inf, left",            2, 0, -inf, 1 },
        { "one -inf, right",           2, 1, -inf, 1 },
        { "a whole block of NaN, left",  2, 0, nan, blockSize },
        { "a whole block of NaN, right", 2, 1, nan, blockSize },
        { "one NaN, mono",             1, 0,  nan, 1 },
        { "one +inf, mono",            1, 0,  inf, 1 },
        { "one -inf, mono",            1, 0, -inf, 1 },
        { "a whole block of NaN, mono",  1, 0, nan, blockSize },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        auto clean = noise (c.channels, length);
        // The clean input is zeroed over the bad span, so the two inputs differ only where the bad
        // copy holds NaN or infinity.
        clean.clear (c.channel, badStart, c.count);
        auto bad = clean;

        for (int i = badStart; i < badStart + c.count; ++i)
            bad.setSample (c.channel, i, c.value);

        // The first program: dry signal on, echo and cross-over in use.
        Reverb withBad, withSilence;

        for (auto* reverb : { &withBad, &withSilence })
        {
            if (c.channels == 1)
            {
                ASSERT_TRUE (setMonoLayout (reverb->processor));
            }

            // Both instances get the same layout and preparation, so any output difference can
            // only come from the bad samples.
            reverb->prepare (rate, blockSize);
        }

        // Processing is in place: from here on, bad and clean hold the outputs.
        withBad.process (bad, blockSize);
        withSilence.process (clean, blockSize);

        EXPECT_EQ (firstNonFinite (bad), -1) << "the first output sample that is not finite";
        EXPECT_EQ (firstBitDifference (bad, clean), -1) << "the first output sample that differs from silence's";

        // This buffer refers to clean's memory after the bad span without copying it. It checks
        // that the equality above does not come from both outputs having gone silent.
        juce::AudioBuffer<float> after (clean.getArrayOfWritePointers(), c.channels, badStart + c.count,
                                        length - badStart - c.count);
        EXPECT_GT (EngineTest::peakOf (after), 0.01) << "the reverb went quiet";
    }
}

TEST (ReverbProcessing, NoAllocationWhileProcessingOncePrepared)
{
    if (! AllocationCounter::isAvailable())
        GTEST_SKIP() << "allocation counting is off under a sanitizer";

    Reverb reverb;
    reverb.set (ID::beats, 1.0f);
    reverb.prepare (48000.0, 512);

    FixedTempo tempo;
    reverb.processor.setPlayHead (&tempo);
    auto block = noise (2, 512);
    // One uncounted block is processed first, with the play head attached but reporting no tempo.
    processOnce (reverb.processor, block);

    long allocations = 0;
    auto countedBlock = [&] (bool bypassed)
    {
        // The noise is made before the scope opens, so its own allocation is not counted.
        auto buffer = noise (2, 512);
        AllocationCounter::Scope scope;
        juce::MidiBuffer midi;
        if (bypassed)
            reverb.processor.processBlockBypassed (buffer, midi);
        else
            reverb.processor.processBlock (buffer, midi);
        allocations += scope.count();
    };

    // 200 blocks; numbers 49, 99, 149 and 199 take the bypassed path.
    for (int i = 0; i < 200; ++i)
    {
        // Settings change between blocks, as automation does: spread (a length change and
        // its ramp), pitch, decay, damping, pre-delay; and the odd bypassed block.
        if (i % 20 == 5)  reverb.set (ID::spread, (float) (i % 7) / 7.0f);
        if (i % 30 == 7)  reverb.set (ID::pitch, (float) (i % 5) / 5.0f - 0.4f);
        if (i % 25 == 3)  reverb.set (ID::highDamp, (float) (i % 3) / 3.0f);
        countedBlock (i % 50 == 49);
    }

    EXPECT_EQ (allocations, 0);

    // A tempo change may resize the echo in beats: that, and only that, allocates.
    tempo.bpm = 97.0;
    AllocationCounter::Scope scope;
    processOnce (reverb.processor, block);
    EXPECT_GE (scope.count(), 1);
    EXPECT_EQ (reverb.engine().echo.numFrames, (int) (60.0 * 48000.0 / 97.0));
}
