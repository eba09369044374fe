#include "engine/platform/HugePageMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct Room {
    std::byte* at;
    std::size_t bytes;
    std::byte mark;
};

bool Overlap(const Room& a, const Room& b) {
    return a.at < b.at + b.bytes && b.at < a.at + a.bytes;
}

// Sizes across the size classes, a few beyond the largest one and more than fill one mapping.
std::vector<std::size_t> Sizes() {
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < 3000; ++i)
        sizes.push_back(1 + (i * 977) % 4200);
    return sizes;
}

} // namespace

TEST(HugePageMemory, RoomsAreAlignedApartAndKeepWhatIsWrittenWhileOthersComeAndGo) {
    std::vector<Room> rooms;
    std::size_t made = 0;
    for (const std::size_t bytes : Sizes()) {
        const auto mark = static_cast<std::byte>(++made);
        auto* at = static_cast<std::byte*>(hugepages::Take(bytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % 64, 0u);
        std::memset(at, static_cast<int>(mark), bytes);
        rooms.push_back({at, bytes, mark});
        // Every third room goes back at once and is taken again by a later one.
        if (made % 3 == 0) {
            hugepages::Give(rooms.back().at, rooms.back().bytes);
            rooms.pop_back();
        }
    }
    std::sort(rooms.begin(), rooms.end(), [](const Room& a, const Room& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < rooms.size(); ++i)
        EXPECT_FALSE(Overlap(rooms[i - 1], rooms[i]));
    for (const Room& room : rooms) {
        EXPECT_TRUE(std::all_of(room.at, room.at + room.bytes, [&room](std::byte b) { return b == room.mark; }));
        hugepages::Give(room.at, room.bytes);
    }
}

TEST(HugePageMemory, RoomGivenBackServesTheNextRequestOfItsSize) {
    void* first = hugepages::Take(100);
    hugepages::Give(first, 100);
    void* other = hugepages::Take(200);
    EXPECT_NE(other, first);
    void* again = hugepages::Take(120); // rounds to the same 128 bytes
    EXPECT_EQ(again, first);
    hugepages::Give(again, 120);
    hugepages::Give(other, 200);

    // An empty request has the smallest size class.
    void* empty = hugepages::Take(0);
    hugepages::Give(empty, 0);
    EXPECT_EQ(hugepages::Take(64), empty);
    hugepages::Give(empty, 64);
}
