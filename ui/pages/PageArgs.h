#pragma once
// PageArgs: the arguments of one page request, in the order the page's opener gives them.
// - Each value is one of a few known kinds; a page reads its own layout with GetPageArg.
// - A missing value or one of another kind is logged with the page's name and reads as absent, so a page
//   never acts on a wrong argument.
#include "core/BigNumber.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PageArg = std::variant<std::monostate, int, bool, double, std::string, BigNumber, std::function<void()>>;
using PageArgs = std::vector<PageArg>;

// The value at `index`, or null (logged) when the request has fewer values.
const PageArg* FindPageArg(const PageArgs& args, std::size_t index, std::string_view page);
void LogMistypedPageArg(std::size_t index, std::string_view page);

template <class T> std::optional<T> GetPageArg(const PageArgs& args, std::size_t index, std::string_view page) {
    const PageArg* arg = FindPageArg(args, index, page);
    if (!arg) return std::nullopt;
    if (const T* value = std::get_if<T>(arg)) return *value;
    LogMistypedPageArg(index, page);
    return std::nullopt;
}
