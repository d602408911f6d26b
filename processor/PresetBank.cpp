#include "processor/PresetBank.h"
#include "processor/ParameterIds.h"
#include "processor/PresetComparator.h"
#include "processor/ProgramAttributes.h"

PresetBank::PresetBank()
    : presets (std::make_unique<juce::XmlElement> ("presets"))
{
}

std::unique_ptr<PresetBank> PresetBank::fromDocument (const char* documentText)
{
    auto bank = std::make_unique<PresetBank>();

    if (auto root = juce::XmlDocument (juce::String (documentText)).getDocumentElement())
        bank->presets = std::move (root);

    bank->sortPrograms();
    bank->numberPrograms();
    bank->giveEveryProgramABeatsSwitch();
    bank->takeNamesFromPrograms();
    return bank;
}

//==============================================================================
juce::XmlElement* PresetBank::getProgram (int index) const
{
    // Every index below 0 means the first program; clamping first keeps JUCE's walk along the
    // children from counting down past the smallest int.
    return presets->getChildElement (juce::jmax (0, index));
}

std::optional<size_t> PresetBank::namePosition (int index) const noexcept
{
    // Below 0 the first program, past the last none.
    const auto position = (size_t) juce::jmax (0, index);

    if (position < names.size())
        return position;

    return {};
}

juce::String PresetBank::getProgramName (int index) const
{
    const auto position = namePosition (index);

    if (! position.has_value() || index >= numPresets)
        return {};

    return names[*position].get();
}

void PresetBank::setProgramName (int index, const juce::String& newName)
{
    if (const auto position = namePosition (index))
        names[*position].set (newName);
}

double PresetBank::getPresetCategory (int index) const
{
    if (auto* program = getProgram (index))
        return program->getStringAttribute (ParameterIds::category).getDoubleValue();

    return -1.0;
}

//==============================================================================
void PresetBank::sortPrograms()
{
    if (presets->getNumChildElements() > 1)
    {
        PresetComparator comparator;
        presets->sortChildElements (comparator, false);
    }
}

void PresetBank::numberPrograms()
{
    for (int index = 0; index < numPresets; ++index)
        if (auto* program = getProgram (index))
            program->setAttribute (ProgramAttributes::currentProgram, index);
}

void PresetBank::takeNamesFromPrograms()
{
    names = std::vector<SharedProgramName> ((size_t) presets->getNumChildElements());
    size_t position = 0;

    for (auto* program : presets->getChildIterator())
        names[position++].set (program->getStringAttribute (ProgramAttributes::programName));
}

void PresetBank::giveEveryProgramABeatsSwitch()
{
    // A program that says nothing about the beat-synced echo gets it switched off, so that
    // switching to it never leaves the previous program's echo mode behind.
    for (int index = 0; index < numPresets; ++index)
        if (auto* program = getProgram (index))
            if (program->getStringAttribute (ParameterIds::beats).isEmpty())
                program->setAttribute (ParameterIds::beats, "0.0");
}
