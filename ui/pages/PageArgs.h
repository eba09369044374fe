#pragma once
// PageArgs: the arguments of one page request, in the order the page's opener gives them.
// - Each value is one of a few known kinds; a page reads its own layout with GetPageArg.
// - A missing value or one of another kind is logged with the page's name and reads as absent, so a page
//   never acts on a wrong argument.
#include "core/BigNumber.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PageArg = std::variant<std::monostate, int, bool, double, std::string, BigNumber, std::function<void()>>;
using PageArgs = std::vector<PageArg>;

template <class T> std::optional<T> GetPageArg(const PageArgs& args, std::size_t index, std::string_view page) {
    if (index >= args.size()) {
        engine::Log::Warn("{}: argument {} is missing; ignored", page, index);
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&args[index])) return *value;
    engine::Log::Warn("{}: argument {} is of another kind; ignored", page, index);
    return std::nullopt;
}
