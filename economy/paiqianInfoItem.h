#pragma once
// paiqianInfoItem: one line of the one-key dispatch result, typed in over 0.3 s of game time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Text;
template <class T> class ComponentFields;
} // namespace engine

class paiqianInfoItem : public engine::Behaviour {
public:
    static constexpr float TypeSeconds = 0.3f;

    engine::Ref<engine::Text> text_info;

    void SetData(const std::string& info);

    static void Describe(engine::ComponentFields<paiqianInfoItem>& fields);
};
