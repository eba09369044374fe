#pragma once
// CarView: the view on a vehicle template: its armature and the animation it shows (curAct).
// - QiDong plays the idle-engine animation, KaiChe the driving one; Play replays curAct, Pause stops it; both do
//   nothing without an armature. Every animation plays with its own repeat count.
// - The vans and the truck keep one colour (0 or 1) from arrival to departure: KaiChe(true) draws it anew, and
//   the "1" or "2" animations follow it.
// - Pooled views keep their unit, stage and pictures, so a van serving the same unit again changes nothing.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "floor/AnimalCargo.h"

#include <string>
#include <vector>

namespace engine {
class ArmatureComponent;
class SpriteRenderer;
template <class T> class ComponentFields;
} // namespace engine

class CarView : public engine::Behaviour {
public:
    int unitID = 0;
    int stage = 0;
    engine::Ref<engine::ArmatureComponent> armature_car;
    std::string curAct;

    virtual void QiDong() = 0;
    virtual void KaiChe(bool isNew) = 0;
    virtual void Play();
    virtual void Pause();
    void RefreshSortingOrder();

protected:
    explicit CarView(std::string firstAct) : curAct(std::move(firstAct)) {}
    void PlayAct(std::string act);
    template <class T> static void DescribeView(engine::ComponentFields<T>& fields);
};

// Cars and tuk-tuks: "qidong" and "kaiche"; they stand still when they first exist.
class Car : public CarView {
public:
    Car() : CarView("qidong") {}
    void QiDong() override { PlayAct("qidong"); }
    void KaiChe(bool) override { PlayAct("kaiche"); }
    static void Describe(engine::ComponentFields<Car>& fields);

protected:
    void Start() override;
};

// Vans and the livestock truck: "qidong1"/"kaiche1" in colour 0, "qidong2"/"kaiche2" in colour 1.
class ColouredCarView : public CarView {
public:
    int curColor = 0;
    void QiDong() override;
    void KaiChe(bool isNew) override;

protected:
    ColouredCarView() : CarView("qidong1") {}
};

class CarChexiangNoProduct : public ColouredCarView {
public:
    engine::Ref<engine::SpriteRenderer> sprite_chexiang;
    // The van body's picture for the unit ("chexiang_<uid>"), changed only for another unit.
    void BuildChexiang(int uid);
    static void Describe(engine::ComponentFields<CarChexiangNoProduct>& fields);
};

class CarChexiangProduct : public ColouredCarView {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> productSprites;
    // The cargo shows the unit's product at the stage, changed only for another unit or stage.
    void BuildProduct(int uid, int stage);
    static void Describe(engine::ComponentFields<CarChexiangProduct>& fields);
};

// The livestock truck, carrying animals of the unit's kind: BuildAnimal loads one on each of its spots for
// its unitID and stage (the controller sets both first); Pause and Play reach the cargo too.
class Kache : public ColouredCarView, public AnimalCargo {
public:
    void BuildAnimal();
    void Play() override;
    void Pause() override;
    static void Describe(engine::ComponentFields<Kache>& fields);

protected:
    void Start() override;
};

class Helicopter : public CarView {
public:
    Helicopter() : CarView("fei") {}
    void QiDong() override { PlayAct("hold"); }
    void KaiChe(bool) override { PlayAct("fei"); }
    static void Describe(engine::ComponentFields<Helicopter>& fields);
};
