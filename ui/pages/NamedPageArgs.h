#pragma once
// NamedPageArgs: a page's arguments as a struct of named fields over the positional PageArgs.
// - The struct names its page (`static constexpr std::string_view Page`) and lists its members in their positional
//   order (`static constexpr auto Fields() { return std::tuple{&Args::a, &Args::b}; }`); each member is one of
//   PageArg's kinds, and its initialiser is the value a missing or mistyped argument leaves.
// - ToPageArgs packs the fields in that order; ArgsFrom reads them back through GetPageArg, so each missing or
//   mistyped argument is logged once with the page's name and keeps its default.
#include "ui/pages/PageArgs.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

template <class A>
concept NamedPageArgs = requires {
    { A::Page } -> std::convertible_to<std::string_view>;
    A::Fields();
};

template <NamedPageArgs A> PageArgs ToPageArgs(const A& values) {
    return std::apply([&](auto... member) { return PageArgs{PageArg(values.*member)...}; }, A::Fields());
}

template <NamedPageArgs A> A ArgsFrom(const PageArgs& args) {
    A values;
    std::size_t index = 0;
    const auto read = [&](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if (std::optional<Field> value = GetPageArg<Field>(args, index, A::Page)) field = std::move(*value);
        ++index;
    };
    std::apply([&](auto... member) { (read(values.*member), ...); }, A::Fields());
    return values;
}
