/*
 * Fills a list of spots with pooled animals and later hands them back. Fill picks one template
 * through ChooseTemplate and clones it spot by spot; the clones go into animalList, which pausing,
 * playing and recycling walk. Fill only adds to that list, so RecylseAnimal has to run before the
 * same spots are filled again, or they would hold two animals each.
 */
#include "floor/AnimalCargo.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/PoolTemplates.h"
#include "floor/animalController.h"

AnimalCargo::AnimalCargo() = default;
AnimalCargo::~AnimalCargo() = default;

const std::vector<PoolTemplate>& AnimalCargo::Templates() {
    // An empty result is not remembered: the next call tries to load again.
    if (templates.empty()) templates = LoadPoolTemplates(animal_template_list, "animal");
    return templates;
}

int AnimalCargo::ChooseTemplate(int uid, int stage) {
    const auto& all = Templates();
    if (all.empty()) return -1;
    if (tags.size() != all.size()) {
        tags = ReadFromTemplates<animalController>(all, std::pair{-1, -1}, [](const animalController& animal) {
            return std::pair{animal.unitID, animal.stage};
        });
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // With tags {1,1}, {2,1}, {2,1}, unit 2 at stage 1 gives index 1, while unit 3 matches
        // nothing and gets 0.
        if (tags[i] == std::pair{uid, stage}) return static_cast<int>(i);
    }
    return 0;
}

void AnimalCargo::Fill(int uid, int stage, const std::function<void(animalController&)>& prepare) {
    const int pick = ChooseTemplate(uid, stage);
    if (pick < 0) return;
    const PoolTemplate& chosen = Templates()[static_cast<std::size_t>(pick)];
    for (std::size_t i = 0; i < animal_pos_list.size(); ++i) {
        engine::GameObject* spot = animal_pos_list[i].Get();
        // A lost spot is skipped but still counted, so posIndex stays the index in
        // animal_pos_list.
        if (!spot) continue;
        engine::GameObject* object = GeneralUtils::CloneObjectFromPool(chosen);
        animalController* animal = object ? object->GetComponent<animalController>() : nullptr;
        if (!animal) {
            engine::Log::Error("animal template {} has no animalController", chosen.Name());
            if (object) GeneralUtils::RecylseToPool(*object, true);
            // Every spot uses the same template, so filling ends here; animals already placed stay
            // in the list.
            return;
        }
        object->GetTransform().SetParent(&spot->GetTransform(), false);
        object->GetTransform().SetLocalPosition({0, 0, 0});
        animal->posIndex = static_cast<int>(i);
        animalList.emplace_back(animal);
        prepare(*animal);
    }
}

void AnimalCargo::RecylseAnimal() {
    for (const auto& entry : animalList) {
        // An animal that no longer exists gives null and is just dropped with the list.
        if (animalController* animal = entry.Get()) {
            animal->ResetForPool();
            GeneralUtils::RecylseToPool(animal->GetGameObject(), true);
        }
    }
    animalList.clear();
}

void AnimalCargo::PauseAnimals() {
    for (const auto& animal : animalList) {
        if (animal) animal->Pause();
    }
}

void AnimalCargo::PlayAnimals() {
    for (const auto& animal : animalList) {
        if (animal) animal->Play();
    }
}
