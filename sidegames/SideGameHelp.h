#pragma once
// SideGameHelp: the paged help of a side game: a text typed in per page and a strip of pictures sliding along.
// - Show opens it at page 1; its close control shows only when `closable` (a first, automatic help cannot be
//   skipped).
// - Showing page p labels the button "确定" on the last page and "下一页" before it, locks the button until the
//   page's text has been typed in (2 s), and slides the strip to x = (p - 1) × -400 (0.5 s). Unscaled time.
// - Next turns the page, or closes the help on the last one; Close stops its tweens and puts the strip home.
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class SideGameHelp {
public:
    static constexpr float TypeSeconds = 2;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float PageWidth = 400;
    static constexpr engine::Vector2 StripHome{0, 64};

    engine::Ref<engine::GameObject> layer;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> buttonLabel;
    engine::Ref<engine::RectTransform> strip;
    std::vector<std::string> pages;
    // Run after each page is shown, for a game's own decoration of it.
    std::function<void(int page)> onPage;
    int curHelpPage = 1;

    void Show(bool closable);
    void ShowPage(int page);
    void Next();
    void Close();
    void StopTweens();
    bool IsShown() const;
};
