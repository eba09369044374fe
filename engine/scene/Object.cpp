#include "engine/scene/Object.h"

#include <cstdlib>
#include <new>

namespace engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}

void Grow(std::uint32_t*& items, std::uint32_t& capacity) {
    const std::uint32_t wanted = capacity == 0 ? 1024 : capacity * 2;
    auto* grown = static_cast<std::uint32_t*>(std::realloc(items, sizeof(std::uint32_t) * wanted));
    if (grown == nullptr) throw std::bad_alloc();
    items = grown;
    capacity = wanted;
}

detail::Life TakeSlot() {
    detail::LifeTable& table = detail::lifeTable;
    if (table.freeCount > 0) {
        const std::uint32_t slot = table.free[--table.freeCount];
        return {slot, table.generations[slot]};
    }
    if (table.size == table.capacity) Grow(table.generations, table.capacity);
    const std::uint32_t slot = table.size++;
    table.generations[slot] = 1;
    return {slot, 1};
}

// The slot's next generation marks every handle to the old owner dead; a slot whose generations ran out is
// never handed out again, so no old handle can come back to life.
void ReleaseSlot(detail::Life life) {
    detail::LifeTable& table = detail::lifeTable;
    const std::uint32_t next = ++table.generations[life.slot];
    if (next == 0) return;
    if (table.freeCount == table.freeCapacity) Grow(table.free, table.freeCapacity);
    table.free[table.freeCount++] = life.slot;
}
} // namespace

Object::Object() : instanceId(NextInstanceId()), life(TakeSlot()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    ReleaseSlot(life);
}

std::uint64_t Object::InstanceId() const {
    return instanceId;
}

} // namespace engine
