#pragma once
// TreeStorage: the memory of one tree: its tasks, node table and path share a few blocks, so that a
// tick walks contiguous memory instead of one heap object per task.
// - Two parts: the walked part holds what a tick from the root reads when every leaf fails (the composites'
//   first tests, the node table), the rest all else, so that such a tick reads few cache lines.
// - Tasks are destroyed with the storage, in the order they were made.
// - WalkedBlock() is the used part of the walked part's first block: for a small tree, all that a tick from
//   the root reads.
#include "engine/bt/Task.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class TreeStorage {
public:
    enum class Part { Walked, Rest };

    TreeStorage() = default;
    ~TreeStorage();
    TreeStorage(TreeStorage&&) noexcept = default;
    TreeStorage& operator=(TreeStorage&&) = delete;

    template <typename T, typename... Args> T* Make(Part part, Args&&... args) {
        T* task = new (Of(part).Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        tasks.push_back(task);
        return task;
    }
    // Room for `count` trivially destructible values, default-initialised.
    template <typename T> T* MakeArray(Part part, std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        T* first = static_cast<T*>(Of(part).Allocate(sizeof(T) * count, alignof(T)));
        std::uninitialized_value_construct_n(first, count);
        return first;
    }

    std::span<const std::byte> WalkedBlock() const;

private:
    // A block of tree memory, given back when dropped.
    class Block {
    public:
        explicit Block(std::size_t size);
        ~Block();
        Block(Block&& other) noexcept : at(std::exchange(other.at, nullptr)), size(other.size) {}
        Block& operator=(Block&&) = delete;
        std::byte* get() const { return at; }

    private:
        std::byte* at;
        std::size_t size;
    };

    struct Arena {
        void* Allocate(std::size_t bytes, std::size_t alignment);

        std::vector<Block> blocks;
        std::byte* cursor = nullptr;
        std::size_t left = 0;
        std::size_t firstUsed = 0;
    };

    Arena& Of(Part part) { return part == Part::Walked ? walked : rest; }

    Arena walked;
    Arena rest;
    std::vector<Task*> tasks;
};

} // namespace engine
