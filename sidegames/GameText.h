#pragma once
// GameText: the business-war rival's closing lines, three per language: `talks_win_*` after the player won,
// `talks_fail_*` after the player lost. The lines (their slips included) are the game's data as written.
// - Talks picks the table for a system language: every Chinese one takes cn, Portuguese po, Spanish sp,
//   Vietnamese vi, any other en.
#include "core/GeneralUtils.h"

#include <array>
#include <string_view>

struct GameText {
    using Lines = std::array<std::string_view, 3>;

    static const Lines talks_win_cn, talks_fail_cn, talks_win_en, talks_fail_en, talks_win_sp, talks_fail_sp,
        talks_win_po, talks_fail_po, talks_win_vi, talks_fail_vi;

    static const Lines& Talks(SystemLanguage language, bool won);
};
