#include "engine/draw/Heap.h"

#include <malloc.h>

namespace heap {

void tune() {
#ifdef __GLIBC__
    constexpr int kLargeAllocation = 1 << 20;
    constexpr int kSpareHeap = 8 << 20;  // for what the driver takes and gives back in every frame
    mallopt(M_ARENA_MAX, 1);             // or each thread would keep that much spare
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace heap
