/*
 * Ties the id text of each bus event to the argument types that its senders and listeners must
 * share. ObserverManager files listeners under the text and remembers the types of the first one;
 * while that slot lives, a listener with other types is refused and a lookup with other types
 * finds nobody. Changing an event's arguments therefore means changing both sides together. The
 * constants hold no listeners themselves.
 */
#pragma once
// ObserverConfig: every event of the game's bus, each with the argument types it carries (names in comments).
// - Ids are fixed texts; there is no "20".
// - power_change shares "42" with manager_pai_qian_result; nothing listens to it.
#include "core/ObserverManager.h"

#include <functional>
#include <string>

// Declarations are enough to name these types as event arguments, which spares every user of this
// header their includes; code that passes a BigNumber by value needs its full definition.
class BigNumber;
class GuestController;
// An enum class declared without a base has int underneath, so the full definitions must keep int
// or they conflict with these lines.
enum class EnGuideInStep;
enum class ERedDotType;
enum class EAchievementType;

struct ObserverConfig {
    static constexpr ObserverEvent<> gameScene_change{"0"};
    static constexpr ObserverEvent<> music_set_change{"1"};
    static constexpr ObserverEvent<> diamond_change{"2"};
    static constexpr ObserverEvent<> double_time_begin{"3"};
    // Ids are compared as whole texts, so "3_1" has no tie to "3": a listener of double_time_begin
    // does not hear this event.
    static constexpr ObserverEvent<> mishu_time_begin{"3_1"};
    static constexpr ObserverEvent<> double_time_end{"4"};
    static constexpr ObserverEvent<> mishu_time_end{"4_1"};
    static constexpr ObserverEvent<> double_time_change{"5"};
    static constexpr ObserverEvent<> mishu_time_change{"5_1"};
    // Both arguments have the same type, so swapping them still compiles; keep the order at
    // senders and listeners alike.
    static constexpr ObserverEvent<BigNumber, BigNumber> coin_change{"6"}; // cha, old
    static constexpr ObserverEvent<> total_coin_change{"7"};
    static constexpr ObserverEvent<EnGuideInStep> check_guide{"8"}; // subStep
    static constexpr ObserverEvent<std::string> page_close{"9"};    // interfaceName
    static constexpr ObserverEvent<> factory_change{"10"};
    // From here to waiter_change_check_condition each event carries a single int, so the bus's
    // type check cannot notice a listener placed on the wrong one.
    static constexpr ObserverEvent<int> factory_unlock{"11"};                  // fid
    static constexpr ObserverEvent<int> chef_change{"12"};                     // fid
    static constexpr ObserverEvent<int> chef_change_check_condition{"12_1"};   // fid
    static constexpr ObserverEvent<int> guest_change{"13"};                    // fid
    static constexpr ObserverEvent<int> guest_change_check_condition{"13_1"};  // fid
    static constexpr ObserverEvent<int> waiter_change{"14"};                   // fid
    static constexpr ObserverEvent<int> waiter_change_check_condition{"14_1"}; // fid
    static constexpr ObserverEvent<int, int> unit_change{"15"};                // fid, unitID
    // Unlike the chef, guest and waiter condition events, this one carries no fid, so a listener
    // cannot tell from it which factory is concerned.
    static constexpr ObserverEvent<> unit_change_check_condition{"15_1"};
    static constexpr ObserverEvent<int, int> unit_unlock_complete{"15_2"}; // fid, unitID
    static constexpr ObserverEvent<int> unit_topLevel_change{"16"};        // fid
    static constexpr ObserverEvent<> userRank_change{"17"};
    static constexpr ObserverEvent<> coinSpeed_change{"18"};
    // This id has a hyphen where the other sub-ids have an underscore; "18_1" would be a different
    // event.
    static constexpr ObserverEvent<> coinSpeed_refresh{"18-1"};
    static constexpr ObserverEvent<int, int, int> guest_order{"19"};           // fid, lookPosIndex, uid
    static constexpr ObserverEvent<int, int, int> chef_make_complete{"21"};    // fid, lookPosIndex, uid
    static constexpr ObserverEvent<int, int, int> out_key{"22"};               // fid, lookPosIndex, uid
    // The raw pointer does not keep the guest alive, so a listener that stores it for later needs
    // its own way to know that the guest still exists.
    static constexpr ObserverEvent<int, int, GuestController*> shangChe{"23"}; // fid, unitID, guest
    static constexpr ObserverEvent<int, GuestController*> kaiChe{"24"};        // fid, guest
    static constexpr ObserverEvent<int> happy_change{"25"};                    // upORdown
    static constexpr ObserverEvent<int> happy_stage_change{"25_1"};            // upORdown
    static constexpr ObserverEvent<> title_change{"26"};
    static constexpr ObserverEvent<> nickname_change{"26_1"};
    static constexpr ObserverEvent<> head_change{"27"};
    // One id serves every ERedDotType, so a listener interested in one kind has to compare rt
    // itself.
    static constexpr ObserverEvent<ERedDotType, bool> redDot_change{"28"}; // rt, isShow
    static constexpr ObserverEvent<> star_change{"29"};
    static constexpr ObserverEvent<> update_rank_ui{"30"};
    static constexpr ObserverEvent<> task_update{"31"};
    static constexpr ObserverEvent<int, int> check_task{"32"}; // id, num
    static constexpr ObserverEvent<> task_daily_update{"33"};
    // Carries a type, whereas achi_update carries an id; the enum class keeps a plain int from
    // being passed here by mistake.
    static constexpr ObserverEvent<EAchievementType> achi_check{"34"}; // type
    static constexpr ObserverEvent<int> achi_update{"35"};             // id
    static constexpr ObserverEvent<> mainLine_check{"36"};
    static constexpr ObserverEvent<int> mainLine_notice_over{"36_1"};  // mainlineID
    static constexpr ObserverEvent<int> task_ui_refresh_red_dot{"37"}; // type
    static constexpr ObserverEvent<int> rank_item_open_sub{"38"};      // rankIndex
    static constexpr ObserverEvent<int> rank_sale{"39"};               // rankIndex
    static constexpr ObserverEvent<> rank_sale_effect_over{"39_1"};
    static constexpr ObserverEvent<int, int> manager_pai_qian{"40"};                   // mid, uid
    static constexpr ObserverEvent<int, int> manager_pai_qian_refresh{"41"};           // mid, uid
    // Whichever event of id "42" gets a listener first sets the argument types of the slot. While
    // this one has listeners, a power_change lookup finds none of them, so they are not called
    // with missing arguments.
    static constexpr ObserverEvent<int, int, BigNumber> manager_pai_qian_result{"42"}; // mid, uid, oldSpeed
    static constexpr ObserverEvent<> power_change{"42"};
    static constexpr ObserverEvent<> BEGIN_BATTLE{"43"};
    static constexpr ObserverEvent<> NEXT_BATTLE_COUNTDOWN_OVER{"44"};
    static constexpr ObserverEvent<> CUR_BATTLE_COUNTDOWN_OVER{"45"};
    static constexpr ObserverEvent<> CUR_BATTLE_NEW_PROGRESS{"46"};
    static constexpr ObserverEvent<std::string> play_move_msg{"47"}; // msg
    static constexpr ObserverEvent<int> model_group_active{"48"};    // groupID
    static constexpr ObserverEvent<> show_npc_braxil{"49"};
    static constexpr ObserverEvent<std::string, std::string, std::string> trigger_top_tip{
        "50"};                                                                               // icon, info_up, info_down
    // The bus does not call ac itself: without a listener nothing runs it, and with several each
    // receives it.
    static constexpr ObserverEvent<int, std::function<void()>> factory_silder_request{"51"}; // fid, ac
    static constexpr ObserverEvent<> online_cross_daily{"52"};
    static constexpr ObserverEvent<> online_cross_12{"53"};
    static constexpr ObserverEvent<> check_game_is_over{"54"};
    static constexpr ObserverEvent<int> manager_upgrade{"55"}; // mid
    static constexpr ObserverEvent<> guaguale_erase_begin{"56"};
    static constexpr ObserverEvent<> guaguale_erase_end{"57"};
};
