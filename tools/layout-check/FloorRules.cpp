/*
 * Compares where the floor's places and figures appear on the screen with the interface elements
 * there, and returns each mismatch as a line of text. The two floor checks begin with the shown
 * floor and the main camera, and return an empty list when either is lacking or the floor's layer
 * is inactive. Floor positions go through the camera into screen units, while the boxes of figures
 * are joined from draw items, so both can be set against the elements' boxes. The scale check
 * needs neither floor nor camera: it gathers figures from both of the world's scenes and compares
 * them within their kind.
 */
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
#include "engine/ui/DrawList.h"
#include "engine/ui/HitTest.h"
#include "floor/ChefController.h"
#include "floor/GuestController.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "floor/NPC.h"
#include "floor/NPCProgressBar.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/WaiterController.h"
#include "ui/effects/FullScreenEffect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

namespace layoutcheck {

namespace {

constexpr float kScreenWidth = engine::Canvas::kDesignScreen.x;
constexpr float kScreenHeight = engine::Canvas::kDesignScreen.y;
constexpr int kEnterPlaces = 6;
constexpr int kOutPlaces = 3;
constexpr float kScaleTolerance = 0.01f;
constexpr float kFaceDrop = 0.3f; // a figure's face, as a share of its height down from its top
constexpr float kMinCover = 3;    // screen units two boxes must share on both axes to meet
// The ground a figure's feet and shadow take, in world units: a visitor standing on less than this of a counter or
// of a line's place stands beside it.
constexpr engine::Vector2 kFootprint{0.6f, 0.3f};

struct Place {
    std::string name;
    engine::Vector3 at;
};

// Null when the scene data or the factory manager is absent, and also when the item found is not a
// FactoryItem, since the cast then yields null. Callers must test the result before using it.
FactoryItem* ShownFloor() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    FactoryManager* factories = FactoryManager::Instance();
    if (!scene || !factories) return nullptr;
    return dynamic_cast<FactoryItem*>(factories->GetFactoryItem(scene->CurShowFactoryID()));
}

// Where the guests of the lines stand: the first places of the entry and exit lines, and the boarding spot.
std::vector<Place> LinePlaces(const FactoryItem& floor) {
    std::vector<Place> places;
    // A floor may lack any of these anchors; its places are then left out rather than reported.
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

std::vector<Place> PlacesToKeep(const FactoryItem& floor) {
    std::vector<Place> places;
    for (const auto& station : floor.unitItemList) {
        // An inactive station is skipped together with its look spots, so a unit that is not
        // showing yields no findings.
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
    // The returned vector lives until the loop ends, so its places can be moved out instead of
    // copied.
    for (Place& place : LinePlaces(floor))
        places.push_back(std::move(place));
    return places;
}

// Returns the first match in list order, which need not be the topmost element. The pointer leads
// into the caller's vector and is good only while that vector is unchanged.
const Element* CoveringHud(const std::vector<Element>& elements, engine::Vector2 point) {
    for (const Element& element : elements) {
        if (element.layer == Layer::Hud && element.opaque && element.box.Contains(point)) return &element;
    }
    return nullptr;
}

// The order decides: a figure carrying several of these components counts as the first kind
// tested. The views point at string literals, so they stay valid as map keys in FiguresOffScale.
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
    // A figure under a root of either scene counts, so both are walked.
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
        // The first rect is taken as it is. Joining it with a box at the origin would stretch it:
        // a part from x 100 to 150 would come out as 0 to 150.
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
            // A worker with no sprite in the draw list has an empty box, and so no face to test.
            if (box.width <= 0 || box.height <= 0) continue;
            // Screen y grows upwards, so the top is y + height and the face lies at seven tenths
            // of the height: a box from y 100, 200 high, puts it at y 240.
            const engine::Vector2 face{box.x + box.width / 2, box.y + box.height * (1 - kFaceDrop)};
            if (const Element* cover = CoveringHud(elements, face)) {
                findings.push_back(fmt::format("the floor's worker of unit {} has its face under '{}'", station->unitID,
                                               PathOf(*cover->object)));
            }
        }
    }
}

std::string NameOf(const NPC& visitor) {
    return fmt::format("the floor's {} '{}'", KindName(visitor.npcType), PathOf(visitor.GetGameObject()));
}

// The part of the visitor a drawn piece belongs to, as a player tells them apart.
std::string_view PartOf(const NPC& visitor, const engine::GameObject& piece) {
    // The view returned is compared by its text in VisitorInView, so the words here and there must
    // stay the same. Whatever belongs to neither panel counts as the figure.
    if (visitor.feelTalkPanel && IsAncestor(visitor.feelTalkPanel->GetGameObject(), piece)) return "bubble";
    if (visitor.progressBar && IsAncestor(visitor.progressBar->GetGameObject(), piece)) return "bar";
    return "figure";
}

engine::Rect Joined(const std::optional<engine::Rect>& box, const engine::Rect& more) {
    // No box yet means nothing has been joined, so the new rect becomes the box without being
    // stretched towards the origin.
    if (!box) return more;
    return engine::Rect::FromMinMax({std::min(box->x, more.x), std::min(box->y, more.y)},
                                    {std::max(box->Max().x, more.Max().x), std::max(box->Max().y, more.Max().y)});
}

// Both axes must reach the minimum: boxes that share a strip 40 wide but only 2 high do not meet,
// so edges that merely touch give no finding.
bool Shares(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect shared = engine::Rect::Intersection(a, b);
    return shared.width >= kMinCover && shared.height >= kMinCover;
}

// Its figure, bubble and bar drawn whole on the screen and under no opaque panel of the main screen, an open bubble
// showing something (a line that would run under the interface's side buttons falls silent), and a tap at its drawn
// centre and one at the middle of its figure reaching it.
void VisitorInView(const NPC& visitor, const engine::DrawList& list, const std::vector<Element>& elements,
                   std::vector<std::string>& findings) {
    const engine::GameObject& object = visitor.GetGameObject();
    const std::string name = NameOf(visitor);
    std::optional<engine::Rect> drawn, figure; // all it draws; its body's parts
    bool bubbleDrawn = false;
    std::vector<std::pair<std::string, std::vector<std::string_view>>> hidden; // each panel and the parts it hides
    for (const engine::DrawItem& item : list.Items()) {
        const engine::Component* piece = item.source.Get();
        // Pieces of other objects and items that do not show are dropped first, so they can
        // neither widen the box nor count as hidden.
        if (!piece || !IsAncestor(object, piece->GetGameObject()) || !Shows(item)) continue;
        drawn = Joined(drawn, item.rect);
        const std::string_view part = PartOf(visitor, piece->GetGameObject());
        // The body's box takes sprites only, leaving out the bubble and the bar, because the
        // second tap below aims at its middle.
        if (part == "figure" && item.kind == engine::DrawKind::Sprite) figure = Joined(figure, item.rect);
        bubbleDrawn = bubbleDrawn || part == "bubble";
        for (const Element& element : elements) {
            if (element.layer != Layer::Hud || !element.opaque || !Shares(item.rect, element.box)) continue;
            const std::string panel = PathOf(*element.panel);
            // Findings are gathered by panel, with each part named once. A bubble of five pieces
            // and a bar under the same panel end up as one line naming "bubble, bar", not six.
            auto at = std::ranges::find(hidden, panel, &decltype(hidden)::value_type::first);
            if (at == hidden.end()) at = hidden.insert(at, {panel, {}});
            if (std::ranges::find(at->second, part) == at->second.end()) at->second.push_back(part);
        }
    }
    // Without a box there is no edge to compare and no centre to tap, so the remaining checks are
    // skipped. The return also guarantees that drawn holds a value from here on.
    if (!drawn) return findings.push_back(name + " is not drawn");
    if (visitor.feelTalkPanel && visitor.feelTalkPanel->GetGameObject().ActiveInHierarchy() && !bubbleDrawn)
        findings.push_back(name + " has its bubble open with nothing drawn in it");
    for (const auto& [panel, parts] : hidden)
        findings.push_back(fmt::format("{} has its {} under '{}'", name, fmt::join(parts, ", "), panel));
    // There is no tolerance at the edges: a fraction of a unit past any side is reported.
    if (drawn->x < 0 || drawn->y < 0 || drawn->Max().x > kScreenWidth || drawn->Max().y > kScreenHeight) {
        findings.push_back(fmt::format("{} is drawn past the screen's edge (from {:.0f}, {:.0f} to {:.0f}, {:.0f})",
                                       name, drawn->x, drawn->y, drawn->Max().x, drawn->Max().y));
    }
    const auto tapAt = [&](std::string_view where, engine::Vector2 at) {
        // The tap is resolved over the whole draw list, so whatever takes it in front of the
        // visitor is found and named in the message.
        const std::optional<engine::Hit> hit = engine::HitAt(list, at);
        if (hit && hit->object && IsAncestor(object, *hit->object)) return;
        findings.push_back(fmt::format("{}: a tap at {} reaches {}", name, where,
                                       hit && hit->object ? "'" + PathOf(*hit->object) + "'" : "nothing"));
    };
    // The two points can lie well apart. With a figure from y 100 to 300 and a bubble from 300 to
    // 400, the drawn centre is at 250 and the figure's middle at 200.
    tapAt("its drawn centre", drawn->Center());
    // A visitor drawn without any body sprite has no figure box, and this tap is left out.
    if (figure) tapAt("the middle of its figure", figure->Center());
}

// The ground a figure's feet take at a floor point, on the screen.
engine::Rect Footprint(const engine::Camera& camera, engine::Vector3 at) {
    // The point is the centre of the ground taken: at (2, 1) the corners are (1.7, 0.85) and (2.3,
    // 1.15). They are sorted again after projection, so the rect keeps a positive size whichever
    // way the camera maps the axes.
    const engine::Vector2 low = camera.WorldToScreen(at - engine::Vector3{kFootprint.x / 2, kFootprint.y / 2, 0});
    const engine::Vector2 high = camera.WorldToScreen(at + engine::Vector3{kFootprint.x / 2, kFootprint.y / 2, 0});
    return engine::Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                    {std::max(low.x, high.x), std::max(low.y, high.y)});
}

// Its feet on the floor's open ground: on no counter and in no line's place.
void VisitorStandsApart(const NPC& visitor, const FactoryItem& floor, const engine::Camera& camera,
                        const std::vector<engine::DrawItem>& items, std::vector<std::string>& findings) {
    const engine::Rect feet = Footprint(camera, visitor.GetTransform().Position());
    const std::string name = NameOf(visitor);
    for (const auto& station : floor.unitItemList) {
        // A station that is inactive or has no such armature offers no counter to stand on, but
        // the line places below are still tested.
        if (!station || !station->armature_shengji_1 || !station->GetGameObject().ActiveInHierarchy()) continue;
        if (Shares(feet, DrawnBox(station->armature_shengji_1->GetGameObject(), items)))
            findings.push_back(fmt::format("{} stands on the counter of unit {}", name, station->unitID));
    }
    for (const Place& place : LinePlaces(floor)) {
        // A line's place gets the same footprint as the visitor, so the two meet when the ground
        // they take overlaps, not only when their points coincide.
        if (Shares(feet, Footprint(camera, place.at)))
            findings.push_back(fmt::format("{} stands in the {}", name, place.name));
    }
}

} // namespace

std::vector<std::string> FloorOutOfView(engine::World&, const std::vector<Element>& elements,
                                        const std::vector<engine::DrawItem>& items) {
    std::vector<std::string> findings;
    const FactoryItem* floor = ShownFloor();
    const engine::Camera* camera = engine::Camera::Main();
    // The layer is tested too, because a floor object can exist while its layer is hidden, and its
    // places would then be measured against a screen that does not show them.
    if (!floor || !camera || !floor->factoryLayer || !floor->factoryLayer->ActiveInHierarchy()) return findings;
    for (const Place& place : PlacesToKeep(*floor)) {
        const engine::Vector2 point = camera->WorldToScreen(place.at);
        // The side test comes first: a place past the left or right edge is dropped whatever its
        // height, while one within the width must also be within the height.
        if (point.x < 0 || point.x > kScreenWidth) continue;
        if (point.y < 0 || point.y > kScreenHeight) {
            findings.push_back(fmt::format("the floor's {} lies off the screen (y {:.0f})", place.name, point.y));
        } else if (const Element* cover = CoveringHud(elements, point)) {
            // Reached only for a point on the screen, so a place yields at most one finding.
            findings.push_back(fmt::format("the floor's {} lies under '{}'", place.name, PathOf(*cover->object)));
        }
    }
    WorkersInView(*floor, elements, items, findings);
    return findings;
}

std::vector<std::string> VisitorsOutOfView(const engine::DrawList& list, const std::vector<Element>& elements) {
    std::vector<std::string> findings;
    const FactoryItem* floor = ShownFloor();
    const engine::Camera* camera = engine::Camera::Main();
    if (!floor || !camera || !floor->factoryLayer || !floor->factoryLayer->ActiveInHierarchy()) return findings;
    const std::vector<NPC*> visitors = floor->factoryLayer->GetComponentsInChildren<NPC>();
    for (std::size_t i = 0; i < visitors.size(); ++i) {
        const NPC& visitor = *visitors[i];
        VisitorInView(visitor, list, elements, findings);
        VisitorStandsApart(visitor, *floor, *camera, list.Items(), findings);
        const engine::Rect feet = Footprint(*camera, visitor.GetTransform().Position());
        // Comparing only with earlier visitors takes each pair once and never a visitor with
        // itself: three visitors give the pairs 1-0, 2-0 and 2-1.
        for (std::size_t j = 0; j < i; ++j) {
            if (Shares(feet, Footprint(*camera, visitors[j]->GetTransform().Position())))
                findings.push_back(fmt::format("{} stands where {} stands", NameOf(visitor), NameOf(*visitors[j])));
        }
    }
    return findings;
}

std::vector<std::string> FiguresOffScale(engine::World& world) {
    std::vector<std::string> findings;
    if (world.FindObjectOfType<FullScreenEffect>()) return findings; // a showcase enlarges its figure
    std::map<std::string_view, std::vector<Drawn>> kinds;
    for (const RoleArmatureInfo* info : ShownFigures(world)) {
        // The armature's transform is preferred where there is one, since its scale may differ
        // from that of the object holding the info.
        const engine::Transform& body = info->armature ? info->armature->GetTransform() : info->GetTransform();
        // The absolute value lets a mirrored figure count the same as an upright one. A scale of
        // zero is left out, so a figure shrunk to nothing does not sway what is usual.
        const float scale = std::abs(body.LossyScale().y);
        if (scale > 0) kinds[KindOf(info->GetGameObject())].push_back({&info->GetGameObject(), scale});
    }
    for (const auto& [kind, drawn] : kinds) {
        std::map<long, int> counts;
        for (const Drawn& figure : drawn)
            ++counts[std::lround(figure.scale / kScaleTolerance)];
        // A kind gets its entry only together with a figure, so counts is not empty here. On a tie
        // the smaller scale wins, because the map is ordered and max_element returns the first
        // largest: with one figure at 0.5 and one at 1.0, the second is reported at 2.00 times.
        const long common =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        const float usual = static_cast<float>(common) * kScaleTolerance;
        for (const Drawn& figure : drawn) {
            // The distance is taken from the rounded usual scale: with 0.80 usual, 0.805 passes
            // and 1.0 is reported as 1.25 times.
            if (std::abs(figure.scale - usual) <= kScaleTolerance) continue;
            findings.push_back(fmt::format("{} '{}' is drawn at {:.2f} times the scale of the other {}s", kind,
                                           PathOf(*figure.figure), figure.scale / usual, kind));
        }
    }
    return findings;
}

} // namespace layoutcheck
