/*
 * Turns one message string into a toast line and sends it moving. ShowFlyMsg has Parse split the
 * string into a Content, writes that into the bound texts and icons, then starts a tween whose
 * completion returns the object to its pool. As pooled lines are reused, each showing sets both
 * icons on or off again.
 */
#include "ui/pages/FlyMsgEffect.h"

#include "core/GeneralUtils.h"
#include "engine/components/TransformTweens.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

// Every part, empty ones kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    // Each search resumes just past the last separator, so "a||b" gives "a", "" and "b". The parts
    // are views into text, which has to outlive them.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

void Show(engine::GameObject* icon, engine::Text* amount, const std::optional<std::string>& value) {
    if (icon) icon->SetActive(value.has_value());
    if (amount && value) amount->SetText(*value);
}

} // namespace

void FlyMsgEffect::Describe(engine::ComponentFields<FlyMsgEffect>& fields) {
    fields.Bind("text_msg", &FlyMsgEffect::text_msg)
        .Bind("obj_coin", &FlyMsgEffect::obj_coin)
        .Bind("text_coin", &FlyMsgEffect::text_coin)
        .Bind("obj_money", &FlyMsgEffect::obj_money)
        .Bind("text_money", &FlyMsgEffect::text_money);
}

FlyMsgEffect::Content FlyMsgEffect::Parse(std::string_view msg) {
    if (msg.find('|') == std::string_view::npos) return {std::string(msg), {}, {}};
    const auto parts = Split(msg, '|');
    // The first part is the message even if it also holds "#", since the loop visits it too:
    // "Hi|coin#50|diamond#0" gives "Hi", coin "50" and no diamond.
    Content content{std::string(parts.front()), {}, {}};
    for (const std::string_view part : parts) {
        if (part.find('#') == std::string_view::npos) continue;
        const auto fields = Split(part, '#');
        const std::string_view key = fields[0];
        // A part holding "#" splits into at least two pieces, so index 1 exists; pieces after a
        // second "#" are ignored.
        const std::string value(fields[1]);
        if (value == "0") continue;
        if (key.find("coin") != std::string_view::npos)
            content.coin = value;
        else if (key.find("diamond") != std::string_view::npos)
            content.diamond = value;
    }
    return content;
}

void FlyMsgEffect::ShowFlyMsg(const std::string& msg, float delay) {
    const Content content = Parse(msg);
    Show(obj_coin.Get(), text_coin.Get(), content.coin);
    Show(obj_money.Get(), text_money.Get(), content.diamond);
    if (text_msg) {
        text_msg->SetText(content.msg);
        text_msg->SetColor({1, 1, 1, 1});
    }
    engine::GameObject& line = GetGameObject();
    engine::Ref<engine::GameObject> self(&line);
    // Relative, so Rise is added to the height at which the line was placed rather than taken as a
    // target.
    engine::DOMoveY(line.GetTransform(), Rise, RiseSeconds)
        .SetRelative()
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) GeneralUtils::RecylseToPool(*self, true);
        });
}
