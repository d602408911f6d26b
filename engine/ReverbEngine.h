#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/AllpassDiffuser.h"
#include "engine/FeedbackDelayLine.h"
#include "engine/ReverbMaths.h"
#include "engine/StereoDelay.h"
#include "processor/RelaxedAtomic.h"

#include <atomic>

class GlimmerdeepAudioProcessor;

/**
    The reverb: a feedback delay network of eight modulated stereo lines.

    How a sample flows:

        input ─► pre-delay ─────────────────────────────┐ (added to every line's write)
                                                         ▼
        line outputs ─► 16 allpass diffusers ─► Hadamard mix ─► damping ─► decay gain ─► lines
             │           (one per slot and channel)  (unnormalised, 8×8)
             ▼
        Σ lines ─► high cut ─► low cut ─► echo ─► wet gain × 0.4 ─► mono? ─► + dry ─► output

    The lines' outputs are gathered into eight slots in a fixed shuffled order, each slot's
    left and right value passes its own allpass diffuser (inside the loop, so the diffusion
    builds up with every pass), and the Hadamard matrix spreads every slot into every line.
    Each line's decay gain makes a signal fall by 40 dB in the decay time; its damping filters
    take highs and lows out a little more on every pass. The cross-over switch swaps the
    channels of the first mixed signal only, which blends the two sides of the tail.

    Threads: block processing holds the engine lock for the whole block and each diffuser's own
    lock for its step. Parameter changes store their settings without a lock as relaxed
    atomics, each read whole; a block takes them once, before its samples. Only the three
    delay setters (which may replace a buffer) and a reset's clearing of those buffers take the
    engine lock.

    The engine computes in double precision and rounds to single precision only the diffusers'
    outputs, the mono sum and the output samples.
*/
class ReverbEngine
{
public:
    explicit ReverbEngine (GlimmerdeepAudioProcessor& owner);
    ~ReverbEngine();

    /** Finds the parameter values the engine reads itself; called once the processor has made
        its parameters. A parameter that is missing skips the steps that need it. */
    void attachParameters();

    //==============================================================================
    /** Sets the engine up for a sample rate in Hz: sizes and silences the lines for full
        spread, draws the oscillators, computes lengths, gains and damping, resets. */
    void prepare (double newSampleRate);

    /** Silences every delay, filter and diffuser (the tail ends) and rebuilds the diffusers;
        the next block recomputes the line lengths, jumping straight to them. */
    void reset();

    /** When a spread change or a reset asks for it: new line lengths from the spread, and the
        decay gains, damping coefficients and pre-delay from the current parameters. */
    void updateIfNeeded();

    /** Pre-delay in ms (one sample at 0 ms). */
    void setPreDelayMs (double milliseconds);
    /** Echo length in ms. */
    void setEchoDelayMs (double milliseconds);
    /** Echo length in beats at the processor's host tempo; a tempo that is not a positive
        finite number leaves the echo as it is. */
    void setEchoDelayBeats (double beats);

    //==============================================================================
    /** High-cut corner in Hz at the current rate. */
    void setHighCutHz (double hertz) noexcept;
    /** Low-cut corner in Hz at the current rate. */
    void setLowCutHz (double hertz) noexcept;
    /** Decay time in seconds: recomputes every line's gain from its current length. */
    void setDecaySeconds (double seconds) noexcept;
    /** High damping from 0 (open) to 1. */
    void setHighDamping (double amount) noexcept;
    /** Low damping from 0 (open) to 1. */
    void setLowDamping (double amount) noexcept;
    /** Pitch from −1 to 1; every main read head goes back to its delay length (at the start
        of the next block). */
    void setPitch (double pitch) noexcept;
    /** Spread from 0 to 1; applied by the next block. */
    void setSpread (double newSpread) noexcept;

    /** Gives the echo its length from the current parameters: in beats when the beats switch
        is on, otherwise in milliseconds. */
    void applyEchoMode (bool beatsOn);

    /** After a change of sample rate: the cut corners (in Hz) and the echo (in milliseconds or
        beats, as the beats switch says) computed again from the parameters' values. */
    void recomputeRateDependentSettings();

    /** Gives both channels of a per-channel setting the same value. */
    template <typename Setting>
    static void setBoth (Setting (&pair)[2], double value) noexcept
    {
        pair[0] = value;
        pair[1] = value;
    }

    //==============================================================================
    /** Runs the whole network over a block in place under the engine lock, then raises the
        clip flags. With one channel, pass the same pointer twice: the right result stays. */
    void process (float* left, float* right, int numSamples);

    /** The raw value of the beats switch (0 or 1), read by block processing. */
    float beatsSwitchValue() const noexcept;
    /** The raw echo length in beats, read by block processing on a tempo change. */
    float echoBeatsValue() const noexcept;

    //==============================================================================
    // Pairs are (left, right). Fields that parameter changes store from any thread are
    // atomics; the rest belong to the audio thread (and to preparation, which never overlaps
    // a block).

    /** Input pre-delay. */
    StereoDelay preDelay;
    /** Echo unit on the wet signal. */
    StereoDelay echo;
    /** Per slot, the gathered line output after its two diffusers (this sample). */
    double diffusedOutputs[ReverbMaths::numLines][2] {};
    /** The Hadamard mix of the slots; entry j feeds line j (this sample). */
    double mixedOutputs[ReverbMaths::numLines][2] {};
    /** Slot k gathers the output of line lineOrder[k]. */
    int lineOrder[ReverbMaths::numLines] {};
    FeedbackDelayLine lines[ReverbMaths::numLines];
    /** The generator's state; every use restarts it from the seed. */
    double randomState = 0.0;
    /** Spread of the line lengths, 0 to 1, applied by the next update. */
    RelaxedAtomic<double> spread { 1.0 };
    /** Set (with release) after the spread it refers to; taken (with acquire) by the block. */
    std::atomic<bool> needsUpdate { true };
    /** The engine lock (recursive). */
    juce::CriticalSection lock;
    /** Fixed output scale of the wet signal (0.4). */
    RelaxedAtomic<double> wetScale[2];
    AllpassDiffuser leftDiffusers[ReverbMaths::numLines];
    AllpassDiffuser rightDiffusers[ReverbMaths::numLines];
    /** Running maximum of the absolute output per channel, for the meters. */
    RelaxedAtomic<double> peakLevel[2] { 0.0, 0.0 };
    GlimmerdeepAudioProcessor& processor;
    /** A channel's peak reached full scale; the meters take it back. */
    std::atomic<bool> clipped[2] { false, false };
    /** Number of feedback delay lines (N in every formula); fixed at eight. */
    static constexpr int numLines = ReverbMaths::numLines;
    /** States of the cut filters' one-poles. */
    double lowCutState[2] {};
    double highCutState[2] {};
    /** Linear gains of the dry signal, the wet signal and the echo. */
    RelaxedAtomic<double> dryGain[2];
    RelaxedAtomic<double> wetGain[2];
    RelaxedAtomic<double> echoGain[2];
    /** The wet signal summed to mono. */
    std::atomic<bool> mono { false };
    /** The first mixed signal's channels exchanged inside the network. */
    RelaxedAtomic<bool> crossLR { false };
    /** One-pole coefficients of the high cut and the low cut. */
    RelaxedAtomic<double> highCutCoeff[2] { 0.5, 0.5 };
    RelaxedAtomic<double> lowCutCoeff[2] { 0.5, 0.5 };
    /** The rate every time and frequency is converted with, Hz. */
    RelaxedAtomic<double> sampleRate { 44100.0 };
    /** The dry signal joins the output. */
    RelaxedAtomic<bool> dryEnabled { true };

private:
    /** The current values of the parameters the engine reads itself (denormalised). */
    struct ParameterValues
    {
        std::atomic<float>* decay = nullptr;
        std::atomic<float>* preDelay = nullptr;
        std::atomic<float>* highDamp = nullptr;
        std::atomic<float>* lowDamp = nullptr;
        std::atomic<float>* spread = nullptr;
        std::atomic<float>* beats = nullptr;
        std::atomic<float>* echoDelayBeats = nullptr;
        std::atomic<float>* echoDelay = nullptr;
        std::atomic<float>* highCut = nullptr;
        std::atomic<float>* lowCut = nullptr;
    };

    /** The engine's settings as one block uses them. */
    struct BlockSettings
    {
        StereoPair highCutCoeff, lowCutCoeff, wetLevel, echoGain, dryGain, echoFeedback;
        bool mono, crossLR, dryEnabled, echoBounce;
    };

    void shuffleLineOrder() noexcept;
    void rebuildDiffusers();
    void replaceDelayStorage (StereoDelay& unit, int frames);
    BlockSettings takeBlockSettings() const noexcept;
    StereoPair processSample (StereoPair input, const BlockSettings& settings,
                              StereoPair& highCut, StereoPair& lowCut) noexcept;

    ParameterValues parameterValues;

    JUCE_DECLARE_NON_COPYABLE (ReverbEngine)
};
