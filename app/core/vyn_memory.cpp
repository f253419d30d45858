#include "vyn_memory.h"

#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void vynLimitHeapRetention()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // A few heaps shared by all threads instead of one per busy thread (up to eight per core):
        // each heap keeps what its threads freed, and every zap's new threads filled fresh ones.
        mallopt(M_ARENA_MAX, 4);
        // A fixed threshold: the C library otherwise raises it to the size of the largest block freed,
        // after which decoded frames and rendered pictures come from the heaps and stay there.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    });
}

void vynReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
