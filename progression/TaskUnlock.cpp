/*
 * Converts an unlock between its row text and a kind with a number. Read and Text share the two
 * constants, so editing one changes both directions together.
 */
#include "progression/TaskUnlock.h"

#include <charconv>

namespace {

constexpr std::string_view kFactory = "factory ";
constexpr std::string_view kManager = "manager";

} // namespace

std::optional<TaskUnlock> TaskUnlock::Read(std::string_view text) {
    if (text.empty()) return TaskUnlock{};
    if (text == kManager) return TaskUnlock{Kind::manager};
    if (!text.starts_with(kFactory)) return std::nullopt;
    const std::string_view number = text.substr(kFactory.size());
    int factory = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factory);
    // The end check refuses leftovers: "factory 3x" parses 3 but stops before the x. from_chars
    // skips no spaces, while "factory 03" passes and Text writes it back as "factory 3".
    if (error != std::errc() || end != number.data() + number.size() || factory < 1) return std::nullopt;
    return TaskUnlock{Kind::factory, factory};
}

std::string TaskUnlock::Text() const {
    switch (kind) {
    case Kind::factory:
        return std::string(kFactory) + std::to_string(factory);
    case Kind::manager:
        return std::string(kManager);
    case Kind::none:
        break;
    }
    return "";
}
