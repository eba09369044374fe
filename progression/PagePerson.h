#pragma once
// PagePerson: the profile page ("PagePerson"): nickname and head, the music and sound switches, the current
// factory's lifetime figures, and the ways to the map, the handbook and the nickname popup.
// - The figures are read at opening; only the nickname and the head follow their announcements while it is open.
// - Twenty taps on the head in one visit open the copyright page; the count restarts at every opening.
// - The map cannot be opened while the hot-sale frenzy runs (a toast says so).
#include "core/ObserverManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/PageBase.h"

class PagePerson : public PageBase {
public:
    static constexpr int CopyrightTaps = 20;

    engine::Ref<engine::Text> text_nickname;
    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::Image> img_music;
    engine::Ref<engine::Image> img_sound;
    engine::Ref<engine::Text> text_totelCoin;
    engine::Ref<engine::Text> text_coinSpeed;
    engine::Ref<engine::Text> text_buyNum;
    engine::Ref<engine::Text> text_managerNum;
    engine::Ref<engine::Text> text_achiNum;
    engine::Ref<engine::Text> text_adNum;
    engine::Ref<engine::Button> btn_business;
    engine::Ref<engine::Button> btn_handbook;
    engine::Ref<engine::Button> btn_nameChange;
    int headClickNum = 0;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void onHeadChange();
    void onNicknameChange();
    void SetMusic(bool isOpen);
    void SetSound(bool isOpen);
    void OnClick_music();
    void OnClick_sound();
    void OnClick_business();
    void OnClick_handbook();
    void OnClick_nameChange();
    void OnClick_head();

    static void Describe(engine::ComponentFields<PagePerson>& fields);

protected:
    void Awake() override;

private:
    void ShowFigures();

    Subscription nicknameChange;
    Subscription headChange;
    bool listening = false;
};
