#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

// Box2D and the C library take their memory with malloc, so the C allocator is replaced too,
// forwarding to glibc's own; operator new goes through it and is counted there once. The
// sanitizers bring an allocator of their own, which a replaced malloc would bypass, so there
// only operator new is counted.
#if defined(__SANITIZE_ADDRESS__)
namespace {
void* Take(std::size_t size) noexcept {
    Count();
    return std::malloc(size);
}
}  // namespace
#else
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    Count();
    return __libc_realloc(memory, size);
}
void free(void* memory) { __libc_free(memory); }
}

namespace {
void* Take(std::size_t size) noexcept { return malloc(size); }
}  // namespace
#endif

// Replacing the global allocator is the only way to see every allocation, including those
// inside the standard containers.
// Every plain form is replaced together, so that no allocation made by one form is freed by another.
namespace {
void* TakeOrThrow(std::size_t size) {
    if (void* memory = Take(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return TakeOrThrow(size); }
void* operator new[](std::size_t size) { return TakeOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size ? size : 1); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace testsupport {

long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace testsupport
