#pragma once
// AdvertStub: stands in for the advert service while alive: each request is kept with its placement, and the test
// answers the latest one with Succeed or Fail (each at most once). The link is emptied again afterwards.
#include "ui/UiLinks.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AdvertStub {
public:
    AdvertStub() {
        UiLinks::ViewVideo = [this](std::function<void()> success, std::function<void()> fail,
                                    const std::string& placement) {
            onSuccess = std::move(success);
            onFail = std::move(fail);
            placements.push_back(placement);
        };
    }
    ~AdvertStub() { UiLinks::ViewVideo = nullptr; }
    AdvertStub(const AdvertStub&) = delete;
    AdvertStub& operator=(const AdvertStub&) = delete;

    void Succeed() { Answer(onSuccess); }
    void Fail() { Answer(onFail); }

    std::vector<std::string> placements;

private:
    static void Answer(std::function<void()>& callback) {
        if (auto run = std::exchange(callback, nullptr)) run();
    }

    std::function<void()> onSuccess, onFail;
};
