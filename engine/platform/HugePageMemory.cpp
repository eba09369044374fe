#include "engine/platform/HugePageMemory.h"

#include "engine/platform/CacheLines.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define KELMAR2_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELMAR2_HEAP_CHECKED 1
#endif
#endif

namespace engine::hugepages {

namespace {

#ifdef KELMAR2_HEAP_CHECKED
constexpr bool kPooling = false; // the sanitizer watches the ordinary heap only
#else
constexpr bool kPooling = true;
#endif
constexpr std::size_t kLargest = 4096; // larger requests go to the ordinary heap
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kChunk = kHugePage * 2;

struct FreeRoom {
    FreeRoom* next;
};

class Pool {
public:
    void* Take(std::size_t bytes) {
        const std::size_t rounded = Rounded(bytes);
        const std::lock_guard lock(mutex);
        FreeRoom*& list = freed[rounded / kCacheLine - 1];
        if (list != nullptr) return std::exchange(list, list->next);
        if (left < rounded) Map();
        void* at = cursor;
        cursor += rounded;
        left -= rounded;
        return at;
    }

    void Give(void* at, std::size_t bytes) {
        const std::lock_guard lock(mutex);
        FreeRoom*& list = freed[Rounded(bytes) / kCacheLine - 1];
        list = new (at) FreeRoom{list};
    }

private:
    // At least one line, so that an empty request has a size class too.
    static std::size_t Rounded(std::size_t bytes) {
        return (std::max<std::size_t>(bytes, 1) + kCacheLine - 1) / kCacheLine * kCacheLine;
    }

    // A fresh chunk, aligned to a huge page so that the kernel can back it with huge pages.
    void Map() {
        void* mapped = mmap(nullptr, kChunk + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = (reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1);
        cursor = reinterpret_cast<std::byte*>(start);
        left = kChunk;
        madvise(cursor, kChunk, MADV_HUGEPAGE);
    }

    std::mutex mutex;
    std::array<FreeRoom*, kLargest / kCacheLine> freed{};
    std::byte* cursor = nullptr;
    std::size_t left = 0;
};

Pool& ThePool() {
    static Pool* pool = new Pool; // never destroyed: objects may outlive static destruction
    return *pool;
}

bool Pooled(std::size_t bytes) {
    return kPooling && bytes <= kLargest;
}

} // namespace

void* Take(std::size_t bytes) {
    if (Pooled(bytes)) return ThePool().Take(bytes);
    return ::operator new (bytes, std::align_val_t{kCacheLine});
}

void Give(void* at, std::size_t bytes) {
    if (Pooled(bytes))
        ThePool().Give(at, bytes);
    else
        ::operator delete (at, std::align_val_t{kCacheLine});
}

} // namespace engine::hugepages
