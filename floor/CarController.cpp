/*
 * Brings a pooled vehicle to a floor for a guest and takes both away again. onHandleTiche chooses
 * and clones a template, lets the kind prepare it and tweens it in, then sends the guest its
 * boarding event. onHandleKaiChe tweens the vehicle out and back to the pool, while TakeAway hides
 * the guest and reports it to the floor. The two calls share curCar, the vehicle called in last,
 * and carList, the vehicles in use. When no vehicle can be had, LeaveOnFoot gets the guest off the
 * floor instead. The helicopter has its own versions of both calls, with flights in two legs.
 */
#include "floor/CarController.h"

#include "core/GeneralUtils.h"
#include "core/ZarnObjectPool.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryUnitManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/GuestController.h"
#include "floor/PoolTemplates.h"

#include <algorithm>
#include <cmath>

// ---- the base of every kind

void CarControllerBase::Awake() {
    Floor();
}

// Looks the floor up among the parents on first need and keeps it. The result is null when no
// parent has a FactoryItem, so callers check it.
FactoryItem* CarControllerBase::Floor() {
    if (!factoryItem) factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
    return factoryItem.Get();
}

void CarControllerBase::LeaveOnFoot(GuestController& guest) {
    // The tween may outlast the guest, so its end goes through a Ref that is looked up again then.
    engine::Ref<GuestController> walker = &guest;
    guest.Show();
    guest.Run();
    // The guest walks to the side it already stands on: x -2 leaves at the left edge, x 0 or more
    // at the right.
    const float side = guest.GetTransform().Position().x < 0 ? -OffScreenX : OffScreenX;
    guest.LookAt({side, 0, 0});
    engine::DOMoveX(guest.GetTransform(), side, WalkOffSeconds).SetEase(engine::Ease::Linear).OnComplete([walker] {
        if (GuestController* g = walker.Get()) {
            if (g->factoryItem) g->factoryItem->HandlGuestLeave(*g);
        }
    });
}

// ---- the shared drive

template <class View> CarController<View>::CarController() = default;
template <class View> CarController<View>::~CarController() = default;

template <class View> void CarController<View>::SetTemplates(std::vector<std::string> paths) {
    templatePaths = std::move(paths);
    // Dropping the loaded templates makes the next Templates() call load the new paths.
    templates.clear();
}

// Two unit stages share one vehicle stage, half the unit stage rounded up: 1 and 2 give 1, 3 and 4
// give 2, and 0 stays 0.
template <class View> int CarController<View>::CarStage(int unitStage) {
    return static_cast<int>(std::ceil(static_cast<float>(unitStage) * 0.5f));
}

template <class View> const std::vector<PoolTemplate>& CarController<View>::Templates() {
    // A load that gave nothing is tried again at the next call.
    if (templates.empty()) templates = LoadPoolTemplates(templatePaths, "vehicle");
    return templates;
}

// The shared choice is random and ignores unit and stage; a kind whose vehicles depend on them
// overrides it. -1 means there is no template, which GetCar turns into null.
template <class View> int CarController<View>::Choose(int, int) {
    const int count = static_cast<int>(Templates().size());
    return count == 0 ? -1 : engine::Random::Global().Range(0, count);
}

template <class View> engine::GameObject* CarController<View>::GetCar(int uid, int stage) {
    const int pick = Choose(uid, stage);
    if (pick < 0) return nullptr;
    engine::GameObject* object = GeneralUtils::CloneObjectFromPool(Templates()[static_cast<std::size_t>(pick)]);
    if (!object) return nullptr;
    // The vehicle becomes a child of this controller, and its local place and scale are set
    // afresh, so nothing from an earlier use of a pooled object carries over.
    object->GetTransform().SetParent(&GetTransform(), false);
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    return object;
}

// Does nothing for a null guest or one without a tree, so the tween callbacks can pass on whatever
// their Ref still holds.
template <class View> void CarController<View>::SendBoard(GuestController* guest) {
    if (engine::BehaviorTree* tree = guest ? guest->Tree() : nullptr) tree->SendEvent("shangche");
}

template <class View> void CarController<View>::onHandleTiche(int unitID, GuestController* guest) {
    if (!guest) return;
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    const int stage = CarStage(units ? units->GetCurUnitStage(unitID) : 0);
    engine::GameObject* object = GetCar(unitID, stage);
    // The clone may lack the expected view. It then goes back to the pool, and the guest walks off
    // so that its visit still ends with HandlGuestLeave.
    View* view = object ? object->GetComponent<View>() : nullptr;
    if (!view) {
        engine::Log::Error("factory {}: no vehicle for unit {}; the guest leaves on foot",
                           Floor() ? Floor()->factoryID : 0, unitID);
        if (object) GeneralUtils::RecylseToPool(*object, true);
        LeaveOnFoot(*guest);
        return;
    }
    Prepare(*view, unitID, stage);
    // Called for its side effect: it fills factoryItem, which the exit position below reads
    // directly.
    Floor();
    curCar = view;
    engine::Transform& car = view->GetTransform();
    // Only x is moved to the entry side; the height is the one GetCar gave by placing the vehicle
    // at the controller's origin.
    car.SetPosition({EnterX, car.Position().y, 0});
    view->KaiChe(NewColourOnArrival());
    // Without a floor or an exit point the vehicle stops at x 0.
    const float exitX = factoryItem && factoryItem->pos_out ? factoryItem->pos_out->Position().x : 0;
    engine::Ref<View> arrived = view;
    engine::Ref<GuestController> rider = guest;
    // Vehicle and guest are looked up separately at the end of the drive: a guest still there gets
    // the boarding event even if the vehicle is gone.
    engine::DOMoveX(car, exitX, ArriveSeconds).SetUpdate(true).OnComplete([this, arrived, rider] {
        if (View* v = arrived.Get()) OnArrived(*v);
        SendBoard(rider.Get());
    });
    carList.emplace_back(view);
}

template <class View>
void CarController<View>::TakeAway(GuestController& guest, float x, float seconds, engine::Ease ease) {
    // The hidden guest is still moved: its tween times the departure and leaves it off screen, and
    // only its end tells the floor that the guest has left.
    guest.Hide();
    engine::Ref<GuestController> rider = &guest;
    engine::Ref<CarController<View>> self = this;
    engine::DOMoveX(guest.GetTransform(), x, seconds).SetEase(ease).SetUpdate(true).OnComplete([self, rider] {
        CarController<View>* controller = self.Get();
        GuestController* g = rider.Get();
        if (controller && g && controller->Floor()) controller->Floor()->HandlGuestLeave(*g);
    });
}

template <class View> void CarController<View>::onHandleKaiChe(GuestController* guest) {
    if (!guest) return;
    View* view = curCar.Get();
    // With no current vehicle, because none came or it was recycled, the guest walks.
    if (!view) {
        LeaveOnFoot(*guest);
        return;
    }
    view->KaiChe(false);
    // The callback holds the vehicle itself rather than reading curCar, which may name a newer
    // vehicle by the time this one is off screen.
    engine::Ref<View> leaving = view;
    engine::DOMoveX(view->GetTransform(), OffScreenX, LeaveSeconds)
        .SetEase(engine::Ease::InCirc)
        .SetUpdate(true)
        .OnComplete([this, leaving] {
            if (View* v = leaving.Get()) RecycleView(*v);
        });
    // Same target, time and ease as the vehicle, so the floor hears of the guest's leaving at
    // about the time the vehicle is gone.
    TakeAway(*guest, OffScreenX, LeaveSeconds, engine::Ease::InCirc);
}

// The vehicle that left goes back to the pool; a vehicle called in meanwhile stays the current one.
template <class View> void CarController<View>::RecycleView(View& view) {
    // Taken off the list before it returns to the pool, so that Pause, Play and
    // FixItemSortingOrder no longer reach a vehicle that may be handed out again.
    std::erase_if(carList, [&](const engine::Ref<View>& entry) { return entry.Get() == &view; });
    view.Pause();
    Release(view);
    if (curCar.Get() == &view) curCar.Reset();
    GeneralUtils::RecylseToPool(view.GetGameObject(), true);
}

template <class View> void CarController<View>::RecylseToPool() {
    // Takes the current vehicle only. One that is driving off after a newer one took its place
    // goes back when its own tween ends.
    if (View* view = curCar.Get()) RecycleView(*view);
}

template <class View> void CarController<View>::Pause() {
    for (const auto& car : carList) {
        if (!car) continue;
        // The drive is a tween on the vehicle's transform, apart from the view's own animation, so
        // both have to be stopped; Play resumes the same pair.
        engine::Tweens().PauseTarget(engine::TweenKey(car->GetTransform()));
        car->Pause();
    }
}

template <class View> void CarController<View>::Play() {
    for (const auto& car : carList) {
        if (!car) continue;
        engine::Tweens().PlayTarget(engine::TweenKey(car->GetTransform()));
        car->Play();
    }
}

template <class View> void CarController<View>::FixItemSortingOrder() {
    for (const auto& car : carList) {
        if (car) car->RefreshSortingOrder();
    }
}

// The member templates are defined in this source file, so each view type needs its instantiation
// here; a kind with a new view type would otherwise fail to link.
template class CarController<Car>;
template class CarController<CarChexiangNoProduct>;
template class CarController<CarChexiangProduct>;
template class CarController<Kache>;
template class CarController<Helicopter>;

// ---- the kinds

void CarController_canting::Describe(engine::ComponentFields<CarController_canting>& fields) {
    fields.template Setting<std::vector<std::string>>("carTemplateList", &CarController_canting::templatePaths);
}

void CarController_qiche::Describe(engine::ComponentFields<CarController_qiche>& fields) {
    fields.template Setting<std::vector<std::string>>("carTemplateList", &CarController_qiche::templatePaths);
}

int CarController_qiche::Choose(int uid, int stage) {
    const auto& all = Templates();
    if (all.empty()) return -1;
    // The tags are read from the templates once and kept, one pair for each template in the same
    // order.
    if (looks.size() != all.size()) {
        looks = ReadFromTemplates<Car>(all, std::pair{-1, -1}, [](const Car& car) {
            return std::pair{car.unitID, car.stage};
        });
    }
    int chosen = 0;
    // The loop runs to the end, so the last match wins: with looks {1,1}, {2,1}, {2,1}, unit 2 at
    // stage 1 gives index 2. Without a match the first template is used.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i] == std::pair{uid, stage}) chosen = static_cast<int>(i);
    }
    return chosen;
}

void CarController_chexiang::Describe(engine::ComponentFields<CarController_chexiang>& fields) {
    // This kind is set up with a single path, stored as a list of one so that the shared loading
    // and choosing work unchanged.
    fields.template SettingBy<std::string>(
        "car_template", [](CarController_chexiang& c, std::string path) { c.templatePaths = {std::move(path)}; });
}

void CarController_chexiang::Prepare(CarChexiangNoProduct& van, int uid, int) {
    van.BuildChexiang(uid);
}

void CarController_product::Describe(engine::ComponentFields<CarController_product>& fields) {
    fields.template SettingBy<std::string>(
        "car_template", [](CarController_product& c, std::string path) { c.templatePaths = {std::move(path)}; });
}

void CarController_product::Prepare(CarChexiangProduct& truck, int uid, int stage) {
    truck.BuildProduct(uid, stage);
}

void CarController_nongchang::Describe(engine::ComponentFields<CarController_nongchang>& fields) {
    fields.template SettingBy<std::string>(
        "kache_template", [](CarController_nongchang& c, std::string path) { c.templatePaths = {std::move(path)}; });
}

void CarController_nongchang::Prepare(Kache& truck, int uid, int stage) {
    // BuildAnimal takes no arguments, so the unit and stage are put on the truck before it is
    // called.
    truck.unitID = uid;
    truck.stage = stage;
    truck.BuildAnimal();
}

void CarController_wuqi::Describe(engine::ComponentFields<CarController_wuqi>& fields) {
    fields.template Setting<std::vector<std::string>>("carTemplateList", &CarController_wuqi::templatePaths);
}

void CarController_wuqi::onHandleTiche(int unitID, GuestController* guest) {
    if (!guest) return;
    engine::GameObject* object = GetCar(unitID, 0);
    Helicopter* view = object ? object->GetComponent<Helicopter>() : nullptr;
    FactoryItem* floor = Floor();
    // The landing place is needed as well as the helicopter; if either is missing, the clone goes
    // back to the pool and the guest walks.
    if (!view || !floor || !floor->pos_tiche) {
        if (object) GeneralUtils::RecylseToPool(*object, true);
        LeaveOnFoot(*guest);
        return;
    }
    curCar = view;
    const engine::Vector3 pad = floor->pos_tiche->Position();
    engine::Transform& heli = view->GetTransform();
    // It starts level with the hover height above the pad, so the first leg is purely sideways and
    // the second purely down.
    heli.SetPosition({OffScreenX, pad.y + HoverHeight, 0});
    view->KaiChe(false);
    engine::Ref<Helicopter> arrived = view;
    engine::Ref<GuestController> rider = guest;
    // The descent starts from the end of the flight in, so the legs never overlap, and the guest
    // is called only after landing. The pad position is copied, so both legs use the place read at
    // the call.
    engine::DOMoveX(heli, pad.x, FlyInSeconds).SetUpdate(true).OnComplete([this, arrived, rider, pad] {
        Helicopter* v = arrived.Get();
        if (!v) return;
        engine::DOMoveY(v->GetTransform(), pad.y, LandSeconds)
            .SetEase(engine::Ease::OutCirc)
            .SetUpdate(true)
            .OnComplete([this, rider] { SendBoard(rider.Get()); });
    });
    carList.emplace_back(view);
}

void CarController_wuqi::onHandleKaiChe(GuestController* guest) {
    if (!guest) return;
    Helicopter* view = curCar.Get();
    FactoryItem* floor = Floor();
    if (!view || !floor || !floor->pos_tiche) {
        LeaveOnFoot(*guest);
        return;
    }
    view->KaiChe(false);
    // Hidden at once, as the guest is meant to be aboard during the climb; TakeAway starts only
    // when the climb is over.
    guest->Hide();
    engine::Ref<Helicopter> leaving = view;
    engine::Ref<GuestController> rider = guest;
    // The climb ends at the height the helicopter flew in at.
    const float up = floor->pos_tiche->Position().y + HoverHeight;
    engine::DOMoveY(view->GetTransform(), up, LandSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetUpdate(true)
        .OnComplete([this, leaving, rider] {
            Helicopter* v = leaving.Get();
            if (v) {
                // It leaves by the side opposite to the one it came from, and goes back to the
                // pool once that leg ends.
                engine::DOMoveX(v->GetTransform(), -OffScreenX, FlyOffSeconds)
                    .SetEase(engine::Ease::InCirc)
                    .SetUpdate(true)
                    .OnComplete([this, leaving] {
                        if (Helicopter* gone = leaving.Get()) RecycleView(*gone);
                    });
            }
            // Outside the vehicle's check, so the guest's departure is still reported when the
            // helicopter no longer exists.
            if (GuestController* g = rider.Get()) TakeAway(*g, -OffScreenX, FlyOffSeconds, engine::Ease::InCirc);
        });
}
