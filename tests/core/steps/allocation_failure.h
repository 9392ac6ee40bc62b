// Exhausted memory on demand: the next allocation of at least the given
// size throws std::bad_alloc, as it would on a machine out of memory. Only
// the core tests link the replacement operator new behind it.
#pragma once

#include <cstddef>

namespace arbex::testing {

void failNextAllocation(std::size_t atLeastBytes);

}  // namespace arbex::testing
