#pragma once

#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <map>
#include <vector>

/** Helpers shared by the tests of programs, states and program files. */
namespace ProgramTestSupport
{
    /** Every parameter's normalised value, by ID. */
    inline std::map<juce::String, float> parameterValues (GlimmerdeepAudioProcessor& processor)
    {
        std::map<juce::String, float> values;
        for (const auto* id : ParameterIds::all)
            values[id] = processor.parameters.getParameter (id)->getValue();
        return values;
    }

    /** The value a parameter holds after being set to `normalised`: its own rounding applied. */
    inline float valueAfterSetting (GlimmerdeepAudioProcessor& processor, const char* id, float normalised)
    {
        auto* parameter = processor.parameters.getParameter (id);
        const auto previous = parameter->getValue();
        parameter->setValue (normalised);
        const auto held = parameter->getValue();
        parameter->setValue (previous);
        return held;
    }

    /** The host state as bytes. */
    inline juce::MemoryBlock stateOf (GlimmerdeepAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    /** The host state of a fresh processor whose editor was the given height. */
    inline juce::MemoryBlock stateWithEditorHeight (int height)
    {
        GlimmerdeepAudioProcessor saver;
        saver.uiHeight = height;
        return stateOf (saver);
    }

    /** A state block framed around any text, with its length field set to `length`. */
    inline juce::MemoryBlock stateBlockOf (const juce::String& text, int length)
    {
        juce::MemoryBlock block;
        block.append ("VC2!", 4);
        block.append (&length, 4);
        block.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
        block.append ("", 1);
        return block;
    }

    inline juce::MemoryBlock stateBlockOf (const juce::String& text)
    {
        return stateBlockOf (text, (int) text.getNumBytesAsUTF8());
    }

    /** Records which parameters were announced, in order, and what the processor heard. */
    class AnnouncementRecorder  : private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit AnnouncementRecorder (GlimmerdeepAudioProcessor& processorToWatch)
            : processor (processorToWatch)
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
        }

        ~AnnouncementRecorder() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
        }

        std::vector<juce::String> announced;

    private:
        void parameterValueChanged (int index, float) override
        {
            auto* parameter = dynamic_cast<juce::AudioProcessorParameterWithID*> (processor.getParameters()[index]);
            announced.push_back (parameter->paramID);
        }

        void parameterGestureChanged (int, bool) override {}

        GlimmerdeepAudioProcessor& processor;
    };
}
