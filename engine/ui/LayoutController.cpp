/*
 * Keeps one process-wide list of controllers, which the constructors add to and the destructor
 * removes from, and a counter raised at each change so that holders of a cached view can tell it
 * is stale.
 */
#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<LayoutController*>& Listed() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

std::uint64_t listVersion = 0;

void List(LayoutController* controller) {
    Listed().push_back(controller);
    ++listVersion;
}

} // namespace

LayoutController::LayoutController(bool sizesItself) : UiBehaviour(sizesItself ? UiRole::Fitter : UiRole::LayoutGroup) {
    List(this);
}

LayoutController::LayoutController(const LayoutController& other) : UiBehaviour(other) {
    List(this);
}

LayoutController::~LayoutController() {
    // Erasing keeps the rest in the order they were made.
    std::erase(Listed(), this);
    ++listVersion;
}

const std::vector<LayoutController*>& LayoutController::All() {
    return Listed();
}

std::uint64_t LayoutController::ListVersion() {
    return listVersion;
}

} // namespace engine
