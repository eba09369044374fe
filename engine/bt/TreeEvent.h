#pragma once
// TreeEventId: an event name as a small number, so that a tree latches and tests its events without
// comparing strings.
// - One name gives one id for the whole run, and two names never share one.
#include <cstdint>
#include <string_view>

namespace engine {

using TreeEventId = std::uint32_t;

TreeEventId TreeEventIdOf(std::string_view name);

} // namespace engine
