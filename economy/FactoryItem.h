#pragma once
// FactoryItem: one factory floor of the scene: its stations, waiters, decorations and the places where guests
// enter, queue, look at goods, queue out and board a vehicle.
// - Spawning runs on game time, one guest each guest_time_span seconds (2 s while the secretary works), only
//   while the entry line holds fewer than 30 guests and the exit line at most 9; while the lines are full the
//   timer does not run. Nothing spawns before the tutorial's fifth stage, on a locked floor, a paused floor or
//   with the guest panel hidden.
// - Entry line place i: pos_enter + (guestEnterDir × 0.5 × i, 0). Exit line place i, d = 0.25 × i: pos_out +
//   (-d, +d) for OutLineDir 1, pos_out + (0, +d) for 0. A guest not in the line stands at the head.
// - The spots are looked up as FloorSpots says.
// - Pause and Play stop and resume the floor off screen, the blink of its shown decorations with it. The scene's
//   current factory never pauses; a paused floor earns through the factory manager's per-second credit instead
//   of its guests.
// - Decoration k shows from guest level FactoryLevelShowObj[k] on; a hidden one's blink is paused.
// - On factory_change "10": floors more than one away from the shown one hide their far objects (those named
//   "waiter" stay on the current factory), the others show them; an unlocked floor plays when shown, else pauses.
// - Its listeners live as long as the floor; events of other factories are ignored.
// - Layout: left and right edge objects go to x = -3.2 and 3.2; on a screen taller than the design (height in
//   world units above 11.36) the backgrounds stretch to it and the top and bottom edge objects go to its edges.
#include "core/ObserverManager.h"
#include "economy/IFactoryFloor.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "floor/FloorSpots.h"
#include "floor/GuestLine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class CarControllerBase;
class FactoryData;
class GuestController;
class KeyPos;
class LookPos;
class MainPathController;
class PoolTemplate;
class UnitItem;
class WaiterController;

class FactoryItem : public IFactoryFloor {
public:
    static constexpr int EnterLineLimit = 30;
    static constexpr int OutLineLimit = 10;
    static constexpr float Guest_base_time_span = 10;
    static constexpr float MishuGuestTimeSpan = 2;
    static constexpr float SpawnX = 3.3f;
    static constexpr float ParkX = 6;

    FactoryItem();
    ~FactoryItem() override;
    FactoryItem(const FactoryItem&) = delete;
    FactoryItem& operator=(const FactoryItem&) = delete;

    // --- from the scene
    int factoryID = 0;
    engine::Ref<engine::GameObject> UIItem; // the lock panel while locked
    engine::Ref<engine::GameObject> factoryLayer;
    engine::Ref<engine::Transform> panel_guest;
    int guestEnterDir = 1;
    std::vector<engine::Ref<engine::GameObject>> hide_items;
    std::vector<engine::Ref<UnitItem>> unitItemList;
    std::vector<engine::Ref<engine::Transform>> top_auto_objs, bottom_auto_objs, left_auto_objs, right_auto_objs;
    std::vector<engine::Ref<engine::Transform>> top_factory_unit_objs, bottom_factory_unit_objs;
    std::vector<engine::Ref<engine::SpriteRenderer>> background_floors, full_size_sprite;
    engine::Ref<engine::Text> text_enterLine_num;
    std::vector<std::string> guest_template_list; // template paths
    std::vector<std::string> guest_db_data_list;  // skeleton data names
    std::vector<engine::Ref<engine::GameObject>> stageShowObjList;
    std::vector<engine::Ref<WaiterController>> waiterList;
    std::vector<engine::Ref<LookPos>> lookPosList;
    engine::Ref<engine::Transform> pos_enter, pos_out, pos_leave, pos_tiche;
    engine::Ref<engine::Transform> pos_npc_stock, pos_npc_braxil, pos_npc_tousu, pos_npc_rank;
    std::vector<engine::Ref<engine::Transform>> pos_npc_touziList;
    engine::Ref<MainPathController> pathController;
    engine::Ref<CarControllerBase> carController;
    int OutLineDir = 1;

    // --- state
    std::vector<engine::Ref<GuestController>> guestList;
    std::vector<engine::Ref<engine::GameObject>> dropStarList;
    float guest_time_span = Guest_base_time_span;
    float guest_time = 0;

    FactoryData* FData() const;
    int FactoryID() const override { return factoryID; }
    bool IsPause() const override { return isPause; }

    // --- spawning and lines
    const GuestLine& EnterLine() const { return enterLine; }
    const GuestLine& OutLine() const { return outLine; }
    GuestController* BuildNewGuest();
    GuestController* OutGuest();
    // A guest's place in the entry or exit line; empty when it is not in that line (the GetPos* forms answer
    // the line's head then).
    std::optional<engine::Vector3> EnterLinePlaceOf(const GuestController& guest) const;
    // The same from the line's head, for a caller that has it already.
    std::optional<engine::Vector3> EnterLinePlaceOf(const GuestController& guest, engine::Vector3 head) const;
    // Where the entry line starts: pos_enter, or the origin without it.
    engine::Vector3 EnterHead() const;
    std::optional<engine::Vector3> OutLinePlaceOf(const GuestController& guest) const;
    // The n-th place (0 is the head) of the entry line from the given head, and of the exit line.
    engine::Vector3 EnterLinePlace(int place, engine::Vector3 head) const;
    engine::Vector3 OutLinePlace(int place) const;
    engine::Vector3 GetPosInEnterLinePos(const GuestController& guest) const;
    void HandleGuestToLookPos(GuestController& guest);
    void AddOutLineList(GuestController& guest);
    void RemoveOutLineList(GuestController& guest);
    engine::Vector3 GetPosInOutLinePos(const GuestController& guest) const;
    void HandlGuestLeave(GuestController& guest);
    void RecycleGuest(GuestController& gc);

    // --- spots
    LookPos* GetFreeLookPos() const { return spots.GetFreeLookPos(); }
    LookPos* GetLookPos(int index) const { return spots.GetLookPos(index); }
    LookPos* FindAngryPos() const { return spots.FindAngryPos(); }
    LookPos* FindWantPos() const { return spots.FindWantPos(); }
    KeyPos* FindProductPos() const { return spots.FindProductPos(); }
    void RandomSortlookPosList() { spots.RandomSortlookPosList(); }
    UnitItem* GetUnitItem(int uid) const { return spots.GetUnitItem(uid); }

    // --- levels, stations and effects
    void guestChange(int fid);
    void chefChange(int fid);
    void waiterChange(int fid);
    void showObj();
    void initShowObj();
    void unitChange(int fid, int unitID);
    void UpgradeUnitItem_top(int uid) override;
    void UpgradeUnitItem_bottom(int uid) override;
    void PlayWaiterUpgradeEffect();
    void PlayChefUpgradeEffect();
    void AutoPickupDropStar() override;
    void Unlock();
    void Pause();
    void Play();
    void FixWaiterFreePos();
    void FixMainNodePos();
    void FixItemSortingOrder();
    void FixFactoryUI() override;
    void UpdateGuestTimeSpan(float percentage);

    static void Describe(engine::ComponentFields<FactoryItem>& fields);

protected:
    void Start() override;
    void Update() override;

private:
    void Layout();
    void RegisterListeners();
    void OnFactoryChange();
    void OnMishuTimeBegin();
    void OnUnitUnlockComplete();
    // Where the exit line starts: pos_out, or the origin without it.
    engine::Vector3 OutHead() const;
    bool IsUnlocked() const;
    // Fewer than 30 guests in the entry line and at most 9 in the exit line.
    bool LinesHaveRoom() const;
    void RefreshCoinSpeed() const;
    void PlayShownDecorations(bool play);

    bool isPause = true;
    GuestLine enterLine, outLine;
    FloorSpots spots;
    std::vector<PoolTemplate> guestTemplates;
    std::vector<Subscription> subscriptions;
};
