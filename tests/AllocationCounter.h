// Counts heap allocations in a benchmark or test program: the global operator new is
// replaced below, and libraries with allocator hooks of their own (Bullet,
// Recast/Detour) can be routed through CountedAlloc/CountedFree. Include in
// exactly one file of a program.
#pragma once
// The replaced operators pair malloc with free on purpose; GCC sees the inlined
// new/delete of the including program as mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocations{0};

inline uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

inline void* CountedAlloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

inline void CountedFree(void* p) { std::free(p); }

inline void* NewOrThrow(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}

inline void* NewAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::NewOrThrow(size); }
void* operator new[](std::size_t size) { return bench::NewOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return bench::NewAlignedOrThrow(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return bench::NewAlignedOrThrow(size, a); }
// Every form, so nothing the runtime hands out is freed with the wrong call.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return bench::NewAlignedOrThrow(size, a);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
    return operator new(size, a, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
