#pragma once
// PageManager (stand-in until the page framework lands): records every page request, in order.
// - ShowPage is the queued page call: the request is kept with its arguments; nothing is shown.
// - GetPageIsActive answers for the names put in `shown` (a test marks what stands open).
#include "core/BigNumber.h"
#include "core/SingletonMoonBehaviour.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using PageArg = std::variant<std::monostate, int, bool, double, std::string, BigNumber, std::function<void()>>;
using PageArgs = std::vector<PageArg>;

class PageManager : public SingletonMoonBehaviour<PageManager> {
public:
    struct Request {
        std::string name;
        PageArgs args;
    };

    void ShowPage(const std::string& name, PageArgs args = {}) { requests.push_back({name, std::move(args)}); }

    bool GetPageIsActive(const std::string& name) const { return shown.contains(name); }

    std::vector<Request> requests;
    std::set<std::string> shown;
};
