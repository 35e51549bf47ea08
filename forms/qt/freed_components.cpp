#include "forms/qt/freed_components.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>
#include <new>

#include "forms/qt/sanitizer.h"

namespace forms::qt {

namespace {

// Reserved address space only: a use of a freed component reads a member, a vtable slot or a
// function at some distance from the address its words hold, all within this.
constexpr std::size_t RegionSize = 1 << 20;
constexpr std::uintptr_t PoisonOffset = 64 * 1024;
// How many freed components are held back: the last ones freed, which a mistaken handler is
// most likely to touch, at a few hundred bytes each.
constexpr std::size_t HeldBackCount = 64;

// The freed components held back and the region their words point into. operator delete and the
// fault handler are plain functions, so this is one object for the process, used from the thread
// of the event loop; the handler reads the region's start alone, a word set once.
struct HeldBack {
  std::atomic<std::uintptr_t> regionLow{0};
  void* blocks[HeldBackCount] = {};
  std::size_t next = 0;
} held;

std::uintptr_t Region() {
  static const std::uintptr_t low = [] {
    void* region =
        mmap(nullptr, RegionSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    const std::uintptr_t at = region == MAP_FAILED ? 0 : reinterpret_cast<std::uintptr_t>(region);
    held.regionLow.store(at, std::memory_order_relaxed);
    return at;
  }();
  return low;
}

}  // namespace

void FreeComponent(void* block, std::size_t size) {
  const std::uintptr_t low = Sanitized ? 0 : Region();
  if (!low || !block) {
    ::operator delete(block);
    return;
  }
  const std::uintptr_t poison = low + PoisonOffset;
  auto* bytes = static_cast<unsigned char*>(block);
  for (std::size_t at = 0; at + sizeof poison <= size; at += sizeof poison)
    std::memcpy(bytes + at, &poison, sizeof poison);
  if (void* oldest = held.blocks[held.next]) ::operator delete(oldest);
  held.blocks[held.next] = block;
  held.next = (held.next + 1) % HeldBackCount;
}

bool IsFreedAddress(std::uintptr_t address) {
  const std::uintptr_t low = held.regionLow.load(std::memory_order_relaxed);
  return low && address >= low && address < low + RegionSize;
}

}  // namespace forms::qt
