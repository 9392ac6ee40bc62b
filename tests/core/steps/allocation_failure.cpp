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

// The library's other forms of operator new, and every operator delete,
// end in malloc and free as this one does.
void* operator new(std::size_t size) {
    std::size_t limit = failAtLeast.load();
    if (limit != 0 && size >= limit && failAtLeast.compare_exchange_strong(limit, 0)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
