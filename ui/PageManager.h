#pragma once
// PageManager (stand-in until the page framework lands): records every page request, in order.
// - ShowPage is the queued page call, ShowPage_noPool the call that opens at once: each request is kept with its
//   arguments; nothing is shown.
// - GetPageIsActive answers for the names put in `shown` (a test marks what stands open); IsHavePageActive is
//   true while any is.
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
        bool noPool = false;
    };

    void ShowPage(const std::string& name, PageArgs args = {}) { requests.push_back({name, std::move(args), false}); }
    void ShowPage_noPool(const std::string& name, PageArgs args = {}) {
        requests.push_back({name, std::move(args), true});
    }

    bool GetPageIsActive(const std::string& name) const { return shown.contains(name); }
    bool IsHavePageActive() const { return !shown.empty(); }

    std::vector<Request> requests;
    std::set<std::string> shown;
};
