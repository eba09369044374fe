#pragma once
// NpcManager: the special visitors of the game scene's current factory and their timetable.
// - Nothing happens until the tutorial is over (stage 11). Then every frame, on unscaled time, with f the
//   scene's current factory: from f 4 the complainer, from f 3 the investors, from f 2 the tipster or host, and
//   the rival always.
// - Complainer: the n-th of the day (n from the stored daily count, a negative count read as 0) comes
//   TousuShowTimeSpan[n] s after the previous one left; none after the fifth until the scene loads again. It stays
//   120 s, costing 1 reputation every 10 s, unless the complaint page resolves it first.
// - Investors: 30 s apart for a player's first two, then 240-479 s; at most three stand at once (the wait holds
//   meanwhile), each on the first free spot of the floor (by name; the world origin when all are taken), until
//   tapped.
// - Tipster or host, one slot: while stock plays are left today, one comes 60 s after the last one left (180 s
//   from a player's third), always the tipster in factory 2, else a coin toss; it stays 60 s. With no plays left
//   the slot holds still, a shown visitor included.
// - Rival: ShowRankNpc shows the ladder rival of the current factory for 120 s (again: the 120 s restart); there
//   is none outside factories 1 to FactoryCount.
// - The daily and lifetime counts are stored as each visitor is shown. Visitors are pooled; a missing template
//   or an empty body list is logged and shows no visitor.
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "economy/FactoryTable.h"
#include "engine/scene/Ref.h"
#include "floor/EmNPCType.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class FactoryItem;
class NPC;

class NpcManager : public SingletonMoonBehaviour<NpcManager> {
public:
    static constexpr int GuideOverStep = 11;
    // The current factory from which each visitor comes.
    static constexpr int TousuFromFactory = 4;
    static constexpr int TouziFromFactory = 3;
    static constexpr int StockFromFactory = 2;
    static constexpr float RankShowSeconds = 120;
    static constexpr float TousuStaySeconds = 120;
    static constexpr float TousuHappyDownSeconds = 10;
    static constexpr float StockStaySeconds = 60;
    static constexpr int TouziMaxOnStage = 3;
    static constexpr const char* TouziName = "touziNPC";
    static constexpr const char* TousuTalk = "我要投诉！";

    // --- from the scene: template paths, and the investors' bodies (skeleton data names)
    std::string template_npc_stock, template_npc_touzi, template_npc_zhibo, template_npc_rank;
    std::vector<std::string> template_npc_braxil_list, template_npc_tousu_list, touziNpcDBDataList;
    std::vector<std::string> braxilTalkList;

    // --- state
    engine::Ref<NPC> npc_rank;
    float time_rank_show = 0, timeSpan_rank = RankShowSeconds;
    engine::Ref<NPC> npc_tousu;
    float time_tousu = 0, time_tousu_show = 0, time_tousu_happyDown = 0, timeSpan_tousu = 0;
    std::vector<engine::Ref<NPC>> touziNpcList;
    float time_touzi = 0, timeSpan_touzi = 0;
    engine::Ref<NPC> npc_stock;
    float time_stock = 0, time_stock_show = 0, timeSpan_stock = 0;

    static constexpr std::array<int, FactoryTable::FactoryCount> rankNPC_in_factory_rankID_list =
        std::to_array({19, 17, 15, 13, 11, 9, 7, 5, 3, 1});
    static bool npc_braxil_activating;

    void Init();
    // A pooled visitor of the kind, or null (logged) when its template is missing.
    NPC* GetNPC(EmNPCType type);
    // The VIP body's template for the current factory; empty without templates.
    std::string getBraxilTemplate() const;
    std::string GetBraxilTalk() const;
    void ShowRankNpc();
    void HandleRankClick();
    void HandleTousuClick();
    void HandleTouziCick(NPC& npc);
    void HandleStockCick();
    int GetCurShowNPCRankID() const;
    static int FixRankNpcID(int rid);

    // The waits before the next visitor, from the stored counts.
    static float TousuSpan(int dailyTousuNum);
    static float TouziSpan(int touziNpcShowNum);
    static float StockSpan(int stockNpcShowNum);

    static void Describe(engine::ComponentFields<NpcManager>& fields);

protected:
    void Start() override;
    void Update() override;

private:
    void TousuStep(float dt);
    void TouziStep(float dt);
    void StockStep(float dt);
    void RankStep(float dt);
    void ShowTousu();
    bool ShowTouzi();
    void ShowStock(EmNPCType type);
    using Anchor = engine::Ref<engine::Transform> FactoryItem::*;
    // Puts the visitor on the current factory's layer at its anchor; false (logged) without floor or anchor.
    bool Place(NPC& npc, Anchor anchor);
    // A visitor of the kind placed at the anchor, or null (logged, nothing left on the floor).
    NPC* Bring(EmNPCType type, Anchor anchor);
    FactoryItem* CurrentFloor() const;
    int CurFactoryID() const;
    void Recycle(engine::Ref<NPC>& npc);
    const PoolTemplate* TemplateOf(const std::string& path);
    std::string PickTemplate(EmNPCType type) const;

    std::map<std::string, PoolTemplate> templates;
};
