/*
 * Pins the processor's parameter layout as hosts and saved states see it. A table of expected rows
 * is compared, in creation order, against getParameters(), against ParameterIds::all and against
 * lookups in the processor's parameter tree. Further tests check the text hosts are given for
 * values, the stored default of the input delay, and how changes travel to parameterChanged.
 * CountingProcessor records each parameterChanged call and then forwards it to the base class, so
 * the listener path can be watched while the base class still acts on each change.
 */
#include <gtest/gtest.h>

#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
    // Which JUCE parameter class a row must be; kindOf reads it from the live object by
    // dynamic_cast.
    enum class Kind { floating, boolean, integer };

    // One expected parameter: its id and host texts, then the NormalisableRange fields, then the
    // default as the host sees it, in 0..1.
    struct ParameterRow
    {
        const char* id;
        const char* name;
        const char* label;
        Kind kind;
        // interval, skew and symmetricSkew are compared only for floating rows; for boolean and
        // integer rows only start and end are checked against the table.
        float start, end, interval, skew;
        bool symmetricSkew;
        // Compared with getDefaultValue(), which is normalised, within 5e-5; for example 0.001 on
        // the 0..1000 ms input delay stands for 1 ms.
        float normalisedDefault;
    };

    // The whole table as a host and a saved state see it, in creation order.
    const ParameterRow expectedParameters[] = {
        { "parHighCut",      "High Cut",        "Hz",   Kind::floating, 0.0f,    23000.0f, 1.0f, 0.35f, false, 0.9523f },
        { "parDecay",        "Decay",           "s",    Kind::floating, 0.1f,    120.0f,   0.0f, 0.3f,  false, 0.3578f },
        { "parEchoDelay",    "Echo delay",      "ms",   Kind::floating, 0.1f,    3000.0f,  0.0f, 0.5f,  false, 0.0173f },
        { "parEchoDelayBPM", "Echo delay",      " B",   Kind::floating, 0.0f,    30.0f,    0.0f, 1.0f,  false, 0.5f },
        { "parEchoFeedback", "Echo feedback",   "%",    Kind::floating, 0.0f,    99.9f,    0.0f, 3.0f,  false, 0.1254f },
        { "parEchoBounce",   "Echo Bounce",     "BOOL", Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 0.5f },
        { "parMono",         "Mono toggle",     "BOOL", Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 0.5f },
        { "parLRCross",      "L&R Cross Over",  "BOOL", Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 0.0f },
        { "parEchoGain",     "Echo gain",       "dB",   Kind::floating, -100.0f, 0.0f,     0.0f, 1.0f,  false, 0.0f },
        { "parLowCut",       "Low cut",         "Hz",   Kind::floating, 0.0f,    23000.0f, 1.0f, 0.35f, false, 0.0f },
        { "parSpread",       "Spread",          "",     Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 0.5f },
        { "parPitch",        "Pitch",           "",     Kind::floating, -1.0f,   1.0f,     0.0f, 0.5f,  true,  0.5f },
        { "parGlmDelay",     "Input Delay",     "ms",   Kind::floating, 0.0f,    1000.0f,  1.0f, 1.0f,  false, 0.001f },
        { "parLowDamp",      "Low Freq Cut",    "",     Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 0.5f },
        { "parHighDamp",     "High Freq Cut",   "",     Kind::floating, 0.0f,    1.0f,     0.0f, 2.0f,  false, 0.25f },
        { "parDry",          "Dry mix",         "dB",   Kind::floating, -100.0f, 0.0f,     0.0f, 1.0f,  false, 1.0f },
        { "parWet",          "Wet mix",         "dB",   Kind::floating, -100.0f, 0.0f,     0.0f, 1.0f,  false, 1.0f },
        { "parDryToggle",    "Using Dry",       "BOOL", Kind::floating, 0.0f,    1.0f,     0.0f, 1.0f,  false, 1.0f },
        { "parBeats",        "BPM delay",       "",     Kind::boolean,  0.0f,    1.0f,     1.0f, 1.0f,  false, 0.0f },
        { "parAnimate",      "Animate Display", "",     Kind::boolean,  0.0f,    1.0f,     1.0f, 1.0f,  false, 1.0f },
        { "parCategory",     "Reverb category", "",     Kind::integer,  0.0f,    10.0f,    1.0f, 1.0f,  false, 0.0f },
    };

    // Bool and Int are tried first. Anything else must be an AudioParameterFloat; a failed cast is
    // reported but still answers floating, so the row comparison carries on.
    Kind kindOf (juce::AudioProcessorParameter* parameter)
    {
        if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)  return Kind::boolean;
        if (dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr)   return Kind::integer;
        EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (parameter), nullptr);
        return Kind::floating;
    }

    /** Counts what the parameter tree passes on to the processor. */
    class CountingProcessor  : public GlimmerdeepAudioProcessor
    {
    public:
        // The value arrives in plain units, not 0..1, and is recorded before the base class
        // handles it.
        void parameterChanged (const juce::String& id, float value) override
        {
            calls.push_back ({ id, value });
            GlimmerdeepAudioProcessor::parameterChanged (id, value);
        }

        // One entry per call, in call order; the tests clear it before each step they measure.
        std::vector<std::pair<juce::String, float>> calls;
    };
}

// Three sources must agree position by position: the processor's parameter list, ParameterIds::all
// and the table. The ParameterIds::count check keeps the id list from drifting away from the
// table.
TEST (ParameterLayout, TwentyOneParametersInCreationOrder)
{
    GlimmerdeepAudioProcessor processor;
    const auto& parameters = processor.getParameters();

    // ASSERT rather than EXPECT, because the loop indexes the table by parameter position and a
    // size mismatch would read past its end.
    ASSERT_EQ (parameters.size(), (int) std::size (expectedParameters));
    ASSERT_EQ ((size_t) ParameterIds::count, std::size (expectedParameters));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& row = expectedParameters[i];
        // Range and id are read through RangedAudioParameter; a null cast stops the test before
        // either is used.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (row.id);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (juce::String (ParameterIds::all[(size_t) i]), row.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        // 100 characters is long enough that no name in the table comes back shortened.
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getLabel(), row.label);
        EXPECT_EQ (kindOf (parameter), row.kind);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        // A lookup by id in the tree must return the very object found at this position in the
        // host's list.
        EXPECT_EQ (processor.parameters.getParameter (row.id), parameter);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, row.start);
        EXPECT_EQ (range.end, row.end);
        if (row.kind == Kind::floating)
        {
            EXPECT_EQ (range.interval, row.interval);
            EXPECT_EQ (range.skew, row.skew);
            EXPECT_EQ (range.symmetricSkew, row.symmetricSkew);
        }
        EXPECT_NEAR (parameter->getDefaultValue(), row.normalisedDefault, 5.0e-5f);
    }
}

// 0.001 of the 0..1000 ms travel, with skew 1, converts to the 1 ms that hosts see.
TEST (ParameterLayout, InputDelayKeepsHalfAMillisecondButHostsSeeOne)
{
    GlimmerdeepAudioProcessor processor;
    auto* preDelay = processor.parameters.getParameter (ParameterIds::preDelay);

    EXPECT_FLOAT_EQ (preDelay->getDefaultValue(), 0.001f);
    EXPECT_FLOAT_EQ (preDelay->convertFrom0to1 (preDelay->getDefaultValue()), 1.0f);
}

TEST (ParameterLayout, HostTextsUseWholeHertzOrSevenDecimals)
{
    GlimmerdeepAudioProcessor processor;

    // getText takes a normalised value, so each plain value is converted to 0..1 first.
    auto textFor = [&] (const char* id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        return parameter->getText (parameter->convertTo0to1 (value), 0);
    };

    // Frequencies and the input delay are printed as whole numbers.
    EXPECT_EQ (textFor (ParameterIds::highCut, 20000.0f), "20000");
    EXPECT_EQ (textFor (ParameterIds::lowCut, 440.0f), "440");
    EXPECT_EQ (textFor (ParameterIds::preDelay, 250.0f), "250");
    // Seven decimals: the skewed round trip through the normalised value shows in the last ones.
    const auto decayText = textFor (ParameterIds::decay, 4.0f);
    // The characters after the first dot are counted: 4 seconds must print with exactly seven of
    // them.
    EXPECT_EQ (decayText.fromFirstOccurrenceOf (".", false, false).length(), 7) << decayText;
    EXPECT_NEAR (decayText.getDoubleValue(), 4.0, 1.0e-5);
    // 16 beats is the top of the beat range, position 1.0, so its seven decimals show no rounding
    // noise.
    EXPECT_EQ (textFor (ParameterIds::echoDelayBeats, 16.0f), "16.0000000");
    EXPECT_EQ (textFor (ParameterIds::beats, 1.0f), "On");
    EXPECT_EQ (textFor (ParameterIds::beats, 0.0f), "Off");
    EXPECT_EQ (textFor (ParameterIds::category, 5.0f), "5");

    auto* highCut = processor.parameters.getParameter (ParameterIds::highCut);
    // Text typed in by a host snaps to the 1 Hz interval, so 1234.4 comes back as 1234.
    EXPECT_FLOAT_EQ (highCut->convertFrom0to1 (highCut->getValueForText ("1234.4")), 1234.0f);
}

// Each parameter is moved to the far side of 0.5 so that the change is real. Setting the same
// value again must then produce no second call.
TEST (ParameterListeners, OneCallPerRealChangeAndNoneForTheCategory)
{
    CountingProcessor processor;

    for (const auto* id : ParameterIds::all)
    {
        SCOPED_TRACE (id);
        auto* parameter = processor.parameters.getParameter (id);
        const float current = parameter->getValue();
        // Above 0.5 goes to 0 and anything else to 1, so the new value always differs from the
        // current one.
        const float changed = current > 0.5f ? 0.0f : 1.0f;

        processor.calls.clear();
        parameter->setValueNotifyingHost (changed);

        // Changing the category reaches parameterChanged with no call at all.
        if (juce::String (id) == ParameterIds::category)
        {
            EXPECT_TRUE (processor.calls.empty());
            continue;
        }

        ASSERT_EQ (processor.calls.size(), 1u);
        EXPECT_EQ (processor.calls[0].first, id);
        // The recorded value is the plain one; for example 1.0 on parDecay arrives as 120.
        EXPECT_EQ (processor.calls[0].second, parameter->convertFrom0to1 (changed));

        processor.calls.clear();
        parameter->setValueNotifyingHost (changed);
        EXPECT_TRUE (processor.calls.empty()) << "an unchanged value is not passed on";
    }
}

// The animate parameter writes straight through to the processor's animateDisplay flag in both
// directions, with no block processed in between.
TEST (ParameterListeners, AnimateParameterDrivesTheDisplayFlag)
{
    GlimmerdeepAudioProcessor processor;
    auto* animate = processor.parameters.getParameter (ParameterIds::animate);

    animate->setValueNotifyingHost (0.0f);
    EXPECT_FALSE (processor.animateDisplay);
    animate->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (processor.animateDisplay);
}
