#pragma once
// AnimalCargo: the animals a farm pen or the livestock truck keeps on its spots.
// - The template for a unit and vehicle stage is the first tagged with both (its animalController's unitID and
//   stage), else the first of the list. Each template's tags are read once.
// - Fill takes one pooled animal per spot, in spot order, places it at the spot's origin with its spot index and
//   hands it to `prepare`. RecylseAnimal returns them all, each reset first (ResetForPool).
#include "core/ZarnObjectPool.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}
class animalController;

class AnimalCargo {
public:
    AnimalCargo();
    ~AnimalCargo();
    AnimalCargo(const AnimalCargo&) = delete;
    AnimalCargo& operator=(const AnimalCargo&) = delete;

    std::vector<std::string> animal_template_list;
    std::vector<engine::Ref<engine::GameObject>> animal_pos_list;
    std::vector<engine::Ref<animalController>> animalList;

    // -1 when there is no usable template.
    int ChooseTemplate(int uid, int stage);
    void Fill(int uid, int stage, const std::function<void(animalController&)>& prepare);
    void RecylseAnimal();
    void PauseAnimals();
    void PlayAnimals();

    template <class T, class F> static void DescribeCargo(F& fields) {
        fields.template Setting<std::vector<std::string>>("animal_template_list", &T::animal_template_list)
            .template Bind<engine::GameObject>("animal_pos_list", &T::animal_pos_list);
    }

private:
    const std::vector<PoolTemplate>& Templates();

    std::vector<PoolTemplate> templates;
    std::vector<std::pair<int, int>> tags; // each template's (unitID, stage)
};
