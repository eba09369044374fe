/*
 * Drives the armatures of the vehicle views through one stored animation name, and dresses pooled
 * vehicles for the unit they serve. Choosing an animation stores its name and then calls the
 * virtual Play, so a later Play after a pause shows the same one, and on a Kache the animals start
 * with the truck. The van and the flatbed compare each request with the unit and stage they last
 * stored, and skip the work when nothing differs.
 */
#include "floor/CarView.h"

#include "economy/FactoryUnitManager.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/platform/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/Armature.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/animalController.h"

namespace {

// Null for an unbound armature as well as for one not built yet, so callers need a single test.
// PlayAct has stored the name by then, and a later Play can still show it.
engine::Armature* Body(const engine::Ref<engine::ArmatureComponent>& component) {
    return component && component->GetArmature().IsBuilt() ? &component->GetArmature() : nullptr;
}

} // namespace

template <class T> void CarView::DescribeView(engine::ComponentFields<T>& fields) {
    fields.template Setting<int>("unitID", &T::unitID)
        .template Setting<int>("stage", &T::stage)
        .template Bind<engine::ArmatureComponent>("armature_car", &T::armature_car);
}

void Car::Describe(engine::ComponentFields<Car>& fields) {
    DescribeView(fields);
}

void CarChexiangNoProduct::Describe(engine::ComponentFields<CarChexiangNoProduct>& fields) {
    DescribeView(fields);
    fields.Bind("sprite_chexiang", &CarChexiangNoProduct::sprite_chexiang);
}

void CarChexiangProduct::Describe(engine::ComponentFields<CarChexiangProduct>& fields) {
    DescribeView(fields);
    fields.Bind("productSprites", &CarChexiangProduct::productSprites);
}

void Kache::Describe(engine::ComponentFields<Kache>& fields) {
    DescribeView(fields);
    DescribeCargo<Kache>(fields);
}

void Helicopter::Describe(engine::ComponentFields<Helicopter>& fields) {
    DescribeView(fields);
}

void CarView::PlayAct(std::string act) {
    curAct = std::move(act);
    Play();
}

void CarView::Play() {
    if (engine::Armature* body = Body(armature_car)) body->Play(curAct, -1);
}

void CarView::Pause() {
    if (engine::Armature* body = Body(armature_car)) body->Stop();
}

void CarView::RefreshSortingOrder() {
    for (AutoUpdateSortingOrder* sorting : GetGameObject().GetComponentsInChildren<AutoUpdateSortingOrder>(true))
        sorting->Refresh();
}

void Car::Start() {
    Pause();
}

void Kache::Start() {
    Pause();
}

void Kache::BuildAnimal() {
    // Each loaded animal is put at scale 1, whatever size it had before, and starts moving without
    // waiting for the truck's own Play.
    Fill(unitID, stage, [](animalController& animal) {
        animal.GetTransform().SetLocalScale({1, 1, 1});
        animal.Play();
    });
}

void Kache::Play() {
    // The qualified call matters: a plain Play() here would enter this override again without end.
    CarView::Play();
    PlayAnimals();
}

void Kache::Pause() {
    CarView::Pause();
    PauseAnimals();
}

void ColouredCarView::QiDong() {
    PlayAct(curColor == 0 ? "qidong1" : "qidong2");
}

void ColouredCarView::KaiChe(bool isNew) {
    // Drawn before the name is picked, so this very drive shows the new colour; QiDong and a later
    // KaiChe(false) read the stored value.
    if (isNew) curColor = engine::Random::Global().Range(0, 2);
    PlayAct(curColor == 0 ? "kaiche1" : "kaiche2");
}

void CarChexiangNoProduct::BuildChexiang(int uid) {
    // The template's settings can fill unitID too: a van whose template says 3 returns here for
    // uid 3 and keeps the picture it was made with.
    if (uid == unitID) return;
    unitID = uid;
    const std::string name = "chexiang_" + std::to_string(uid);
    // The object's name records which picture is shown, such as "chexiang_7" for uid 7, so it
    // changes together with the sprite.
    if (!sprite_chexiang || sprite_chexiang->GetGameObject().Name() == name) return;
    sprite_chexiang->SetSprite(name);
    sprite_chexiang->GetGameObject().SetName(name);
}

void CarChexiangProduct::BuildProduct(int uid, int newStage) {
    // Both must match: going from unit 3 at stage 1 to unit 3 at stage 2 fetches a new icon.
    if (uid == unitID && newStage == stage) return;
    unitID = uid;
    stage = newStage;
    const std::string icon = FactoryUnitManager::GetUnitIcon(uid, newStage);
    for (const auto& renderer : productSprites) {
        if (renderer) renderer->SetSprite(icon);
    }
}
