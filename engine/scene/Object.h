#pragma once
// Object: what game objects and components share: an instance id and a life.
// - Each object owns a slot of the life table while it exists; Ref<T> keeps the slot and the generation it saw,
//   so a handle kept across frames notices destruction with one look into a dense table.
// - A slot freed by a destruction is reused under the next generation; one whose generation ran out is retired.
// - A copy (a clone) gets its own id and its own slot. Objects live on the main thread only.
// - Made with new, objects live in huge-page memory: a frame visits thousands of them.
#include "engine/platform/HugePageMemory.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace detail {
// A slot and the generation of the object holding it; alive while the table still has that generation there.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 names no object

    bool Alive() const;
};

// Trivially destructible on purpose: objects destroyed at exit still find it.
struct LifeTable {
    std::uint32_t* generations = nullptr;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::uint32_t* free = nullptr; // slots to reuse, as a stack
    std::uint32_t freeCount = 0;
    std::uint32_t freeCapacity = 0;
};
inline LifeTable lifeTable;

inline bool Life::Alive() const {
    return lifeTable.generations[slot] == generation;
}
} // namespace detail

class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static void* operator new(std::size_t bytes) { return hugepages::Take(bytes); }
    static void operator delete(void* at, std::size_t bytes) { hugepages::Give(at, bytes); }

    std::uint64_t InstanceId() const;
    detail::Life Life() const { return life; }

private:
    std::uint64_t instanceId;
    detail::Life life;
};

} // namespace engine
