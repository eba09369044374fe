#pragma once
// EnSound: the game's sound effects. Each one's name is its clip, "sound/<name>"; none has no clip.
#include <string>
#include <string_view>

enum class EnSound {
    none = 0,
    click_btn,
    click,
    money,
    money_get,
    diamond,
    diamond_get,
    level_up,
    prop_fly,
    cheer,
    sale,
    fail,
    gaizhang,
    star,
    hi,
    dingdong,
    reward,
    heng,
    oh,
    en,
    pig,
    bull,
    cow,
    chicken,
    duck,
    goose,
    sheep,
    goat,
    alpaca,
    food,
    barbecue,
    drinks,
    story1,
    story2,
    story3,
    story4,
    story5,
    story6,
    story7,
    shengli,
    NO1,
    girlkeke,
    datuhao,
    oh1,
};

inline constexpr int kEnSoundCount = static_cast<int>(EnSound::oh1) + 1;

// The value's name ("click_btn"); "none" for none, empty for a value outside the list.
std::string_view EnSoundName(EnSound sound);
// The clip's resource path ("sound/click_btn"); empty for none.
std::string EnSoundClipPath(EnSound sound);
