/*
 * Turns a node's textual routes into a table keyed by target node, and keeps a node tied to a unit
 * at a fixed height below its station. Both are prepared on creation, but each can also be done
 * later on demand: the table by movePaths, the measurement by FixPos.
 */
#include "floor/MainNode.h"

#include "economy/FactoryItem.h"
#include "economy/TableText.h"
#include "economy/UnitItem.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>

// Taken by value because the spaces are erased in place. They go before the split, so only commas
// separate numbers: "1 2,3" reads as 12, 3.
std::optional<std::vector<int>> MainNode::ParseRoute(std::string entry) {
    std::erase(entry, ' ');
    if (entry.empty()) return std::nullopt;
    return tabletext::ParseInts(entry, ',');
}

void MainNode::Describe(engine::ComponentFields<MainNode>& fields) {
    fields.Setting("index", &MainNode::index)
        .Setting("LeaveNode", &MainNode::LeaveNode)
        .Setting("OutNode", &MainNode::OutNode)
        .Setting("unitID", &MainNode::unitID)
        .Setting("paths", &MainNode::paths);
}

const std::map<int, std::vector<int>>& MainNode::movePaths() {
    if (_movePaths.empty()) buildPaths();
    return _movePaths;
}

void MainNode::buildPaths() {
    _movePaths.clear();
    // Keys start at 1 while the vector starts at 0: paths[0] is the route to node 1.
    for (std::size_t k = 1; k <= paths.size(); ++k) {
        auto route = ParseRoute(paths[k - 1]);
        if (!route) {
            const FactoryItem* factory = Factory();
            engine::Log::Error("MainNode of factory {} node {}: paths entry {} \"{}\" is not a list of node numbers; "
                               "read as no route",
                               factory ? factory->factoryID : 0, index, k, paths[k - 1]);
        }
        // A bad entry still gets its key, with an empty route, so a lookup finds it and GetRoute
        // does not report it again as absent.
        _movePaths[static_cast<int>(k)] = route.value_or(std::vector<int>{});
    }
}

FactoryItem* MainNode::Factory() const {
    return GetGameObject().GetComponentInParent<FactoryItem>(true);
}

bool MainNode::MeasureDistance() {
    FactoryItem* factory = Factory();
    UnitItem* unit = factory ? factory->GetUnitItem(unitID) : nullptr;
    if (!unit) return false;
    // Only the first measurement counts; measuring again after the station moved would take the
    // shift into _dis, and FixPos would then leave the node behind.
    if (!measured) {
        _dis = unit->GetTransform().Position().y - GetTransform().Position().y;
        measured = true;
    }
    return true;
}

void MainNode::Awake() {
    if (unitID > 0) MeasureDistance();
    buildPaths();
}

void MainNode::Start() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) GetWorld().Destroy(*renderer);
}

void MainNode::FixPos() {
    // A successful MeasureDistance also proves that the factory and station used below exist. With
    // unit y 5 and node y 3, _dis is 2; once the station is at 8, the node goes to 6.
    if (unitID <= 0 || !MeasureDistance()) return;
    const FactoryItem* factory = Factory();
    const float unitY = factory->GetUnitItem(unitID)->GetTransform().Position().y;
    engine::Vector3 position = GetTransform().Position();
    position.y = unitY - _dis;
    GetTransform().SetPosition(position);
}
