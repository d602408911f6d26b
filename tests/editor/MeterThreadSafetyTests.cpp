#include "editor/MeterPictures.h"
#include "engine/EngineTestSupport.h"

#include <atomic>
#include <thread>

// The meters as they run in a host: an audio thread processes blocks that raise the output
// peaks and set the clip flags while both meters take the flags and paint on the message
// thread. Run under the thread sanitizer (scripts/test.sh does), this must report nothing.

TEST (MeterThreadSafety, MetersPaintWhileBlocksRaiseThePeaksAndClip)
{
    namespace ID = ParameterIds;
    using MeterPictures::Picture;

    EngineTest::Reverb reverb;
    reverb.set (ID::dryToggle, 1.0f);
    reverb.set (ID::dry, 0.0f);
    reverb.prepare (44100.0, 256);

    Meter left (reverb.processor, 0);
    Meter right (reverb.processor, 1);

    constexpr int numBlocks = 300;
    std::atomic<bool> audioDone { false };

    std::thread audioThread ([&]
    {
        juce::Random random (3);
        juce::AudioBuffer<float> block (2, 256);
        juce::MidiBuffer midi;

        for (int i = 0; i < numBlocks; ++i)
        {
            // Mostly moderate signal, every eighth block (and the last) far above full scale.
            const bool loud = i % 8 == 7 || i == numBlocks - 1;
            const float level = loud ? 2.0f : 0.2f;

            for (int c = 0; c < 2; ++c)
                for (int s = 0; s < block.getNumSamples(); ++s)
                    block.setSample (c, s, level * (2.0f * random.nextFloat() - 1.0f));

            reverb.processor.processBlock (block, midi);
        }

        audioDone = true;
    });

    int paints = 0;
    bool everMixed = false;

    while (! audioDone)
    {
        for (auto* meter : { &left, &right })
        {
            meter->timerCallback();
            everMixed = everMixed || MeterPictures::paint (*meter).picture == Picture::mixed;
            ++paints;
        }
    }

    audioThread.join();

    EXPECT_GT (paints, 0);
    EXPECT_FALSE (everMixed) << "a paint showed neither picture cleanly";

    // The last block clipped both channels: each meter takes its flag and shows the clip.
    for (auto* meter : { &left, &right })
    {
        meter->timerCallback();
        EXPECT_EQ (MeterPictures::paint (*meter), MeterPictures::pictureFromRow (Picture::clip, 0));
    }

    EXPECT_FALSE (reverb.engine().clipped[0].load());
    EXPECT_FALSE (reverb.engine().clipped[1].load());
}
