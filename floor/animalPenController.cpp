/*
 * Fills a pen with animals and leads one at a time through a hand-off. BeginXizouAnimal picks a
 * free animal and walks it over, ArriveAtHandOff sets its callback and starts "xizou2", and the
 * end of that animation leads to BackToSpot. An animal's isXizou_ing flag keeps it from being
 * picked again until it is back.
 */
#include "floor/animalPenController.h"

#include "economy/UnitItem.h"
#include "engine/components/TransformTweens.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/animalController.h"

#include <cmath>

void animalPenController::Describe(engine::ComponentFields<animalPenController>& fields) {
    DescribeCargo<animalPenController>(fields);
    fields.Bind<engine::GameObject>("xizou_pos", &animalPenController::xizou_pos)
        .Bind<engine::GameObject>("xizou_end_pod", &animalPenController::xizou_end_pod);
}

void animalPenController::Awake() {
    Station();
}

UnitItem* animalPenController::Station() {
    // Looked up on first need and kept; while none is found, later calls search again.
    if (!unitItem) unitItem = GetGameObject().GetComponentInParent<UnitItem>(true);
    return unitItem.Get();
}

void animalPenController::RefreshAnimal() {
    UnitItem* station = Station();
    if (!station) return;
    // Halved as a float so that odd stages round up: 3 gives 2, and 4 also gives 2.
    stage = static_cast<int>(std::ceil(static_cast<float>(station->GetCurUnitStage()) * 0.5f));
    RecylseAnimal();
    Fill(station->unitID, stage, [](animalController& animal) {
        animal.Show();
        animal.playHold();
    });
}

animalController* animalPenController::RandomGetAnimalCanXizou() const {
    std::vector<animalController*> free;
    for (const auto& animal : animalList) {
        if (animal && !animal->isXizou_ing) free.push_back(animal.Get());
    }
    // An empty list has no valid index to draw.
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(free.size())))];
}

void animalPenController::BeginXizouAnimal() {
    animalController* animal = RandomGetAnimalCanXizou();
    if (!animal || !xizou_pos) return;
    const engine::Vector3 at = xizou_pos->GetTransform().Position();
    animal->LookAt(at.x, at.y);
    animal->Xizou_1();
    const UnitItem* station = Station();
    // A make time of 3 s gives a 2 s walk; 0.8 s, or no station, gives a negative one, and the
    // animal is placed at once.
    const float walk = (station ? station->GetChefCurMakeTime() : 0) - ArriveBeforeMake;
    if (walk <= 0) {
        animal->GetTransform().SetPosition(at);
        ArriveAtHandOff(*animal);
        return;
    }
    engine::Ref<animalPenController> self = this;
    engine::Ref<animalController> walker = animal;
    engine::DOMove(animal->GetTransform(), at, walk).SetUpdate(true).OnComplete([self, walker] {
        if (self && walker) self->ArriveAtHandOff(*walker);
    });
}

void animalPenController::ArriveAtHandOff(animalController& animal) {
    engine::Ref<animalPenController> self = this;
    engine::Ref<animalController> walker = &animal;
    // Set before Xizou_2 starts the animation whose end runs it.
    animal.xizouCallback = [self, walker] {
        animalController* a = walker.Get();
        if (!self || !a) return;
        // Makes the callback run once. The captures used below stay valid because OnBodyComplete
        // runs a copy.
        a->xizouCallback = nullptr;
        if (!self->xizou_end_pod) {
            self->BackToSpot(*a);
            return;
        }
        engine::DOMove(a->GetTransform(), self->xizou_end_pod->GetTransform().Position(), ReturnSeconds)
            .SetUpdate(true)
            .OnComplete([self, walker] {
                if (self && walker) self->BackToSpot(*walker);
            });
    };
    animal.Xizou_2();
}

void animalPenController::BackToSpot(animalController& animal) {
    animal.GetTransform().SetLocalPosition({0, 0, 0});
    animal.Show();
    animal.playHold();
    // playHold clears this flag only when hole_num is not 1, so it is cleared here for both kinds.
    animal.isXizou_ing = false;
}
