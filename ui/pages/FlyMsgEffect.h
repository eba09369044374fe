#pragma once
// FlyMsgEffect: one toast line: a message, and beside it a coin amount, a diamond amount, or both.
// - The text is a message, or parts joined by "|": the first part is the message, and each part holding "#"
//   reads as key#value (a missing value reads as empty). A key holding "coin" with a value other than "0"
//   shows the coin and the value; otherwise a key holding "diamond" with a value other than "0" shows the
//   diamond and the value.
// - After its delay the line rises 60 units over 1 s of unscaled time, its message in opaque white, and
//   goes back to its pool.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Text;
} // namespace engine

class FlyMsgEffect : public engine::Behaviour {
public:
    static constexpr float Rise = 60;
    static constexpr float RiseSeconds = 1;

    struct Content {
        std::string msg;
        std::optional<std::string> coin;
        std::optional<std::string> diamond;
    };

    engine::Ref<engine::Text> text_msg;
    engine::Ref<engine::GameObject> obj_coin;
    engine::Ref<engine::Text> text_coin;
    engine::Ref<engine::GameObject> obj_money;
    engine::Ref<engine::Text> text_money;

    static Content Parse(std::string_view msg);
    void ShowFlyMsg(const std::string& msg, float delay);

    static void Describe(engine::ComponentFields<FlyMsgEffect>& fields);
};
