#include "core/common/memory_release.h"

#include <malloc.h>

namespace joltscope {

void ReturnLargeBlocksToSystem() {
    // A fixed threshold also turns off the allocator's own raising of it.
    constexpr int kMappedBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

} // namespace joltscope
