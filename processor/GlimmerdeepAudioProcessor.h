#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/ReverbMaths.h"
#include "processor/MessageThreadCall.h"
#include "processor/PresetBank.h"
#include "processor/RelaxedAtomic.h"
#include "processor/SharedProgramName.h"

class ReverbEngine;

/**
    The plug-in's audio processor: the object JUCE's VST3 client creates for every instance,
    and the hub through which the host and the editor reach everything else.

    It owns the parameter tree with the 21 parameters and the bank of 64 factory programs,
    and it holds the few values that the audio thread, the host's threads and the editor
    share. Those are read and written without a lock, each as a whole relaxed atomic; only the
    program name, a reference-counted string, sits behind a short lock of its own.
*/
class GlimmerdeepAudioProcessor  : public juce::AudioProcessor,
                                   public juce::AudioProcessorValueTreeState::Listener
{
public:
    GlimmerdeepAudioProcessor();
    ~GlimmerdeepAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    /** Writes the current program into an element: the editor height, the display flag, the
        program's index and name, and every parameter's normalised value. The element is
        renamed after the plug-in; its attributes are replaced or appended. */
    void createStateXml (juce::XmlElement& element);

    /** Applies a program element (a factory program, a host state or a program file): takes
        over its editor height, program index and name, renames the factory program at that
        index, and sets and announces every parameter, keeping the current value of any the
        element leaves out. An element without attributes changes nothing. */
    void applyProgramXml (const juce::XmlElement& element);

    /** Writes the current program to a program file; false when the file could not be written. */
    bool saveProgramFile (const juce::File& file);

    /** Reads a program file and applies the element it holds; false, and nothing changed,
        when the file cannot be read, is not valid UTF-8 or UTF-16 text, or holds no XML
        element (a document that declares a document type holds none that is read). */
    bool loadProgramFile (const juce::File& file);


    //==============================================================================
    /** Called by the parameter tree, on the thread that made the change, whenever one of the
        20 listened parameters takes a new value (in the parameter's own units). */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** The current value of a parameter in its own units (Hz, s, ms, beats, dB, 0 to 1), or
        −1 when no parameter has that ID. */
    float getParameterValue (const juce::String& parameterID) const;

    //==============================================================================
    /** Tempo in beats per minute from which the echo's length in beats was last computed;
        until a host reports one, the 120 bpm that block processing assumes. */
    RelaxedAtomic<double> hostBpm { ReverbMaths::defaultTempoBpm };
    /** Type of the parameter tree's state and tag of every program element written. */
    juce::String stateTypeName;
    /** The reverb engine, owned for the processor's whole life. */
    std::unique_ptr<ReverbEngine> engine;
    /** The 64 factory programs, sorted by category and name. */
    std::unique_ptr<PresetBank> factoryPresets;
    /** The parameter tree holding the 21 parameters. */
    juce::AudioProcessorValueTreeState parameters;
    /** The program or the state has changed since the editor last looked. */
    RelaxedAtomic<bool> programChanged { false };
    /** The editor's display animates. */
    RelaxedAtomic<bool> animateDisplay { true };
    /** A block has been processed since the last bypassed block. */
    RelaxedAtomic<bool> wasProcessing { true };
    /** Editor height in pixels; 0 means none stored. */
    RelaxedAtomic<int> uiHeight { 0 };
    /** Index of the current factory program. */
    RelaxedAtomic<int> currentProgram { 0 };
    /** Name of the current program. */
    SharedProgramName programName;

private:
    //==============================================================================
    void addFloatParameter (const juce::String& parameterID, const juce::String& name,
                            juce::NormalisableRange<float> range, float defaultValue,
                            const juce::String& unitLabel);
    void addFloatParameter (const juce::String& parameterID, const juce::String& name,
                            juce::NormalisableRange<float> range, float defaultValue);
    void createParameters();

    /** Applies a program element under the given name: what applyProgramXml does with the
        element's own "programName". A factory program is applied under the bank's current
        name for it, which may differ from its element's. */
    void applyProgram (const juce::XmlElement& element, const juce::String& name);

    /** Sets a parameter from the element's attribute of the same name, or again to its own
        value when there is none, and announces it to the host and the engine. */
    void applyStoredParameterValue (const juce::XmlElement& element, const char* parameterID);

    /** The program element in a host state block; nullptr when the block cannot be read. */
    static std::unique_ptr<juce::XmlElement> readStateBlock (const void* data, int sizeInBytes);

    /** Gives the open editor, if there is one, the height stored with a restored state, at
        its aspect ratio (512 pixels high when none is stored). On the message thread it does
        so at once; on any other thread it hands the resize to the message thread, which looks
        up the open editor when it gets to it. Lives with the editor's code. */
    void resizeOpenEditorToStoredHeight();

    /** The resize a state restored on another thread has handed to the message thread.
        Declared last, so that it is destroyed first: a resize still pending when the
        processor goes is cancelled. */
    MessageThreadCall openEditorResize { [this] { resizeOpenEditorToStoredHeight(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmerdeepAudioProcessor)
};
