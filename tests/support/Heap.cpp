/*
 * Replaces the global operator new and delete to count live blocks, and walks the process's heaps
 * to add up the bytes in use.
 */
#include "tests/support/Heap.h"

#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <new>
#include <span>
#include <utility>

namespace {

std::ptrdiff_t liveAllocations = 0;
bool failNext = false;

}  // namespace

std::ptrdiff_t LiveAllocations() { return liveAllocations; }

std::ptrdiff_t HeapBytesInUse() {
  HANDLE heaps[64];
  std::ptrdiff_t bytes = 0;
  for (HANDLE heap : std::span(heaps, ::GetProcessHeaps(std::size(heaps), heaps))) {
    // A zeroed entry makes HeapWalk start at the heap's beginning.
    for (PROCESS_HEAP_ENTRY entry{}; ::HeapWalk(heap, &entry);) {
      bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
    }
  }
  return bytes;
}

void FailNextAllocation() { failNext = true; }

void* operator new(std::size_t size) {
  // The flag is cleared first, so the handler's own allocations succeed. A handler must be
  // installed by then.
  if (std::exchange(failNext, false)) {
    std::get_new_handler()();
  }
  ++liveAllocations;
  return std::malloc(size);
}

void operator delete(void* block) noexcept {
  liveAllocations -= block != nullptr ? 1 : 0;
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
