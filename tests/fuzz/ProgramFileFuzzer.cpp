// Loads arbitrary program files, then checks that a program file saved afterwards reads back
// into a second processor as exactly the same program.

#include "fuzz/FuzzedProcessor.h"

#include <unistd.h>

namespace
{
    // The process id keeps the files of fuzzers running in parallel processes apart: pid 4321 and
    // "loaded.pgm" give a name ending "-4321-loaded.pgm".
    juce::File fileInTemporaryFolder (const char* name)
    {
        return juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("glimmerdeep-fuzz-" + juce::String ((int) getpid()) + "-" + name);
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = FuzzedProcessor::get();
    static const auto loaded = fileInTemporaryFolder ("loaded.pgm");
    static const auto saved = fileInTemporaryFolder ("saved.pgm");

    if (! loaded.replaceWithData (data, size))
        FuzzedProcessor::fail ("could not write " + loaded.getFullPathName());

    // Whether the arbitrary bytes load is not checked; every parameter must lie in its range
    // either way.
    processor.loadProgramFile (loaded);
    FuzzedProcessor::checkEveryParameterInRange (processor);

    // A second processor, made once and never destroyed like the first, reads the saved file. The
    // round trip therefore crosses two instances rather than one reading back its own state.
    static auto& reader = *new GlimmerdeepAudioProcessor();

    if (! processor.saveProgramFile (saved) || ! reader.loadProgramFile (saved))
        FuzzedProcessor::fail ("a saved program file could not be read back");

    // Normalised values must match exactly, not within a tolerance.
    for (int i = 0; i < processor.getParameters().size(); ++i)
        if (processor.getParameters()[i]->getValue() != reader.getParameters()[i]->getValue())
            FuzzedProcessor::fail ("parameter " + juce::String (i) + " changed through a program file");

    if (reader.programName.get() != processor.programName.get()
         || reader.uiHeight != processor.uiHeight
         || reader.getCurrentProgram() != processor.getCurrentProgram())
        FuzzedProcessor::fail ("the program's name, height or number changed through a program file");

    return 0;
}
