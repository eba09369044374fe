/*
 * Fills a pooled dialog from a list of page arguments and runs the caller's action when a button
 * is tapped. SetMsg turns the first two arguments into title and message, and their total count
 * decides which buttons appear and which callbacks are stored. ShowMessage shows plain text, or a
 * row of pieces around an icon when ParseMessage finds brackets. The buttons end in Finish, which
 * runs the stored action, returns the box to its pool and plays the click.
 */
#include "ui/pages/MsgBox.h"

#include "core/GeneralUtils.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

std::string ArgText(const PageArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            // The branches are chosen at compile time for each type the argument can hold; a type
            // not listed, such as a callback, becomes empty text.
            if constexpr (std::is_same_v<V, std::string>)
                return value;
            else if constexpr (std::is_same_v<V, BigNumber>)
                return value.ToString();
            else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, double>)
                return fmt::format("{}", value);
            else if constexpr (std::is_same_v<V, bool>)
                return value ? "True" : "False";
            else
                return "";
        },
        arg);
}

std::function<void()> ArgAction(const PageArg& arg) {
    // An argument that is not a callback yields an empty function, and the button then just closes
    // the box.
    const auto* action = std::get_if<std::function<void()>>(&arg);
    return action ? *action : nullptr;
}

// Every piece between the separators, empty ones included ("a[coin]" gives "a", "coin", "").
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separators) {
    // Starts with one empty piece so that back() is valid from the first character; n separators
    // always give n + 1 pieces, and empty text gives one.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos)
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

// Overload resolution prefers this plain function to the template below for game objects, which
// are switched directly rather than through GetGameObject.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T> void SetShown(const engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void MsgBox::Describe(engine::ComponentFields<MsgBox>& fields) {
    fields.Bind("text_title", &MsgBox::text_title)
        .Bind("text_msg", &MsgBox::text_msg)
        .Bind("layer_have_coin", &MsgBox::layer_have_coin)
        .Bind("Text_msg_1", &MsgBox::Text_msg_1)
        .Bind("Text_msg_2", &MsgBox::Text_msg_2)
        .Bind("Text_msg_3", &MsgBox::Text_msg_3)
        .Bind("img_icon", &MsgBox::img_icon)
        .Bind("btn_panel", &MsgBox::btn_panel)
        .Bind("btn_ok", &MsgBox::btn_ok)
        .Bind("btn_cancel", &MsgBox::btn_cancel)
        .Bind("btn_close", &MsgBox::btn_close);
}

void MsgBox::Awake() {
    if (btn_ok) btn_ok->AddListener([this] { OnClickOK(); });
    if (btn_cancel) btn_cancel->AddListener([this] { OnClickCancel(); });
    // The close button shares the cancel handler, so it runs callback_cancel when one is stored.
    if (btn_close) btn_close->AddListener([this] { OnClickCancel(); });
}

std::optional<MsgBox::IconMessage> MsgBox::ParseMessage(std::string_view message) {
    if (message.find('[') == std::string_view::npos || message.find(']') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> parts = SplitKeepingEmpty(message, "[]");
    // "Pay [coin]100|now" splits into "Pay ", "coin" and "100|now", and the last then divides into
    // after "100" and secondLine "now". Pieces beyond the third are ignored.
    IconMessage parsed{parts[0], parts.size() > 1 ? parts[1] : "", "", std::nullopt};
    const std::string after = parts.size() > 2 ? parts[2] : "";
    if (after.find('|') == std::string::npos) {
        parsed.after = after;
        return parsed;
    }
    const std::vector<std::string> lines = SplitKeepingEmpty(after, "|");
    parsed.after = lines[0];
    // Index 1 exists because after holds at least one "|"; text behind a second "|" is dropped.
    parsed.secondLine = lines[1];
    return parsed;
}

void MsgBox::SetMsg(const PageArgs& args) {
    // A title and a message are the minimum; with less, the box keeps what it showed before.
    if (args.size() < 2) return;
    SetText(text_title, ArgText(args[0]));
    ShowMessage(ArgText(args[1]));
    switch (args.size()) {
    case 4:
        // With two actions the box has to be answered by OK or cancel, as the close button is
        // hidden.
        SetButtons(true, true, false);
        callback_ok = ArgAction(args[2]);
        callback_cancel = ArgAction(args[3]);
        break;
    case 3:
        SetButtons(true, false, true);
        callback_ok = ArgAction(args[2]);
        // Cleared because the close button leads to the cancel handler and must not run an action
        // left by an earlier use of the box.
        callback_cancel = nullptr;
        break;
    case 2:
        SetButtons(false, false, true);
        callback_ok = nullptr;
        callback_cancel = nullptr;
        break;
    default:
        break;
    }
}

void MsgBox::ShowMessage(const std::string& message) {
    const auto parsed = ParseMessage(message);
    SetShown(layer_have_coin, parsed.has_value());
    if (!parsed) {
        SetText(text_msg, message);
        return;
    }
    // Emptied so that an earlier plain message does not show behind the icon row.
    SetText(text_msg, "");
    SetText(Text_msg_1, parsed->before);
    SetText(Text_msg_2, parsed->after);
    SetShown(Text_msg_3, parsed->secondLine.has_value());
    if (parsed->secondLine) SetText(Text_msg_3, *parsed->secondLine);
    // A key other than "coin" or "money" leaves the icon's sprite and size unchanged.
    const char* icon = parsed->key == "coin" ? "icon_coin" : parsed->key == "money" ? "icon_money" : nullptr;
    if (icon && img_icon) {
        img_icon->SetSprite(icon);
        // Follows SetSprite because the native size is that of the sprite now set.
        img_icon->SetNativeSize();
    }
}

void MsgBox::SetButtons(bool row, bool cancel, bool close) {
    SetShown(btn_panel, row);
    SetShown(btn_ok, row);
    SetShown(btn_cancel, cancel);
    SetShown(btn_close, close);
}

void MsgBox::OnClickOK() {
    Finish(callback_ok);
}

void MsgBox::OnClickCancel() {
    Finish(callback_cancel);
}

void MsgBox::Finish(std::function<void()>& callback) {
    // The callback is moved out of its member before it runs, so a second tap arriving meanwhile
    // finds nothing to run. It is called ahead of Close, while the box is still out of the pool
    // and cannot be handed to another caller.
    if (auto action = std::exchange(callback, nullptr)) action();
    Close();
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void MsgBox::Close() {
    // Both are dropped, including the one not chosen, so a pooled box keeps nothing alive that the
    // callbacks captured.
    callback_ok = nullptr;
    callback_cancel = nullptr;
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}
