/*
 * Replaces the C library's malloc, calloc, realloc and memalign with versions that count a call
 * while the calling thread has a Scope open, then forward to glibc's own entry points. The
 * counters are thread_local, so allocations on other threads never add in. Under a thread or
 * address sanitizer the replacements are compiled out and isAvailable reports false.
 */
#include "engine/AllocationCounter.h"

#include <cstddef>

#if defined (__has_feature)
 #if __has_feature (thread_sanitizer) || __has_feature (address_sanitizer)
  // Clang reports sanitizers through __has_feature; GCC instead defines the macros checked below.
  #define GLIMMERDEEP_SANITIZED 1
 #endif
#endif

#if defined (__SANITIZE_THREAD__) || defined (__SANITIZE_ADDRESS__)
 #define GLIMMERDEEP_SANITIZED 1
#endif

namespace
{
    thread_local bool counting = false;
    thread_local long allocations = 0;
}

#if ! GLIMMERDEEP_SANITIZED

namespace
{
    inline void noteAllocation() noexcept
    {
        // Calls made outside an open Scope are not counted.
        if (counting)
            ++allocations;
    }
}

extern "C"
{
    // glibc's internal allocators, called directly so the replacements below do not call
    // themselves.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size)                      { noteAllocation(); return __libc_malloc (size); }
    void* calloc (size_t count, size_t size)        { noteAllocation(); return __libc_calloc (count, size); }
    void* realloc (void* block, size_t size)        { noteAllocation(); return __libc_realloc (block, size); }
    void* memalign (size_t alignment, size_t size)  { noteAllocation(); return __libc_memalign (alignment, size); }
}

bool AllocationCounter::isAvailable() noexcept  { return true; }

#else

bool AllocationCounter::isAvailable() noexcept  { return false; }

#endif

// Keeps the running total rather than zeroing it, so count returns only what this scope saw.
AllocationCounter::Scope::Scope() noexcept : startCount (allocations)  { counting = true; }
AllocationCounter::Scope::~Scope()                                      { counting = false; }
long AllocationCounter::Scope::count() const noexcept                   { return allocations - startCount; }
