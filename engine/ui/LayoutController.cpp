#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<LayoutController*>& Listed() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

} // namespace

LayoutController::LayoutController(bool sizesItself) : UiBehaviour(sizesItself ? UiRole::Fitter : UiRole::LayoutGroup) {
    Listed().push_back(this);
}

LayoutController::LayoutController(const LayoutController& other) : UiBehaviour(other) {
    Listed().push_back(this);
}

LayoutController::~LayoutController() {
    std::erase(Listed(), this);
}

const std::vector<LayoutController*>& LayoutController::All() {
    return Listed();
}

} // namespace engine
