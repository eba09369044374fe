#pragma once
// The tutorial's stages, stored as GlobalData::GuideStage; the tutorial runs while the stage is 10 or lower.
enum class EnGuideStage {
    intro = 0,
    first_guest = 1,
    tap_order_icon = 2,
    tap_dropped_star = 3,
    tap_queue_board = 4,
    tap_first_unit = 5,
    tap_waiter_button = 6,
    tap_engineer_button = 7,
    tap_shop_button = 8,
    tap_rank_button = 9,
    tap_main_line = 10,
    finished = 11,
};

// The ladder stage's sub-steps, carried by check_guide.
enum class EnGuideInStep {
    rival_speaks = 0,
    tap_continue = 1,
    tap_rank_close = 2,
};
