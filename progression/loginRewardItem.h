#pragma once
// loginRewardItem: one day cell of the sign-in calendar: title, reward icon and amount, the tick of a claimed day
// and the highlight of the day to claim.
// - Refresh reads the claimed count and today's flag: the cell of the next day is highlighted while today is
//   unclaimed, the days of this week already claimed carry the tick, and the reward shown is the row of this
//   cell's day in the current week. A missing row keeps the previous icon and text and pays nothing.
// - Receive pays the reward shown, once or doubled: coins, else diamonds, else copies of a manager with their
//   showcase. The caller decides whether a claim is due.
#include "core/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ImageFit.h"

#include <string>

struct SignInInfo;

class loginRewardItem : public engine::Behaviour {
public:
    // What the calendar shows in a cell of `day` after `claimed` claims.
    struct CellState {
        bool isSelect = false;
        bool isReceive = false;
        int row = 0; // the day looked up in the table
    };
    static CellState StateFor(int day, int claimed, bool claimedToday);

    int day = 0;
    engine::Ref<engine::Image> img_gou;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_day;
    engine::Ref<engine::Text> text_info;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_bg_title;
    engine::Color color_bg_select;
    engine::Color color_bg_title_select;
    engine::Color color_bg_title_noSelect;
    std::string sprite_coin = "icon_coin";
    std::string sprite_diamond = "icon_diamond";

    BigNumber coin;
    int diamond = 0;
    int modelID = 0;
    int modelNum = 0;

    void Refresh();
    // Shows the reward of a table row in place of the previous one.
    void SetReward(const SignInInfo& info);
    void Receive(bool isDouble);
    std::string getTitle() const;
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool value);
    bool IsReceive() const { return isReceive; }
    void SetIsReceive(bool value);

    static void Describe(engine::ComponentFields<loginRewardItem>& fields);

protected:
    void Start() override;

private:
    ImageFit iconFit;
    bool isSelect = false;
    bool isReceive = false;
};
