#pragma once
// CarController<View>: the vehicle controllers of the six kinds, one per kind of vehicle art.
// - onHandleTiche: a vehicle of the unit's vehicle stage (ceil(unit stage / 2)) comes from the pool under the
//   controller, appears at world x = -6 on the controller's height and drives to the exit point's x in 0.6 s;
//   then the guest's tree hears "shangche". onHandleKaiChe: the vehicle drives to x = 6 in 0.5 s (InCirc), the
//   guest is hidden and carried along; the guest ends through its factory and that same vehicle goes back to
//   the pool (never another one that came meanwhile).
// - All vehicle moves run on unscaled time; Pause and Play freeze and resume every vehicle out.
// - The kinds differ in the template they draw (Choose), what they do to a fresh vehicle (Prepare), and the
//   animations on the way in, at the exit and on the way out; the helicopter flies in from the right instead.
#include "core/ZarnObjectPool.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "floor/CarControllerBase.h"
#include "floor/CarView.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
}

template <class View> class CarController : public CarControllerBase {
public:
    static constexpr float ArriveSeconds = 0.6f;
    static constexpr float LeaveSeconds = 0.5f;
    static constexpr float EnterX = -6;

    engine::Ref<View> curCar;
    std::vector<engine::Ref<View>> carList;

    CarController();
    ~CarController() override;

    // The vehicle templates' paths, as the floor's layout gives them.
    void SetTemplates(std::vector<std::string> paths);

    void Pause() override;
    void Play() override;
    void FixItemSortingOrder() override;
    engine::GameObject* GetCar(int uid, int stage) override;
    void RecylseToPool() override;
    void onHandleKaiChe(GuestController* guest) override;
    void onHandleTiche(int unitID, GuestController* guest) override;

    // The vehicle stage of a unit stage: 0, 1-2, 3-4, 5-6 give 0, 1, 2, 3.
    static int CarStage(int unitStage);

protected:
    // Index into the templates for this unit and stage; -1 when there is none.
    virtual int Choose(int uid, int stage);
    virtual void Prepare(View&, int /*uid*/, int /*stage*/) {}
    // Before the vehicle goes back to the pool.
    virtual void Release(View&) {}
    virtual void OnArrived(View&) {}
    virtual bool NewColourOnArrival() const { return false; }

    const std::vector<PoolTemplate>& Templates();
    void SendBoard(GuestController* guest);
    void RecycleView(View& view);
    void TakeAway(GuestController& guest, float x, float seconds, engine::Ease ease);

    std::vector<std::string> templatePaths;

private:
    std::vector<PoolTemplate> templates;
};

// Dining: a car at random.
class CarController_canting : public CarController<Car> {
public:
    static void Describe(engine::ComponentFields<CarController_canting>& fields);
};

// Cars matched to the unit and its stage: the last template whose Car names both, else the first.
class CarController_qiche : public CarController<Car> {
public:
    static void Describe(engine::ComponentFields<CarController_qiche>& fields);

protected:
    int Choose(int uid, int stage) override;

private:
    std::vector<std::pair<int, int>> looks; // each template's (unitID, stage), read once
};

// A van with the unit's picture on its body, idling at the exit.
class CarController_chexiang : public CarController<CarChexiangNoProduct> {
public:
    static void Describe(engine::ComponentFields<CarController_chexiang>& fields);

protected:
    void Prepare(CarChexiangNoProduct& van, int uid, int stage) override;
    void OnArrived(CarChexiangNoProduct& van) override { van.QiDong(); }
    bool NewColourOnArrival() const override { return true; }
};

// A flatbed carrying the unit's product at its stage.
class CarController_product : public CarController<CarChexiangProduct> {
public:
    static void Describe(engine::ComponentFields<CarController_product>& fields);

protected:
    void Prepare(CarChexiangProduct& truck, int uid, int stage) override;
    void OnArrived(CarChexiangProduct& truck) override { truck.QiDong(); }
    bool NewColourOnArrival() const override { return true; }
};

// The farm's livestock truck.
class CarController_nongchang : public CarController<Kache> {
public:
    static void Describe(engine::ComponentFields<CarController_nongchang>& fields);

protected:
    void Prepare(Kache& truck, int uid, int stage) override;
    void Release(Kache& truck) override { truck.RecylseAnimal(); }
    void OnArrived(Kache& truck) override { truck.QiDong(); }
    bool NewColourOnArrival() const override { return true; }
};

// The helicopter: in from the right above the boarding spot, down in 0.2 s, up and away to the left.
class CarController_wuqi : public CarController<Helicopter> {
public:
    static constexpr float FlyInSeconds = 0.3f;
    static constexpr float LandSeconds = 0.2f;
    static constexpr float FlyOffSeconds = 0.4f;
    static constexpr float HoverHeight = 1;

    void onHandleKaiChe(GuestController* guest) override;
    void onHandleTiche(int unitID, GuestController* guest) override;

    static void Describe(engine::ComponentFields<CarController_wuqi>& fields);
};
