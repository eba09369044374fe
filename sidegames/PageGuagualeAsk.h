#pragma once
// PageGuagualeAsk: the scratch cards' entry ("PageGuagualeAsk"): the free plays left, the time to the next one, and
// a play for a free play or, with none left, for an advert.
// - Opening with fewer than 2 free plays and no countdown starts one (none after 4 games today). The time shows
//   while fewer than 2 free plays are left and is redrawn each unscaled second; with no countdown the play button
//   shows (a play then answers with a toast).
// - A free play: the page closes, the play is spent and counted for the day, the countdown starts if it should,
//   the game opens and task 10 hears of it. An advert play counts for the day and opens the game, the free plays
//   and the countdown untouched.
#include "ui/pages/PageBase.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageGuagualeAsk : public PageBase {
public:
    static constexpr int ScratchCardTask = 10;

    engine::Ref<engine::Text> text_freeNum;
    engine::Ref<engine::Text> text_time;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_ab;
    float time = 0;

    bool Open(const PageArgs& args) override;
    void Refresh();
    void OnClick_ok();
    void OnClick_ad();

    static std::string TimeText(int countdown);
    static void Describe(engine::ComponentFields<PageGuagualeAsk>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowPlayButton(bool free);
    void StartGame(bool freePlay);
};
