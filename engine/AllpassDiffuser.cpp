#include "engine/AllpassDiffuser.h"

#include <algorithm>

AllpassDiffuser::AllpassDiffuser()
    : storage ((size_t) capacity, 0.0)
{
}

void AllpassDiffuser::setSize (int newLength)
{
    if (capacity < newLength)
    {
        const juce::ScopedLock sl (lock);
        const int newCapacity = newLength + growthHeadroom;
        storage.resize ((size_t) newCapacity, 0.0);
        std::fill (storage.begin(), storage.begin() + newLength, 0.0);
        capacity = newCapacity;
    }

    length = newLength;
    index = 1;
}

void AllpassDiffuser::rebuild (double newCoeff, int newLength)
{
    // The whole rebuild holds the lock (it is recursive, so setSize may take it again): a
    // sample step never sees a half-changed diffuser.
    const juce::ScopedLock sl (lock);
    coeff = newCoeff;
    setSize (newLength);
    std::fill (storage.begin(), storage.begin() + std::clamp (length, 0, capacity), 0.0);
}
