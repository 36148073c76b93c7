/*
 * Replaces the program's operator new and delete with versions over malloc that keep two running
 * totals, which Now reads. The forms defined here go through one pair of functions, so a block is
 * added and taken off by the same measure.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace orvak {
namespace {

// Both start at zero before constructors of static objects run, so allocations made that early are
// counted too.
std::atomic<long long> count;
std::atomic<std::size_t> liveBytes;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
    // malloc(0) may return null, which would pass for a failure, hence the 1.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    count.fetch_add(1, std::memory_order_relaxed);
    // The block's usable size can exceed what was asked for. Free can look it up again, so no size
    // has to be stored.
    liveBytes.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
}

void Free(void* memory) noexcept {
    if (!memory) return;
    // The size must be read before the block is freed.
    liveBytes.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

Allocations Allocations::Now() {
    return {count.load(std::memory_order_relaxed), liveBytes.load(std::memory_order_relaxed)};
}

}  // namespace orvak

void* operator new(std::size_t size) {
    return orvak::Allocate(size);
}
void* operator new[](std::size_t size) {
    return orvak::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return orvak::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return orvak::Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    orvak::Free(memory);
}
void operator delete[](void* memory) noexcept {
    orvak::Free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    orvak::Free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    orvak::Free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    orvak::Free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    orvak::Free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    orvak::Free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    orvak::Free(memory);
}
