// Feeds arbitrary host states to the processor. An input whose first byte is even is taken as
// the text of a well-framed block, so that most inputs reach the XML reader and the program
// element; an odd first byte hands the rest over as raw bytes, framing and all.

#include "fuzz/FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = FuzzedProcessor::get();

    if (size > 0 && data[0] % 2 == 0)
    {
        const auto textLength = (juce::int32) (size - 1);
        juce::MemoryBlock block;
        block.append ("VC2!", 4);
        block.append (&textLength, 4);
        block.append (data + 1, size - 1);
        block.append ("", 1);
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }
    else
    {
        const auto* bytes = size > 0 ? data + 1 : data;
        processor.setStateInformation (bytes, (int) (size > 0 ? size - 1 : 0));
    }

    FuzzedProcessor::checkEveryParameterInRange (processor);
    return 0;
}
