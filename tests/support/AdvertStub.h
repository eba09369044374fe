#pragma once
// AdvertStandIn: an advert network for tests, put in the running AdVideoManager's place: each showing is handed to
// `show` with its callbacks and placement.
// AdvertStub: while alive, the running game's adverts wait for the test: each request is kept with its placement,
// and the test answers the latest one with Succeed or Fail (each at most once).
#include "services/AdVideoAgentBase.h"
#include "services/AdVideoManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AdvertStandIn : public AdVideoAgentBase {
public:
    using Show = std::function<void(Callback success, Callback fail, const std::string& placement)>;

    // The running game's manager shows every later advert through `show`.
    static void Install(Show show) {
        if (AdVideoManager* adverts = AdVideoManager::Instance())
            adverts->UseAgent(std::make_unique<AdvertStandIn>(std::move(show)));
        else
            ADD_FAILURE() << "no advert manager to stand in for";
    }

    explicit AdvertStandIn(Show show) : show(std::move(show)) {}
    void ViewVideo(Callback success, Callback fail, std::string id) override {
        show(std::move(success), std::move(fail), id);
    }

private:
    Show show;
};

class AdvertStub {
    struct State {
        std::function<void()> onSuccess, onFail;
        std::vector<std::string> placements;
    };
    // Shared with the stand-in, which the game keeps after the stub is gone.
    std::shared_ptr<State> state = std::make_shared<State>();

public:
    AdvertStub() {
        AdvertStandIn::Install(
            [state = state](std::function<void()> success, std::function<void()> fail, const std::string& placement) {
                state->onSuccess = std::move(success);
                state->onFail = std::move(fail);
                state->placements.push_back(placement);
            });
    }
    AdvertStub(const AdvertStub&) = delete;
    AdvertStub& operator=(const AdvertStub&) = delete;

    void Succeed() { Answer(state->onSuccess); }
    void Fail() { Answer(state->onFail); }

    std::vector<std::string>& placements = state->placements;

private:
    static void Answer(std::function<void()>& callback) {
        if (auto run = std::exchange(callback, nullptr)) run();
    }
};
