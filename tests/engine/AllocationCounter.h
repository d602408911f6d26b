#pragma once

/**
    Counts heap allocations made by the current thread while a Scope is open: every malloc,
    calloc, realloc and memalign, and so every operator new, std::vector growth and JUCE heap
    block. The counting replaces the C library's entry points in the test executable; under a
    sanitizer, which replaces them itself, it is off and isAvailable() says so.
*/
namespace AllocationCounter
{
    bool isAvailable() noexcept;

    class Scope
    {
    public:
        Scope() noexcept;
        ~Scope();

        /** Allocations made on this thread since the scope opened. */
        long count() const noexcept;

    private:
        long startCount;
    };
}
