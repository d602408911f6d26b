#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace juce
{
    // JUCE's own Linux message loop step; plug-in builds compile out the modal loop helpers.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace TestSupport
{
    /** Delivers the message thread's pending messages and timers for about the given time. */
    inline void pumpMessagesFor (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

        while (juce::Time::getMillisecondCounter() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    /** Pumps messages until the condition holds or the time runs out; returns the condition. */
    template <typename Condition>
    bool pumpMessagesUntil (Condition&& condition, int timeoutMilliseconds = 2000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() >= end)
                return false;

            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }

        return true;
    }

    /** Delivers every message posted to the message thread before this call. The queue is
        first in, first out: once a marker posted now has arrived, everything ahead of it has
        arrived too. Returns false when the marker does not arrive in time. */
    inline bool deliverMessagesPostedSoFar (int timeoutMilliseconds = 10000)
    {
        const auto delivered = std::make_shared<std::atomic<bool>> (false);
        juce::MessageManager::callAsync ([delivered] { delivered->store (true); });
        return pumpMessagesUntil ([&] { return delivered->load(); }, timeoutMilliseconds);
    }
}
