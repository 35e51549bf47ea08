#pragma once

// Where a freed component's memory goes: it is held back a while, every word of it overwritten
// with an address in a region that nothing maps, so that a program that uses the component after
// freeing it faults at an address the fault handler knows, rather than using whatever took the
// memory over. Under AddressSanitizer the memory is freed at once, as the sanitizer reports such
// a use itself.

#include <cstddef>
#include <cstdint>

namespace forms::qt {

// Frees the memory of a component whose destructors have run; the oldest of those held back is
// freed for it once enough are.
void FreeComponent(void* block, std::size_t size);

// Whether an address is in the region that a freed component's words point into.
bool IsFreedAddress(std::uintptr_t address);

}  // namespace forms::qt
