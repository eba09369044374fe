#pragma once
// TreeMemory: where trees and their storage blocks live: carved from large mappings that the kernel may back
// with huge pages, so that the few hundred trees a phase walks share a few TLB entries instead of a page each.
// - Take(bytes) gives room aligned to 64 bytes; Give(at, bytes) takes it back, with the same size.
// - Room freed is reused for a later request of the same rounded size; the mappings stay for the process.
// - Safe to call from any thread.
#include <cstddef>

namespace engine::treememory {

void* Take(std::size_t bytes);
void Give(void* at, std::size_t bytes);

} // namespace engine::treememory
