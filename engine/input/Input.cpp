/*
 * Keeps one list of touches that the Feed methods edit and Touches() turns into phases. BeginFrame
 * has to run before a frame's events are fed, because it drops released touches and clears the
 * per-frame marks. A release only marks its entry, so the touch stays listed until the next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    std::erase_if(touches, [](const TouchState& touch) { return !touch.held; });
    for (TouchState& touch : touches)
        touch.began = touch.moved = false;
    downThisFrame = upThisFrame = false;
    scroll = 0.0f;
    text.BeginFrame();
}

void Input::FeedScroll(float notches) {
    scroll += notches;
}

void Input::FeedPointerDown(int pointer, ScreenPoint at) {
    position = at;
    TouchState* touch = Find(pointer);
    if (touch != nullptr && touch->held) {
        // A second press without a release: the pointer only moved.
        FeedPointerMove(pointer, at);
        return;
    }
    downThisFrame = true;
    if (touch == nullptr) {
        touches.push_back(TouchState{pointer, at});
        return;
    }
    // Released and pressed again within this frame.
    touch->position = at;
    // The entry keeps its place in the list, and upThisFrame stays set beside downThisFrame, so
    // the frame shows both edges.
    touch->held = touch->began = true;
}

void Input::FeedPointerMove(int pointer, ScreenPoint at) {
    position = at;
    TouchState* touch = Find(pointer);
    // A pointer that is not pressed only updates position, so hovering adds no touch.
    if (touch == nullptr || !touch->held || touch->position == at) return;
    touch->position = at;
    touch->moved = true;
}

void Input::FeedPointerUp(int pointer, ScreenPoint at) {
    position = at;
    TouchState* touch = Find(pointer);
    if (touch == nullptr || !touch->held) return;
    touch->position = at;
    touch->held = false;
    upThisFrame = true;
}

bool Input::PointerHeld() const {
    return std::any_of(touches.begin(), touches.end(), [](const TouchState& touch) { return touch.held; });
}

std::vector<Touch> Input::Touches() const {
    std::vector<Touch> listed;
    listed.reserve(touches.size());
    for (const TouchState& touch : touches) {
        // The order of the tests matters: a touch pressed and released in one frame still has
        // began set but must read Ended.
        const TouchPhase phase = !touch.held   ? TouchPhase::Ended
                                 : touch.began ? TouchPhase::Began
                                 : touch.moved ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
        listed.push_back({touch.id, touch.position, phase});
    }
    return listed;
}

Input::TouchState* Input::Find(int pointer) {
    auto found =
        std::find_if(touches.begin(), touches.end(), [pointer](const TouchState& t) { return t.id == pointer; });
    // This points into the vector, so it holds only until touches next grows or is erased from.
    return found == touches.end() ? nullptr : &*found;
}

} // namespace engine
