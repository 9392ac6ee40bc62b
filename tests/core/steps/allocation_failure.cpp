#include "core/steps/allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// 0: every allocation is served.
std::atomic<std::size_t> failAtLeast{0};

}  // namespace

namespace arbex::testing {

void failNextAllocation(std::size_t atLeastBytes) { failAtLeast = atLeastBytes == 0 ? 1 : atLeastBytes; }

}  // namespace arbex::testing

// Every form of operator new and delete but the aligned ones is replaced, all
// ending in malloc and free. The library's own forms would end there too, but
// an AddressSanitizer build puts its own in their place, whose delete takes
// only memory of its own new: replacing only some would mix the two. The
// aligned forms are left alone, as a pair from either the library or the
// sanitizer.
void* operator new(std::size_t size) {
    std::size_t limit = failAtLeast.load();
    if (limit != 0 && size >= limit && failAtLeast.compare_exchange_strong(limit, 0)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
