/*
 * Stands in for the C allocation functions, passing calls on to glibc and keeping a running total
 * of usable block sizes with its highest value. Both are process-wide atomics that the wrappers
 * update only while counting is on. Resident memory is read separately, from the kernel's status
 * file.
 */
#include "vyn_bench_memory.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstddef>
#include <malloc.h>

extern "C" {
// glibc's own entry points: calling malloc from its replacement would recurse without end.
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);
}

namespace {
std::atomic<int64_t> g_inUse{0};
std::atomic<int64_t> g_peak{0};
std::atomic<bool> g_counting{false};

inline void added(void *p)
{
    if (!p || !g_counting.load(std::memory_order_relaxed))
        return;
    // fetch_add returns the total before the addition, so the size is added again: 1000 in use
    // plus a 24-byte block gives 1024.
    const int64_t now = g_inUse.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed)
        + int64_t(malloc_usable_size(p));
    int64_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
    // has recorded one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

inline void removed(void *p)
{
    if (p && g_counting.load(std::memory_order_relaxed))
        g_inUse.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
}
} // namespace

extern "C" {
void *malloc(size_t n)
{
    void *p = __libc_malloc(n);
    added(p);
    return p;
}

void *calloc(size_t a, size_t b)
{
    void *p = __libc_calloc(a, b);
    added(p);
    return p;
}

void *realloc(void *old, size_t n)
{
    // Measured before the call, since a successful realloc may free the old block.
    removed(old);
    void *p = __libc_realloc(old, n);
    if (p)
        added(p);
    else if (old && n)
        added(old); // failed: the old block stays
    return p;
}

void free(void *p)
{
    removed(p);
    __libc_free(p);
}

void *memalign(size_t align, size_t n)
{
    void *p = __libc_memalign(align, n);
    added(p);
    return p;
}

void *aligned_alloc(size_t align, size_t n)
{
    // Counted once, inside memalign.
    return memalign(align, n);
}

int posix_memalign(void **out, size_t align, size_t n)
{
    void *p = __libc_memalign(align, n);
    if (!p)
        return ENOMEM;
    added(p);
    *out = p;
    return 0;
}
}

namespace vyn::bench {
int64_t heapInUse()
{
    return g_inUse.load(std::memory_order_relaxed);
}

void setHeapCounting(bool on)
{
    g_counting.store(on, std::memory_order_relaxed);
}

void resetHeapPeak()
{
    g_peak.store(g_inUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

int64_t heapPeak()
{
    return g_peak.load(std::memory_order_relaxed);
}
} // namespace vyn::bench

namespace {
// One "Name:   123 kB" line of /proc/self/status, in bytes.
int64_t statusKb(const char *name)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    int64_t value = -1;
    const size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f)) {
        // The colon keeps a longer field name from matching; a value of 123 kB gives 123 * 1024 =
        // 125952.
        if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
            value = std::strtoll(line + n + 1, nullptr, 10) * 1024;
            break;
        }
    }
    std::fclose(f);
    return value;
}
} // namespace

namespace vyn::bench {
int64_t residentBytes()
{
    return statusKb("VmRSS");
}

int64_t residentPeakBytes()
{
    return statusKb("VmHWM");
}
} // namespace vyn::bench
