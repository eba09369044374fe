#pragma once
// CacheLines: the cache line, and asking for memory before it is read.
// - FetchAhead asks for every line that [at, at + bytes) touches and returns at once; it never faults, so any
//   address will do. Always inlined: a call that only prefetches counts as doing nothing, and would be dropped.
#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kCacheLine = 64;

[[gnu::always_inline]] inline void FetchAhead(const void* at, std::size_t bytes = 1) {
    const auto from = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t end = from + bytes;
    for (std::uintptr_t line = from & ~(kCacheLine - 1); line < end; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

} // namespace engine
