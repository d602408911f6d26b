#include <gtest/gtest.h>

#include "host/HostedParameters.h"
#include "host/HostedPlugin.h"
#include "processor/ParameterIds.h"
#include "support/FactoryProgramNames.h"

#include <map>

#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivstunits.h"

// Programs and state as a host sees them through the built bundle.

namespace
{
    const auto& sortedProgramNames = FactoryProgramNames::inProgramOrder;

    using HostedParameters::numOwnParameters;

    /** The normalised values "Piano Classic" stores, by parameter name as the host lists them;
        the dry switch is stored by no program. */
    const std::pair<const char*, float> pianoClassic[] = {
        { "High Cut", 0.4595248699188232f },  { "Decay", 0.6094902753829956f },
        { "Echo delay", 0.5421748161315918f }, { "Echo feedback", 0.5120945572853088f },
        { "Echo Bounce", 0.5f },               { "Mono toggle", 0.0f },
        { "L&R Cross Over", 1.0f },            { "Echo gain", 0.4218747913837433f },
        { "Low cut", 0.2485777884721756f },    { "Spread", 0.81640625f },
        { "Pitch", 0.5f },                     { "Input Delay", 0.07000000029802322f },
        { "Low Freq Cut", 0.89453125f },       { "High Freq Cut", 0.3515625298023224f },
        { "Dry mix", 1.0f },                   { "Wet mix", 0.4726562798023224f },
        { "BPM delay", 1.0f },                 { "Animate Display", 1.0f },
        { "Reverb category", 0.5f },
    };


    /** The plug-in's own state block inside what JUCE's host saves: the host keeps it base64
        encoded as the component state of its "VST3PluginState" document. */
    juce::MemoryBlock pluginStateBlock (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock hostState;
        plugin.getStateInformation (hostState);

        const auto document = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        juce::MemoryBlock component;

        if (document != nullptr)
            if (auto* encoded = document->getChildByName ("IComponent"))
                component.fromBase64Encoding (encoded->getAllSubText());

        return component;
    }

    /** Every parameter value the plug-in's saved state holds, by parameter ID. */
    std::map<juce::String, float> storedValues (juce::AudioPluginInstance& plugin)
    {
        const auto block = pluginStateBlock (plugin);
        std::map<juce::String, float> values;

        if (auto element = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()))
            for (const auto* id : ParameterIds::all)
                if (element->hasAttribute (id))
                    values[id] = (float) element->getDoubleAttribute (id);

        return values;
    }

    /** A fresh instance given the state that `plugin` saves. */
    std::unique_ptr<juce::AudioPluginInstance> reloadInFreshInstance (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock state;
        plugin.getStateInformation (state);

        auto fresh = HostedPlugin::load();
        if (fresh != nullptr)
        {
            fresh->setStateInformation (state.getData(), (int) state.getSize());
            HostedPlugin::pumpMessages();
        }
        return fresh;
    }

    /** The name of the bundle's program list, as the VST3 unit information gives it. */
    juce::String programListName (juce::AudioPluginInstance& plugin)
    {
        struct Visitor  : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override
            {
                Steinberg::Vst::IUnitInfo* unitInfo = nullptr;
                auto* component = client.getIComponentPtr();

                if (component == nullptr
                     || component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &unitInfo) != Steinberg::kResultOk)
                    return;

                Steinberg::Vst::ProgramListInfo info {};
                if (unitInfo->getProgramListCount() == 1 && unitInfo->getProgramListInfo (0, info) == Steinberg::kResultOk)
                {
                    name = juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) info.name));
                    count = info.programCount;
                }

                unitInfo->release();
            }

            juce::String name;
            int count = 0;
        };

        Visitor visitor;
        plugin.getExtensions (visitor);
        return visitor.name + " (" + juce::String (visitor.count) + ")";
    }
}

TEST (HostedPrograms, FactoryPresetsListTheSortedPrograms)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (programListName (*plugin), "Factory Presets (64)");
    ASSERT_EQ (plugin->getNumPrograms(), 64);

    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (plugin->getProgramName (i), sortedProgramNames[i]) << i;

    EXPECT_EQ (plugin->getCurrentProgram(), 0);
}

TEST (HostedPrograms, ProgramParameterSwitchesAndTheParametersFollow)
{
    auto plugin = HostedPlugin::load();
    ASSERT_NE (plugin, nullptr);

    HostedParameters::find (*plugin, "Using Dry")->setValueNotifyingHost (0.0f);
    HostedPlugin::pumpMessages();

    plugin->setCurrentProgram (28);
    EXPECT_EQ (plugin->getCurrentProgram(), 28);

    // This console host hears of values the plug-in changes itself only through a state it
    // loads, so the switched program is read back from a fresh instance.
    auto reloaded = reloadInFreshInstance (*plugin);
    ASSERT_NE (reloaded, nullptr);
    EXPECT_EQ (reloaded->getCurrentProgram(), 28);

    for (const auto& [name, stored] : pianoClassic)
    {
        auto* parameter = HostedParameters::find (*reloaded, name);
        ASSERT_NE (parameter, nullptr) << name;
        // Whole-hertz and whole-millisecond steps move a stored value by at most a few 1e-5.
        EXPECT_NEAR (parameter->getValue(), stored, 5.0e-5f) << name;
    }

    EXPECT_EQ (HostedParameters::find (*reloaded, "Using Dry")->getValue(), 0.0f) << "no program holds the dry switch";

    plugin->setCurrentProgram (63);
    reloaded = reloadInFreshInstance (*plugin);
    EXPECT_EQ (reloaded->getCurrentProgram(), 63);
    EXPECT_EQ (HostedParameters::find (*reloaded, "Decay")->getValue(), storedValues (*plugin).at ("parDecay"));
}

TEST (HostedState, AFreshInstanceRestoresEveryParameterExactly)
{
    auto saved = HostedPlugin::load();
    ASSERT_NE (saved, nullptr);
    saved->setCurrentProgram (45);

    // Host automation on top of the program.
    const std::pair<const char*, float> moved[] = {
        { "Spread", 0.25f }, { "Low Freq Cut", 0.75f }, { "Mono toggle", 1.0f }, { "Decay", 0.123456f },
        { "Using Dry", 0.0f }, { "Animate Display", 0.0f }, { "Reverb category", 0.5f },
    };
    for (const auto& [name, value] : moved)
        HostedParameters::find (*saved, name)->setValueNotifyingHost (value);
    HostedPlugin::pumpMessages();

    const auto stored = storedValues (*saved);
    ASSERT_EQ (stored.size(), (size_t) numOwnParameters);

    auto restored = reloadInFreshInstance (*saved);
    ASSERT_NE (restored, nullptr);

    for (int i = 0; i < numOwnParameters; ++i)
        EXPECT_EQ (restored->getParameters()[i]->getValue(), stored.at (ParameterIds::all[(size_t) i]))
            << ParameterIds::all[(size_t) i];

    for (const auto& [name, value] : moved)
        EXPECT_EQ (HostedParameters::find (*restored, name)->getValue(), value) << name;

    EXPECT_EQ (storedValues (*restored), stored) << "saving the restored instance writes the same values";
}
