#pragma once

#include <juce_core/juce_core.h>

/**
    The current program's name, shared between the host's threads and the editor.

    A juce::String is a pointer to shared text: copying it while another thread assigns a
    new one could release the text under the reader. The short lock here covers only the
    pointer swap or the reference-count bump, and no audio code ever touches the name.
*/
class SharedProgramName
{
public:
    juce::String get() const
    {
        const juce::SpinLock::ScopedLockType lock (mutex);
        return name;
    }

    void set (const juce::String& newName)
    {
        juce::String previous;   // released after the lock, outside the critical section
        {
            const juce::SpinLock::ScopedLockType lock (mutex);
            previous = std::exchange (name, newName);
        }
    }

    operator juce::String() const              { return get(); }
    SharedProgramName& operator= (const juce::String& newName)  { set (newName); return *this; }

private:
    mutable juce::SpinLock mutex;
    juce::String name;
};
