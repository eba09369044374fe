#include "tools/layout-check/FloorRules.h"

#include "core/GameManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/ModelController.h"
#include "economy/UnitItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "floor/ChefController.h"
#include "floor/GuestController.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "floor/NPC.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/WaiterController.h"
#include "ui/effects/FullScreenEffect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace layoutcheck {

namespace {

constexpr float kScreenWidth = engine::Canvas::kDesignScreen.x;
constexpr float kScreenHeight = engine::Canvas::kDesignScreen.y;
constexpr int kEnterPlaces = 6;
constexpr int kOutPlaces = 3;
constexpr float kScaleTolerance = 0.01f;
constexpr float kFaceDrop = 0.3f; // a figure's face, as a share of its height down from its top

struct Place {
    std::string name;
    engine::Vector3 at;
};

FactoryItem* ShownFloor() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    FactoryManager* factories = FactoryManager::Instance();
    if (!scene || !factories) return nullptr;
    return dynamic_cast<FactoryItem*>(factories->GetFactoryItem(scene->CurShowFactoryID()));
}

std::vector<Place> PlacesToKeep(const FactoryItem& floor) {
    std::vector<Place> places;
    for (const auto& station : floor.unitItemList) {
        if (!station || !station->GetGameObject().ActiveInHierarchy()) continue;
        places.push_back({"station of unit " + std::to_string(station->unitID), station->GetTransform().Position()});
        for (const auto& spot : station->lookPosList) {
            if (spot) places.push_back({"look spot " + std::to_string(spot->index), spot->GetTransform().Position()});
        }
    }
    if (floor.pathController) {
        for (const auto& node : floor.pathController->nodes) {
            if (node)
                places.push_back({"walkway node " + std::to_string(node->index), node->GetTransform().Position()});
        }
    }
    if (floor.pos_enter) {
        for (int i = 0; i < kEnterPlaces; ++i)
            places.push_back({"entry line place " + std::to_string(i), floor.EnterLinePlace(i, floor.EnterHead())});
    }
    if (floor.pos_out) {
        for (int i = 0; i < kOutPlaces; ++i)
            places.push_back({"exit line place " + std::to_string(i), floor.OutLinePlace(i)});
    }
    if (floor.pos_tiche) places.push_back({"boarding spot", floor.pos_tiche->Position()});
    return places;
}

const Element* CoveringHud(const std::vector<Element>& elements, engine::Vector2 point) {
    for (const Element& element : elements) {
        if (element.layer == Layer::Hud && element.opaque && element.box.Contains(point)) return &element;
    }
    return nullptr;
}

std::string_view KindOf(const engine::GameObject& figure) {
    if (figure.GetComponent<GuestController>()) return "guest";
    if (figure.GetComponent<WaiterController>()) return "waiter";
    if (figure.GetComponent<ChefController>()) return "chef";
    if (figure.GetComponent<NPC>()) return "visitor";
    if (figure.GetComponent<ModelController>()) return "manager";
    return "figure";
}

struct Drawn {
    const engine::GameObject* figure;
    float scale;
};

std::vector<const RoleArmatureInfo*> ShownFigures(engine::World& world) {
    std::vector<const RoleArmatureInfo*> figures;
    for (const engine::Scene* scene : {&world.ActiveScene(), &world.KeptScene()}) {
        for (const auto& root : scene->Roots()) {
            for (const RoleArmatureInfo* info : root->GetComponentsInChildren<RoleArmatureInfo>())
                figures.push_back(info);
        }
    }
    return figures;
}

// The box a figure's parts are drawn in, on the screen; empty when none shows.
engine::Rect DrawnBox(const engine::GameObject& figure, const std::vector<engine::DrawItem>& items) {
    engine::Rect box;
    bool any = false;
    for (const engine::DrawItem& item : items) {
        const engine::Component* part = item.source.Get();
        if (item.kind != engine::DrawKind::Sprite || !part || !IsAncestor(figure, part->GetGameObject())) continue;
        box = any ? engine::Rect::FromMinMax({std::min(box.x, item.rect.x), std::min(box.y, item.rect.y)},
                                             {std::max(box.x + box.width, item.rect.x + item.rect.width),
                                              std::max(box.y + box.height, item.rect.y + item.rect.height)})
                  : item.rect;
        any = true;
    }
    return box;
}

// Each shown worker's face (three tenths of the figure down from its top) lies under no opaque element of the screen.
void WorkersInView(const FactoryItem& floor, const std::vector<Element>& elements,
                   const std::vector<engine::DrawItem>& items, std::vector<std::string>& findings) {
    for (const auto& station : floor.unitItemList) {
        if (!station || !station->GetGameObject().ActiveInHierarchy()) continue;
        for (const auto& chef : station->chefList) {
            if (!chef || !chef->GetGameObject().ActiveInHierarchy()) continue;
            const engine::Rect box = DrawnBox(chef->GetGameObject(), items);
            if (box.width <= 0 || box.height <= 0) continue;
            const engine::Vector2 face{box.x + box.width / 2, box.y + box.height * (1 - kFaceDrop)};
            if (const Element* cover = CoveringHud(elements, face)) {
                findings.push_back(fmt::format("the floor's worker of unit {} has its face under '{}'", station->unitID,
                                               PathOf(*cover->object)));
            }
        }
    }
}

} // namespace

std::vector<std::string> FloorOutOfView(engine::World&, const std::vector<Element>& elements,
                                        const std::vector<engine::DrawItem>& items) {
    std::vector<std::string> findings;
    const FactoryItem* floor = ShownFloor();
    const engine::Camera* camera = engine::Camera::Main();
    if (!floor || !camera || !floor->factoryLayer || !floor->factoryLayer->ActiveInHierarchy()) return findings;
    for (const Place& place : PlacesToKeep(*floor)) {
        const engine::Vector2 point = camera->WorldToScreen(place.at);
        if (point.x < 0 || point.x > kScreenWidth) continue;
        if (point.y < 0 || point.y > kScreenHeight) {
            findings.push_back(fmt::format("the floor's {} lies off the screen (y {:.0f})", place.name, point.y));
        } else if (const Element* cover = CoveringHud(elements, point)) {
            findings.push_back(fmt::format("the floor's {} lies under '{}'", place.name, PathOf(*cover->object)));
        }
    }
    WorkersInView(*floor, elements, items, findings);
    return findings;
}

std::vector<std::string> FiguresOffScale(engine::World& world) {
    std::vector<std::string> findings;
    if (world.FindObjectOfType<FullScreenEffect>()) return findings; // a showcase enlarges its figure
    std::map<std::string_view, std::vector<Drawn>> kinds;
    for (const RoleArmatureInfo* info : ShownFigures(world)) {
        const engine::Transform& body = info->armature ? info->armature->GetTransform() : info->GetTransform();
        const float scale = std::abs(body.LossyScale().y);
        if (scale > 0) kinds[KindOf(info->GetGameObject())].push_back({&info->GetGameObject(), scale});
    }
    for (const auto& [kind, drawn] : kinds) {
        std::map<long, int> counts;
        for (const Drawn& figure : drawn)
            ++counts[std::lround(figure.scale / kScaleTolerance)];
        const long common =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        const float usual = static_cast<float>(common) * kScaleTolerance;
        for (const Drawn& figure : drawn) {
            if (std::abs(figure.scale - usual) <= kScaleTolerance) continue;
            findings.push_back(fmt::format("{} '{}' is drawn at {:.2f} times the scale of the other {}s", kind,
                                           PathOf(*figure.figure), figure.scale / usual, kind));
        }
    }
    return findings;
}

} // namespace layoutcheck
