/*
 * Owns a stereo delay's storage, two doubles per frame, and resizes or silences it.
 */
#include "engine/StereoDelay.h"

#include <algorithm>

namespace
{
    std::unique_ptr<double[]> silentFrames (int frames)
    {
        // Zero frames gives no storage; make_unique zero-fills new frames.
        return frames > 0 ? std::make_unique<double[]> (2 * (size_t) frames) : nullptr;
    }
}

StereoDelay::StereoDelay()
    : storage (silentFrames (initialFrames))
{
}

std::unique_ptr<double[]> StereoDelay::setNumFrames (int frames)
{
    writeIndex = 0;
    frames = std::max (frames, 0);

    // An unchanged length keeps the buffer and returns null; otherwise the old buffer goes back to
    // the caller.
    if (frames == numFrames)
        return nullptr;

    // Allocate first: when memory runs out, the unit keeps its old storage and length.
    auto replacement = silentFrames (frames);
    std::swap (storage, replacement);
    numFrames = frames;
    return replacement;
}

void StereoDelay::clear() noexcept
{
    if (storage != nullptr)
    {
        std::fill (storage.get(), storage.get() + 2 * (size_t) numFrames, 0.0);
        output[0] = output[1] = 0.0;
    }
}
