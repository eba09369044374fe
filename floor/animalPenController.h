#pragma once
// animalPenController: the pen of animals of a farm unit station (its unitAnimalController).
// - RefreshAnimal fills the spots for the station's vehicle stage (ceil(unit stage / 2)), each animal popping in;
//   animals still in the pen go back to the pool first, so a second fill never doubles them.
// - BeginXizouAnimal (a chef of the station starts a make): a free animal walks to xizou_pos in make time - 1 s
//   (real time; at once when that is not positive), so it arrives 1 s before the product; there it plays
//   "xizou2" (also off screen), then goes to xizou_end_pod in 0.3 s and pops back in on its spot. With every
//   animal busy a make start is ignored.
// - RecylseAnimal (a top-part upgrade starts) returns the animals with nothing of a hand-off left running.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "floor/AnimalCargo.h"

namespace engine {
class GameObject;
template <class T> class ComponentFields;
} // namespace engine
class UnitItem;

class animalPenController : public engine::Behaviour, public AnimalCargo {
public:
    static constexpr float ArriveBeforeMake = 1;
    static constexpr float ReturnSeconds = 0.3f;

    engine::Ref<UnitItem> unitItem;
    engine::Ref<engine::GameObject> xizou_pos;
    engine::Ref<engine::GameObject> xizou_end_pod;
    int stage = 0;

    void RefreshAnimal();
    void Pause() { PauseAnimals(); }
    void Play() { PlayAnimals(); }
    void BeginXizouAnimal();
    animalController* RandomGetAnimalCanXizou() const;

    static void Describe(engine::ComponentFields<animalPenController>& fields);

protected:
    void Awake() override;

private:
    UnitItem* Station();
    void ArriveAtHandOff(animalController& animal);
    void BackToSpot(animalController& animal);
};
