#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/**
    A function that any thread may ask to have run on the message thread.

    Requests made before the message thread gets to it run the function once. Destroying the
    object cancels a run still pending, so an owner that holds one as a member can never be
    called back after it is gone.
*/
class MessageThreadCall  : private juce::AsyncUpdater
{
public:
    explicit MessageThreadCall (std::function<void()> functionToRun)
        : function (std::move (functionToRun))
    {
    }

    ~MessageThreadCall() override  { cancelPendingUpdate(); }

    /** Asks for a run on the message thread. Safe on any thread; never blocks. */
    void request()  { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override  { function(); }

    const std::function<void()> function;

    JUCE_DECLARE_NON_COPYABLE (MessageThreadCall)
};
