#pragma once

#include <atomic>

/**
    A value that one thread writes and others read without a lock.

    Each load and store is whole and relaxed: readers may see a change a little late, but
    never a torn value, and the thread sanitizer sees no race. On x86-64 a relaxed load or
    store compiles to the same single move as a plain field, so the audio thread pays nothing.
*/
template <typename T>
class RelaxedAtomic
{
public:
    constexpr RelaxedAtomic() noexcept = default;
    constexpr RelaxedAtomic (T initial) noexcept : value (initial) {}

    RelaxedAtomic (const RelaxedAtomic&) = delete;
    RelaxedAtomic& operator= (const RelaxedAtomic&) = delete;

    T load() const noexcept                 { return value.load (std::memory_order_relaxed); }
    void store (T newValue) noexcept        { value.store (newValue, std::memory_order_relaxed); }
    T exchange (T newValue) noexcept        { return value.exchange (newValue, std::memory_order_relaxed); }

    operator T() const noexcept             { return load(); }
    RelaxedAtomic& operator= (T newValue) noexcept  { store (newValue); return *this; }

private:
    std::atomic<T> value {};

    static_assert (std::atomic<T>::is_always_lock_free, "shared values must never take a hidden lock");
};
