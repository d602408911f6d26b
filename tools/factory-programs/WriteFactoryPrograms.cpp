// Writes the factory-program document (processor/FactoryPresets.xml) from the table of
// program intents, with the settings turned into normalised values by the plug-in's ranges.
//
//   glimmerdeep_write_factory_programs <document>           writes the document
//   glimmerdeep_write_factory_programs --check <document>   fails when it differs from the table

#include "FactoryProgramIntents.h"

#include "processor/ParameterIds.h"
#include "processor/ParameterRanges.h"
#include "processor/ProgramAttributes.h"

#include <iostream>

namespace
{
    using namespace FactoryProgramIntents;

    double categoryValue (Category category)
    {
        switch (category)
        {
            case Category::halls:    return 0.0;
            case Category::spaces:   return 0.5;
            case Category::effects:  return 1.0;
        }
        return 0.0;
    }

    double onOff (bool on)  { return on ? 1.0 : 0.0; }

    /** The element of one program, its attributes in parameter order. */
    std::unique_ptr<juce::XmlElement> makeElement (const Program& program, int position)
    {
        namespace ID = ParameterIds;
        namespace Range = ParameterRanges;

        auto element = std::make_unique<juce::XmlElement> (tagFor (position));
        element->setAttribute (ProgramAttributes::currentProgram, position);
        element->setAttribute (ProgramAttributes::programName, program.name);

        if (! program.givenAttributes.empty())
        {
            for (const auto& [name, text] : program.givenAttributes)
                element->setAttribute (name, text);
            return element;
        }

        // Normalised exactly as the parameter reports it: a float, written in JUCE's double form.
        auto set = [&] (const char* id, const juce::NormalisableRange<float>& range, float value)
        {
            element->setAttribute (id, (double) range.convertTo0to1 (value));
        };

        set (ID::highCut, Range::cutFrequency(), program.highCutHz);
        set (ID::decay, Range::decayTime(), program.decaySeconds);
        set (ID::echoDelay, Range::echoDelayTime(), program.echoMs);
        if (program.echoBeats.has_value())
            set (ID::echoDelayBeats, Range::echoDelayBeats(), *program.echoBeats);
        set (ID::echoFeedback, Range::echoFeedback(), program.echoFeedbackPercent);
        element->setAttribute (ID::echoBounce, (double) program.echoBounce);
        if (program.storesMono)
            element->setAttribute (ID::mono, onOff (program.mono));
        element->setAttribute (ID::crossOver, onOff (program.crossOver));
        set (ID::echoGain, Range::squaredGain(), program.echoGainDb);
        set (ID::lowCut, Range::cutFrequency(), program.lowCutHz);
        set (ID::spread, Range::unit(), program.spread);
        set (ID::pitch, Range::pitch(), program.pitch);
        set (ID::preDelay, Range::preDelayTime(), program.preDelayMs);
        set (ID::lowDamp, Range::unit(), program.lowDamping);
        set (ID::highDamp, Range::highDamping(), program.highDamping);
        set (ID::dry, Range::linearGain(), program.dryDb);
        set (ID::wet, Range::squaredGain(), program.wetDb);
        element->setAttribute (ID::beats, onOff (program.beatSynced));
        if (program.animated)
            element->setAttribute (ID::animate, 1.0);
        element->setAttribute (ID::category, categoryValue (program.category));
        // Kept from the collection's first format; nothing reads it.
        element->setAttribute ("parCrossFeed", onOff (program.crossOver));
        return element;
    }

    juce::String writeDocument()
    {
        juce::XmlElement presets ("presets");
        const auto& programs = all();

        for (int position = 0; position < (int) programs.size(); ++position)
            presets.addChildElement (makeElement (programs[(size_t) position], position).release());

        juce::XmlElement::TextFormat format;
        format.newLineChars = "\n";
        return presets.toString (format);
    }
}

int main (int argc, char* argv[])
{
    const juce::StringArray arguments (argv + 1, argc - 1);
    const bool check = arguments.size() == 2 && arguments[0] == "--check";

    if (! (arguments.size() == 1 || check))
    {
        std::cerr << "usage: glimmerdeep_write_factory_programs [--check] <document>\n";
        return 2;
    }

    const auto document = juce::File::getCurrentWorkingDirectory().getChildFile (arguments.strings.getLast());
    const auto text = writeDocument();

    if (check)
    {
        if (document.loadFileAsString() == text)
            return 0;

        std::cerr << document.getFullPathName() << " differs from the table of program intents; "
                     "write it again with glimmerdeep_write_factory_programs\n";
        return 1;
    }

    if (! document.replaceWithText (text, false, false, "\n"))
    {
        std::cerr << "could not write " << document.getFullPathName() << "\n";
        return 1;
    }

    return 0;
}
