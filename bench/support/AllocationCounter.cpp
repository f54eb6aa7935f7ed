/*
 * Replaces the program's global operator new and delete so that heap allocations can be counted.
 * The new forms lead to two helpers, plain and aligned, which raise one shared counter and take
 * memory from the C heap; the delete forms give it back with free. The counter never goes down on
 * a delete, so a caller learns its own share by subtracting two readings. Direct calls to malloc
 * are not counted.
 */
#include "bench/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
uint64_t g_allocations = 0;

void* CountedAlloc(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which operator new would take for exhausted memory and throw.
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t alignment) {
    ++g_allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc may require: 100 bytes at 64
    // become 128. Size 0 stays 0 and is replaced by one full alignment below.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
}  // namespace

namespace bench {
uint64_t AllocationCount() { return g_allocations; }
}  // namespace bench

// Every form of the global operators is replaced, so each allocation is freed by its partner.
void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = CountedAlignedAlloc(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Memory from aligned_alloc is released by plain free, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
