#pragma once
// PageNPCTuchao: the rival of the floor taunts the player (argument: the rival's id in the ladder).
// - Opening shows the rival's photo and name, slides the dialogue box up from y -350 in 1 s of real time, then
//   shows the hint at half alpha and types one of five taunts in 0.5 s.
// - The close button sends the rival off the floor; a tap on the background only closes the page.
// - An unknown id shows no photo or name (logged by the table).
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/ImageFit.h"
#include "ui/pages/PageBase.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class PageNPCTuchao : public PageBase {
public:
    static constexpr float HiddenY = -350;
    static constexpr float SlideSeconds = 1;
    static constexpr float TypeSeconds = 0.5f;
    static constexpr float TipAlpha = 0.5f;
    static constexpr std::array<std::string_view, 5> rankNPC_tucao_list{
        "年轻人，有本事就来排行榜挑战我吧。", "生意眼光不错嘛，但跟我比还差点。",
        "做生意是要靠天赋的，小毛孩回去过家家吧。", "这里生意真差，根本比不上我的店。",
        "这种小店我根本就不会放在眼里。"};

    engine::Ref<engine::RectTransform> panel_bg;
    engine::Ref<engine::Image> img_npc_photo;
    engine::Ref<engine::Text> text_npc_name;
    engine::Ref<engine::Text> text_npc_talk;
    engine::Ref<engine::Text> text_tip;
    engine::Ref<engine::Button> btn_bg;

    bool Open(const PageArgs& args) override;
    void OnClickClose() override;
    void OnClick_bg();
    void up(const std::string& talk);
    void down();

    static void Describe(engine::ComponentFields<PageNPCTuchao>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void StopPanel();
    void SetTipAlpha(float alpha);

    engine::TweenHandle typing;
    ImageFit photoFit;
};
