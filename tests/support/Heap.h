#pragma once

#include <cstddef>

// The tests replace operator new, to count its blocks and to make it fail.

// How many blocks have been allocated and not freed.
std::ptrdiff_t LiveAllocations();

// The bytes in use in the process's heaps, where automation strings are too.
std::ptrdiff_t HeapBytesInUse();

// The next operator new finds no memory, and turns to the new-handler as the real one does.
void FailNextAllocation();
