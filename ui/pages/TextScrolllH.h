#pragma once
// TextScrolllH: a text that scrolls right to left across the interface width for ever.
// - With W the interface width and w the text's preferred width: Stop() parks the text at (W/2 + w/2, 0), just
//   beyond the right edge; moveMsg() starts from there to x = -((W - 142)/2 + (w + 200)/2) in
//   ((w + 200) + W) / (W/5) s, linear and unscaled, and starts again from the park.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Text;
} // namespace engine

class TextScrolllH : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text_msg;

    void moveMsg(const std::string& msg);
    void moveMsg();
    void Stop();

    static void Describe(engine::ComponentFields<TextScrolllH>& fields);

private:
    engine::TweenHandle scroll;
};
