#pragma once
// PageMainLine: the current main-line quest, its progress and its diamonds, claimed once or doubled by an advert.
// - Shows the empty view when every quest is done. Stays open after a claim, showing the next quest.
// - Both claim buttons are interactable only while the quest is complete; the claim itself re-tests that.
// - An advert's success claims only the quest shown when it was asked for, and only while it is still current; a
//   failed advert pays nothing and leaves the quest claimable.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class ProgressBar;

class PageMainLine : public PageBase {
public:
    static constexpr const char* AdPlacement = "Ad_task_double";

    engine::Ref<engine::GameObject> panel_have;
    engine::Ref<engine::GameObject> panel_noHave;
    engine::Ref<engine::Text> text_condition;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> text_reward;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_ad;

    bool Open(const PageArgs& args) override;
    void Refresh();
    void OnClick_ok();
    void OnClick_ad();
    // The advert's answers for the quest that was current when it was asked for.
    void onSuccess(int mainlineID);
    void OnFail() {}

    static void Describe(engine::ComponentFields<PageMainLine>& fields);

protected:
    void Awake() override;

private:
    void Claim(bool isDouble);
};
