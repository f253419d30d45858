#pragma once
// The process's heap policy: what the C library keeps of freed memory, and giving it back.

// Every mpv instance brings a score of short-lived threads (demuxer, decoders, audio, render) whose
// frame-sized buffers the C library would otherwise keep in per-thread heaps after the instance is
// gone: each zap left megabytes behind. Caps those heaps and sends blocks of a frame's size straight
// to the system. Once per process, before the first player; later calls do nothing.
void vynLimitHeapRetention();

// Gives the pages the heaps hold free back to the system (after a player's teardown, after a page
// was left). It walks every heap under its lock: call it off the UI thread, or rarely.
void vynReturnFreedMemory();
