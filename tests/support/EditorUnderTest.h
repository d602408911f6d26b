#pragma once

#include "editor/GlimmerdeepAudioProcessorEditor.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace TestSupport
{
    /**
        A processor with its editor open, created and closed as a host's plug-in wrapper does
        it (createEditorIfNeeded, editorBeingDeleted). The display is still unless asked to
        animate, so that software OpenGL renders only the frames a test causes.
    */
    class EditorUnderTest
    {
    public:
        struct Options
        {
            int storedHeight = 0;       // the processor's uiHeight when the editor opens
            bool animate = false;
        };

        EditorUnderTest() : EditorUnderTest (Options {}) {}

        explicit EditorUnderTest (Options options)
        {
            setParameter (ParameterIds::animate, options.animate ? 1.0f : 0.0f);
            processor.uiHeight = options.storedHeight;
        }

        ~EditorUnderTest()  { close(); }

        /** Opens the editor (the processor's settings made before are what it shows). */
        GlimmerdeepAudioProcessorEditor& open()
        {
            editor.reset (dynamic_cast<GlimmerdeepAudioProcessorEditor*> (processor.createEditorIfNeeded()));
            jassert (editor != nullptr);
            return *editor;
        }

        void close()
        {
            if (editor != nullptr)
            {
                processor.editorBeingDeleted (editor.get());
                editor.reset();
            }
        }

        EditorBase& base()  { return *editor->editorBase; }

        /** The interface's direct children with the given component name. */
        juce::Array<juce::Component*> childrenNamed (const juce::String& name)
        {
            juce::Array<juce::Component*> found;

            for (auto* child : base().getChildren())
                if (child->getName() == name)
                    found.add (child);

            return found;
        }

        /** The interface's one child of this name and type, or null when there is not exactly one. */
        template <typename ComponentType = juce::Component>
        ComponentType* control (const juce::String& name)
        {
            const auto found = childrenNamed (name);
            return found.size() == 1 ? dynamic_cast<ComponentType*> (found.getFirst()) : nullptr;
        }

        juce::RangedAudioParameter& parameter (const juce::String& id)
        {
            auto* p = processor.parameters.getParameter (id);
            jassert (p != nullptr);
            return *p;
        }

        /** Sets a parameter, given in its own units, and announces it, as host automation does. */
        void setParameter (const juce::String& id, float value)
        {
            auto& p = parameter (id);
            p.setValueNotifyingHost (p.convertTo0to1 (value));
        }

        /** A parameter's value in its own units. */
        float valueOf (const juce::String& id)
        {
            auto& p = parameter (id);
            return p.convertFrom0to1 (p.getValue());
        }

        GlimmerdeepAudioProcessor processor;
        std::unique_ptr<GlimmerdeepAudioProcessorEditor> editor;
    };
}
