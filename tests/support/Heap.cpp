#include "tests/support/Heap.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

std::ptrdiff_t liveAllocations = 0;
bool failNext = false;

}  // namespace

std::ptrdiff_t LiveAllocations() { return liveAllocations; }

void FailNextAllocation() { failNext = true; }

void* operator new(std::size_t size) {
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
