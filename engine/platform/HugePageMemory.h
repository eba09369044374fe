#pragma once
// HugePageMemory: where scene objects, components, trees and tree storage live: carved from large mappings that
// the kernel may back with huge pages, so that the thousands of objects a frame visits share a few TLB entries
// instead of a page each.
// - Take(bytes) gives room aligned to 64 bytes; Give(at, bytes) takes it back, with the same size.
// - Room freed is reused for a later request of the same rounded size; the mappings stay for the process.
// - Safe to call from any thread.
// - Under AddressSanitizer every request goes to the ordinary heap, so that a use after free is still caught.
#include <cstddef>

namespace engine::hugepages {

void* Take(std::size_t bytes);
void Give(void* at, std::size_t bytes);

} // namespace engine::hugepages
