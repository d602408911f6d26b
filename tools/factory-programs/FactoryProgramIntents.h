#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

/**
    What each factory program is meant to sound like, and the settings that make it so.

    Settings are written in the parameters' own units (seconds, hertz, milliseconds, decibels,
    beats, 0 to 1 amounts) and turned into normalised values by the plug-in's own ranges when
    the factory document is written. What the reverb does with them:

    - decay: seconds for the feedback network to fall by 40 dB; damping shortens it further
      at the frequencies it works on.
    - spread: size of the space. The longest of the eight lines is about 400·spread² + 1 ms
      (401 ms at 1, 101 ms at 0.5, 17 ms at 0.2), the shortest a sixth of that, plus a fixed
      scatter of up to 35 ms each: small spreads ring like boxes and pipes, large ones open
      into halls, caves and, with a short decay, the dense burst of a gated reverb.
    - high damping: how much the treble darkens on every pass (usable from about 0.1, bright,
      to 0.75, dull); low damping: how much the bass thins on every pass (0.1 removes rumble,
      0.5 leaves little below a few hundred hertz).
    - high and low cut: fixed filters on the reverberated signal.
    - echo: a delay with feedback on the reverberated signal, in milliseconds, or in beats of
      the host tempo when the program is beat-synced; bounce sends the repeats from side to
      side; an echo level of −100 dB switches it off.
    - pitch: every pass through a line shifts the sound; small values shimmer upwards or sink,
      large ones spiral.

    A program that uses the echo in milliseconds carries no echo length in beats, so that
    switching to it never hands the echo a length in beats. The four programs of the original
    collection are kept exactly as they were issued.
*/
namespace FactoryProgramIntents
{
    enum class Category { halls, spaces, effects };

    /** One factory program: its name, what it is for, and its settings. */
    struct Program
    {
        juce::String name;
        Category category = Category::halls;
        /** What a musician should hear. */
        juce::String intent;

        float decaySeconds = 2.0f;
        float spread = 0.55f;
        float highCutHz = 14000.0f;
        float lowCutHz = 60.0f;
        float highDamping = 0.45f;
        float lowDamping = 0.15f;
        float preDelayMs = 10.0f;
        float echoMs = 250.0f;
        float echoFeedbackPercent = 30.0f;
        float echoGainDb = -100.0f;
        /** 0 keeps the repeats on their side, 1 bounces them, 0.5 counts as bouncing too. */
        float echoBounce = 0.5f;
        bool crossOver = false;
        float pitch = 0.0f;
        float dryDb = 0.0f;
        float wetDb = -12.0f;

        /** Echo length in beats (0.25, 1 or 3), stored only when set. */
        std::optional<float> echoBeats = 1.0f;
        bool beatSynced = false;
        bool storesMono = true;
        bool mono = false;
        /** Stores the display animation, switched on. */
        bool animated = false;

        /** Attribute texts used exactly as given, for programs issued before this table. */
        std::vector<std::pair<juce::String, juce::String>> givenAttributes;

        //==============================================================================
        Program& decay (float seconds)                     { decaySeconds = seconds; return *this; }
        Program& size (float newSpread)                    { spread = newSpread; return *this; }
        Program& cuts (float lowHz, float highHz)          { lowCutHz = lowHz; highCutHz = highHz; return *this; }
        Program& damping (float high, float low)           { highDamping = high; lowDamping = low; return *this; }
        Program& preDelay (float ms)                       { preDelayMs = ms; return *this; }
        Program& levels (float dry, float wet)             { dryDb = dry; wetDb = wet; return *this; }
        Program& crossed()                                 { crossOver = true; return *this; }
        Program& shift (float newPitch)                    { pitch = newPitch; return *this; }
        Program& withoutMonoSwitch()                       { storesMono = false; return *this; }
        Program& animating()                               { animated = true; return *this; }

        /** An echo in milliseconds; the program then stores no length in beats. */
        Program& echo (float ms, float feedbackPercent, float gainDb, float bounce)
        {
            echoMs = ms; echoFeedbackPercent = feedbackPercent; echoGainDb = gainDb; echoBounce = bounce;
            echoBeats.reset();
            return *this;
        }

        /** An echo locked to the host tempo. */
        Program& beatEcho (float beats, float feedbackPercent, float gainDb, float bounce)
        {
            echoBeats = beats; beatSynced = true;
            echoFeedbackPercent = feedbackPercent; echoGainDb = gainDb; echoBounce = bounce;
            return *this;
        }
    };

    /** The 64 programs in program order: by category, then by name, ignoring case. */
    const std::vector<Program>& all();

    /** The element tag of the program at a position in the document ("program0" to
        "program63", each once, in no particular order). */
    juce::String tagFor (int position);
}
