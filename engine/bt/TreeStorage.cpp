/*
 * Carves tasks and arrays out of blocks by moving a cursor forward; space comes back only when
 * whole blocks are dropped.
 */
#include "engine/bt/TreeStorage.h"

#include "engine/platform/HugePageMemory.h"

#include <algorithm>

namespace engine {

namespace {

// Room for a guest's or a waiter's whole tree in one block.
constexpr std::size_t kBlockBytes = 4096;

} // namespace

TreeStorage::Block::Block(std::size_t size) : at(static_cast<std::byte*>(hugepages::Take(size))), size(size) {}

TreeStorage::Block::~Block() {
    if (at != nullptr) hugepages::Give(at, size);
}

TreeStorage::~TreeStorage() {
    // Runs before the arenas are destroyed, so the tasks' memory is still there.
    for (Task* task : tasks)
        task->~Task();
}

void* TreeStorage::Arena::Allocate(std::size_t bytes, std::size_t alignment) {
    void* at = cursor;
    if (cursor == nullptr || std::align(alignment, bytes, at, left) == nullptr) {
        // The extra alignment bytes leave room to shift the start: 5000 bytes aligned to 8 get a
        // block of 5008. What was left of the former block goes unused.
        const std::size_t size = std::max(kBlockBytes, bytes + alignment);
        blocks.emplace_back(size);
        at = blocks.back().get();
        left = size;
        std::align(alignment, bytes, at, left);
    }
    cursor = static_cast<std::byte*>(at) + bytes;
    left -= bytes;
    // Stops growing once a second block is opened.
    if (blocks.size() == 1) firstUsed = static_cast<std::size_t>(cursor - blocks.front().get());
    return at;
}

std::span<const std::byte> TreeStorage::WalkedBlock() const {
    if (walked.blocks.empty()) return {};
    return {walked.blocks.front().get(), walked.firstUsed};
}

} // namespace engine
