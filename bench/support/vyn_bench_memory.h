#pragma once
// Heap accounting for benchmarks: this library replaces malloc and friends (glibc) and counts the
// bytes in use, so a benchmark can report the peak heap of one operation.

#include <cstdint>

namespace vyn::bench {
// Counting costs a little on every allocation: it is off until a benchmark turns it on.
// While off, frees are not subtracted either; measure peaks only between on and off.
void setHeapCounting(bool on);
// Bytes currently allocated on the heap (usable sizes).
int64_t heapInUse();
// Starts a new peak measurement from the current use.
void resetHeapPeak();
// Highest heapInUse() since the last reset.
int64_t heapPeak();
} // namespace vyn::bench

namespace vyn::bench {
// The process's resident memory now and its high-water mark (Linux /proc/self/status), in bytes;
// -1 where the system does not tell.
int64_t residentBytes();
int64_t residentPeakBytes();
} // namespace vyn::bench
