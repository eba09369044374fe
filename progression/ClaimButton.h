#pragma once
// ClaimButton: the three looks of a claim button on the task page (in progress, claimable, claimed), and the
// "{0}" fill-in of the page's titles.
// - A look is remembered by its sprite name; the sprite, its size and the label change only when the look does.
// - Labels pass through the translation hook.
#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

enum class ClaimLook { InProgress, Claimable, Claimed };

struct ClaimButton {
    static constexpr const char* InProgressSprite = "btn_c_grey";
    static constexpr const char* ClaimableSprite = "btn_c_orange";
    static constexpr const char* ClaimedSprite = "icon_gou";

    static void Show(engine::Image* button, engine::Text* label, ClaimLook look);
    static bool Shows(const engine::Image* button, ClaimLook look);
    // The look of a count against its need: claimed, claimable at or past the need, else in progress.
    static ClaimLook For(bool claimed, bool reached);
    // Every "{0}" of the format replaced by the value.
    static std::string Fill(std::string_view format, std::string_view value);
};
