/*
 * Decides when each special visitor appears on the current factory's floor, where it stands and
 * when it goes back to the pool. Update feeds one frame time to a step per kind; a step either
 * counts towards the next arrival or, for the single-slot kinds, counts the stay of the visitor
 * its Ref holds. An arrival picks a template, clones it from the pool, places it on the floor and
 * raises a stored count, from which the next wait is then worked out. Timeouts and taps end in the
 * same recycling, and an emptied Ref is what sends a step back to waiting.
 */
#include "floor/NpcManager.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ProcessReset.h"
#include "core/SaturatingAdd.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "floor/NPC.h"
#include "floor/PoolTemplates.h"
#include "floor/RoleInScreen.h"
#include "ui/effects/EffectManager.h"

#include <algorithm>

// Defined here, beside its reset, so that whatever reads the flag also links the reset in.
bool NpcManager::npc_braxil_activating = false;

namespace {

const ProcessReset reset([] { NpcManager::npc_braxil_activating = false; });

constexpr float kTouziFirstSpan = 30;
constexpr int kTouziFirstCount = 2;
constexpr int kTouziSpanMin = 240, kTouziSpanMax = 480;
constexpr float kStockFirstSpan = 60, kStockLaterSpan = 180;
constexpr int kStockFirstCount = 1;
constexpr int kHostChances = 10, kTipsterWins = 5;

const std::vector<std::string> kBraxilTalk{"有钱就是任性。", "不买对的，只买贵的。", "今天的消费全部由本公子买单。",
                                           "定个小目标，先花一个亿。"};

// Picks among the first count entries only. The upper end of Range is exclusive, so count 3 gives
// index 0, 1 or 2; count must be at least 1 and no more than the list's size, which the callers
// see to.
template <class T> const T& Pick(const std::vector<T>& list, std::size_t count) {
    return list[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(count)))];
}

const char* KindName(EmNPCType type) {
    switch (type) {
    case EmNPCType::braxil:
        return "VIP";
    case EmNPCType::touzi:
        return "investor";
    case EmNPCType::tousu:
        return "complainer";
    case EmNPCType::rank:
        return "rival";
    case EmNPCType::stock:
        return "tipster";
    case EmNPCType::zhibo:
        return "live-stream host";
    }
    return "visitor";
}

} // namespace

void NpcManager::Describe(engine::ComponentFields<NpcManager>& fields) {
    fields.Setting("template_npc_stock", &NpcManager::template_npc_stock)
        .Setting("template_npc_touzi", &NpcManager::template_npc_touzi)
        .Setting("template_npc_zhibo", &NpcManager::template_npc_zhibo)
        .Setting("template_npc_rank", &NpcManager::template_npc_rank)
        .Setting("template_npc_braxil_list", &NpcManager::template_npc_braxil_list)
        .Setting("template_npc_tousu_list", &NpcManager::template_npc_tousu_list)
        .Setting("touziNpcDBDataList", &NpcManager::touziNpcDBDataList);
}

// Nothing to set up: the scene calls it in its managers' order.
void NpcManager::Init() {}

void NpcManager::Start() {
    braxilTalkList = kBraxilTalk;
    // The waits come from the stored counts, so a reloaded scene carries on at the player's place
    // in the timetable instead of the beginning.
    timeSpan_tousu = TousuSpan(GlobalData::DailyTousuNum());
    timeSpan_touzi = TouziSpan(GlobalData::TouziNpcShowNum());
    timeSpan_stock = StockSpan(GlobalData::StockNpcShowNum());
}

// ---- spans

float NpcManager::TousuSpan(int dailyTousuNum) {
    const auto& spans = GlobalConfig::TousuShowTimeSpan;
    const int n = std::max(dailyTousuNum, 0);
    // The count is the index of the next wait, so running off the table means no more visitors;
    // TousuStep reads the -1 as a stop.
    return n >= static_cast<int>(spans.size()) ? -1.0f : static_cast<float>(spans[static_cast<std::size_t>(n)]);
}

float NpcManager::TouziSpan(int touziNpcShowNum) {
    // ShowTouzi raises the count before this is asked again: counts 0 and 1 give 30 s, and from 2
    // on the wait is random.
    if (touziNpcShowNum < kTouziFirstCount) return kTouziFirstSpan;
    return static_cast<float>(engine::Random::Global().Range(kTouziSpanMin, kTouziSpanMax));
}

float NpcManager::StockSpan(int stockNpcShowNum) {
    // Counts 0 and 1 give 60 s, 2 and above 180 s. The comparison includes its limit, unlike the
    // investors' one, yet both give the short wait twice.
    return stockNpcShowNum <= kStockFirstCount ? kStockFirstSpan : kStockLaterSpan;
}

// ---- the schedule

void NpcManager::Update() {
    if (GlobalData::GuideStage() < GuideOverStep) return;
    const float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    // Without a game scene this is 0, below each factory limit, so only the rival's step runs.
    const int f = CurFactoryID();
    if (f >= TousuFromFactory) TousuStep(dt);
    if (f >= TouziFromFactory) TouziStep(dt);
    if (f >= StockFromFactory) StockStep(dt);
    RankStep(dt);
}

void NpcManager::TousuStep(float dt) {
    if (!npc_tousu) {
        if (timeSpan_tousu <= 0) return;
        time_tousu += dt;
        if (time_tousu < timeSpan_tousu) return;
        ShowTousu();
        // A shown visitor has raised the daily count, so this reads the next entry. After a failed
        // arrival the count is unchanged and the same wait applies again.
        timeSpan_tousu = TousuSpan(GlobalData::DailyTousuNum());
        return;
    }
    time_tousu_show += dt;
    if (time_tousu_show > TousuStaySeconds) {
        Recycle(npc_tousu);
        // The wait restarts at the departure, so the stay itself is not counted towards the next
        // arrival.
        time_tousu = 0;
        return;
    }
    time_tousu_happyDown += dt;
    if (time_tousu_happyDown >= TousuHappyDownSeconds) {
        // Starting again from 0 drops the part of the frame beyond 10 s, so the gaps between
        // losses are 10 s or slightly longer.
        time_tousu_happyDown = 0;
        if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetHappy(scene->Happy() - 1);
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayFlyHappyDownEffect(effects->happyFlyTarget.Get(), &npc_tousu->GetGameObject(), true);
    }
    // The share of the stay still left: after 30 of 120 s it is 0.75, a bar 75 wide.
    npc_tousu->SetProgress(1 - time_tousu_show / TousuStaySeconds);
}

void NpcManager::ShowTousu() {
    NPC* npc = Bring(EmNPCType::tousu, &FactoryItem::pos_npc_tousu);
    if (!npc) {
        // Without this the elapsed wait would still be over and the failed arrival would be tried,
        // and logged, on each frame; now a full wait passes first.
        time_tousu = 0;
        return;
    }
    GlobalData::SetDailyTousuNum(std::max(GlobalData::DailyTousuNum(), 0) + 1);
    time_tousu_show = 0;
    time_tousu_happyDown = 0;
    npc_tousu = npc;
    npc->Talk(LanguageManager::GetLanguageString(TousuTalk), false);
}

void NpcManager::TouziStep(float dt) {
    // Drops investors whose objects are gone. They would otherwise hold a place on the stage, and
    // ShowTouzi reads the name of each listed investor without a null check.
    std::erase_if(touziNpcList, [](const engine::Ref<NPC>& npc) { return !npc; });
    if (static_cast<int>(touziNpcList.size()) >= TouziMaxOnStage) return;
    time_touzi += dt;
    if (time_touzi < timeSpan_touzi) return;
    // Reset before the attempt, so a failed one is repeated only after the same span.
    time_touzi = 0;
    if (ShowTouzi()) timeSpan_touzi = TouziSpan(GlobalData::TouziNpcShowNum());
}

bool NpcManager::ShowTouzi() {
    if (touziNpcDBDataList.empty()) {
        engine::Log::Error("NpcManager: no investor bodies; no investor shown");
        return false;
    }
    FactoryItem* floor = CurrentFloor();
    NPC* npc = GetNPC(EmNPCType::touzi);
    if (!npc) return false;
    engine::GameObject& object = npc->GetGameObject();
    if (!floor || !floor->factoryLayer) {
        engine::Log::Error("NpcManager: factory {} has no floor; no investor shown", CurFactoryID());
        GeneralUtils::RecylseToPool(object, true);
        return false;
    }
    GlobalData::SetTouziNpcShowNum(SaturatingAdd(GlobalData::TouziNpcShowNum(), 1));
    // The result can be ignored: when the build fails the visitor keeps the body it came with.
    npc->UpdateBody(Pick(touziNpcDBDataList, touziNpcDBDataList.size()));
    object.GetTransform().SetParent(&floor->factoryLayer->GetTransform(), true);
    touziNpcList.emplace_back(npc);
    // A spot's occupancy is kept in the investors' object names: whoever stands on a spot bears
    // its name. The newcomer is already in the list but is still called TouziName, so it claims no
    // spot, as long as no spot has that name and the spots' names differ.
    const auto taken = [&](const engine::Ref<engine::Transform>& spot) {
        return std::ranges::any_of(touziNpcList, [&](const engine::Ref<NPC>& other) {
            return other->GetGameObject().Name() == spot->GetGameObject().Name();
        });
    };
    const auto spot = std::ranges::find_if(floor->pos_npc_touziList,
                                           [&](const engine::Ref<engine::Transform>& at) { return at && !taken(at); });
    if (spot != floor->pos_npc_touziList.end()) {
        object.GetTransform().SetPosition((*spot)->Position());
        // Taking the spot's name is what marks it as occupied for the next search.
        object.SetName((*spot)->GetGameObject().Name());
    } else {
        object.GetTransform().SetPosition({0, 0, 0});
    }
    npc->Show_touziRen();
    npc->HoldAtEndOfFrame();
    return true;
}

void NpcManager::StockStep(float dt) {
    // Returning before either clock advances freezes both the wait and the stay.
    if (GlobalData::DailyCanStockNum() <= 0) return;
    if (!npc_stock) {
        time_stock += dt;
        if (time_stock < timeSpan_stock) return;
        // Factory 2 decides without a roll. Elsewhere the roll is 0 to 9 and 0 to 4 mean the
        // tipster, so each kind has an even chance.
        const bool tipster = CurFactoryID() == 2 || engine::Random::Global().Range(0, kHostChances) < kTipsterWins;
        ShowStock(tipster ? EmNPCType::stock : EmNPCType::zhibo);
        timeSpan_stock = StockSpan(GlobalData::StockNpcShowNum());
        return;
    }
    time_stock_show += dt;
    if (time_stock_show >= StockStaySeconds) {
        Recycle(npc_stock);
        time_stock = 0;
        return;
    }
    // After 45 of 60 s the share is 0.25.
    npc_stock->SetProgress(1 - time_stock_show / StockStaySeconds);
}

void NpcManager::ShowStock(EmNPCType type) {
    NPC* npc = Bring(type, &FactoryItem::pos_npc_stock);
    if (!npc) {
        time_stock = 0;
        return;
    }
    // Tipster and host raise the same count, and must do so before StockStep works out the next
    // wait from it.
    GlobalData::SetStockNpcShowNum(SaturatingAdd(GlobalData::StockNpcShowNum(), 1));
    time_stock_show = 0;
    npc_stock = npc;
    // Empties the bar, which on a pooled visitor may still show its last stay; the next StockStep
    // sets the real share.
    npc->SetProgress(0);
    npc->ShowFeelTalkPanel();
    npc->HoldAtEndOfFrame();
}

void NpcManager::RankStep(float dt) {
    if (!npc_rank) return;
    time_rank_show += dt;
    // Running out of time takes the same way out as a dismissal. No clock is reset here because
    // ShowRankNpc does that.
    if (time_rank_show >= timeSpan_rank) HandleRankClick();
}

// ---- requests

void NpcManager::ShowRankNpc() {
    time_rank_show = 0;
    const int rid = GetCurShowNPCRankID();
    if (rid < 0) {
        engine::Log::Warn("NpcManager: factory {} has no ladder rival", CurFactoryID());
        return;
    }
    // A rival already standing is reused, then given its picture and place again for the factory
    // that is current now.
    if (!npc_rank) npc_rank = GetNPC(EmNPCType::rank);
    NPC* npc = npc_rank.Get();
    if (!npc) return;
    npc->SetProgress(0);
    if (RoleInScreen* screen = npc->ris())
        screen->PlayAni_screen(std::to_string(FixRankNpcID(rid)));
    else
        npc->PlayAnimation(std::to_string(FixRankNpcID(rid)));
    if (!Place(*npc, &FactoryItem::pos_npc_rank)) {
        Recycle(npc_rank);
        return;
    }
    npc->HoldAtEndOfFrame();
    npc->ShowFeelTalkPanel();
}

void NpcManager::HandleRankClick() {
    Recycle(npc_rank);
}

void NpcManager::HandleTousuClick() {
    Recycle(npc_tousu);
    time_tousu = 0;
}

void NpcManager::HandleTouziCick(NPC& npc) {
    // Gives up the spot's name before pooling, so the object doesn't carry a stale claim to it.
    npc.GetGameObject().SetName(TouziName);
    std::erase_if(touziNpcList, [&](const engine::Ref<NPC>& listed) { return listed.Get() == &npc; });
    GeneralUtils::RecylseToPool(npc.GetGameObject(), true);
}

void NpcManager::HandleStockCick() {
    Recycle(npc_stock);
    time_stock = 0;
}

int NpcManager::GetCurShowNPCRankID() const {
    const int f = CurFactoryID();
    // Factories count from 1 and the list from 0. The check also catches the 0 that stands for no
    // scene, and callers read -1 as no rival.
    if (f < 1 || f > static_cast<int>(rankNPC_in_factory_rankID_list.size())) return -1;
    return rankNPC_in_factory_rankID_list[static_cast<std::size_t>(f - 1)];
}

int NpcManager::FixRankNpcID(int rid) {
    // Swaps 6 with 20 and 5 with 19 and leaves other numbers alone, so applying it twice gives the
    // first number back.
    switch (rid) {
    case 6:
        return 20;
    case 20:
        return 6;
    case 5:
        return 19;
    case 19:
        return 5;
    default:
        return rid;
    }
}

// ---- visitors and their pools

std::string NpcManager::getBraxilTemplate() const {
    const auto& list = template_npc_braxil_list;
    if (list.empty()) return {};
    const int f = CurFactoryID();
    // Factories 1 to 3 choose among the first one, two or three templates, later ones among the
    // whole list. Factory 0 counts as 1, and the min below guards a list shorter than the factory
    // number.
    const std::size_t from = f <= 3 ? static_cast<std::size_t>(std::max(f, 1)) : list.size();
    return Pick(list, std::min(from, list.size()));
}

std::string NpcManager::GetBraxilTalk() const {
    if (braxilTalkList.empty()) return {};
    return LanguageManager::GetLanguageString(Pick(braxilTalkList, braxilTalkList.size()));
}

std::string NpcManager::PickTemplate(EmNPCType type) const {
    switch (type) {
    case EmNPCType::braxil:
        return getBraxilTemplate();
    case EmNPCType::tousu:
        return template_npc_tousu_list.empty() ? std::string()
                                               : Pick(template_npc_tousu_list, template_npc_tousu_list.size());
    case EmNPCType::rank:
        return template_npc_rank;
    case EmNPCType::stock:
        return template_npc_stock;
    case EmNPCType::zhibo:
        return template_npc_zhibo;
    case EmNPCType::touzi:
        break;
    }
    return template_npc_touzi;
}

const PoolTemplate* NpcManager::TemplateOf(const std::string& path) {
    auto found = templates.find(path);
    if (found == templates.end()) {
        std::vector<PoolTemplate> loaded = LoadPoolTemplates({path}, "NpcManager: visitor");
        // A failed load is stored as an unset template, so the path is not loaded again on later
        // calls. The pointer returned below stays valid as the map grows, because std::map doesn't
        // move its elements on insertion.
        found = templates.emplace(path, loaded.empty() ? PoolTemplate() : std::move(loaded.front())).first;
    }
    return found->second.IsSet() ? &found->second : nullptr;
}

NPC* NpcManager::GetNPC(EmNPCType type) {
    const std::string path = PickTemplate(type);
    if (path.empty()) {
        engine::Log::Error("NpcManager: no {} template; no visitor shown", KindName(type));
        return nullptr;
    }
    const PoolTemplate* poolTemplate = TemplateOf(path);
    engine::GameObject* object = poolTemplate ? GeneralUtils::CloneObjectFromPool(*poolTemplate) : nullptr;
    if (!object) return nullptr;
    NPC* npc = object->GetComponent<NPC>();
    if (!npc) {
        engine::Log::Error("NpcManager: template {} is not a visitor", path);
        // The clone already exists at this point, so it goes back to the pool instead of being
        // left in the scene.
        GeneralUtils::RecylseToPool(*object, true);
        return nullptr;
    }
    // A reused investor may still bear the name of the spot it last stood on, which would make
    // that spot look taken.
    if (type == EmNPCType::touzi) object->SetName(TouziName);
    // A pooled visitor starts its animations afresh.
    if (RoleInScreen* screen = npc->ris()) screen->curActName.clear();
    return npc;
}

void NpcManager::Recycle(engine::Ref<NPC>& npc) {
    if (npc) GeneralUtils::RecylseToPool(npc->GetGameObject(), true);
    // The caller's own Ref is emptied, which its step reads as a free slot; an empty Ref passes
    // through unharmed.
    npc = nullptr;
}

int NpcManager::CurFactoryID() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurFactoryID() : 0;
}

FactoryItem* NpcManager::CurrentFloor() const {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(CurFactoryID())) : nullptr;
}

NPC* NpcManager::Bring(EmNPCType type, Anchor anchor) {
    NPC* npc = GetNPC(type);
    if (npc && !Place(*npc, anchor)) {
        GeneralUtils::RecylseToPool(npc->GetGameObject(), true);
        return nullptr;
    }
    return npc;
}

bool NpcManager::Place(NPC& npc, Anchor anchor) {
    const FactoryItem* floor = CurrentFloor();
    // The anchor is a pointer to a member and selects which of the floor's stands to use. Without
    // a floor this is null, so the test below stops before it looks at the floor's layer.
    const engine::Transform* at = floor ? (floor->*anchor).Get() : nullptr;
    if (!at || !floor->factoryLayer) {
        engine::Log::Error("NpcManager: factory {} has no floor or no stand for the {}; not shown", CurFactoryID(),
                           KindName(npc.npcType));
        return false;
    }
    engine::Transform& transform = npc.GetTransform();
    transform.SetParent(&floor->factoryLayer->GetTransform(), true);
    // Set after the parent, in world space, so the visitor lands exactly on the stand wherever the
    // layer is.
    transform.SetPosition(at->Position());
    return true;
}
