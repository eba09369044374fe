/*
 * Answers questions about a floor's walkway graph: the nearest node, a node by number, the leave
 * and out nodes, and the route between two nodes. Routes come from the start node's own table, and
 * their numbers are resolved against the nodes list. Lookups that find nothing give null or an
 * empty route, so callers must check.
 */
#include "floor/MainPathController.h"

#include "economy/FactoryItem.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/MainNode.h"

#include <limits>

void MainPathController::Describe(engine::ComponentFields<MainPathController>& fields) {
    fields.Bind("nodes", &MainPathController::nodes);
}

void MainPathController::Start() {
    factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
}

MainNode* MainPathController::GetNearbyNode(engine::Vector3 pos) const {
    MainNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& node : nodes) {
        if (!node) continue;
        const float distance = engine::Distance(node->GetTransform().Position(), pos);
        // Strictly less, so of two equally near nodes the earlier in the list wins; null comes
        // back when the list holds no live node.
        if (distance < bestDistance) {
            best = node.Get();
            bestDistance = distance;
        }
    }
    return best;
}

MainNode* MainPathController::GetNode(int index) const {
    for (const auto& node : nodes) {
        if (node && node->index == index) return node.Get();
    }
    return nullptr;
}

MainNode* MainPathController::GetNode_toLook_start() const {
    // The last node in list order, whatever its index; null if that reference is empty.
    return nodes.empty() ? nullptr : nodes.back().Get();
}

MainNode* MainPathController::GetLeaveNode(MainNode& node) const {
    // A node that names itself is returned without a search, so this works even if it is not in
    // the list.
    return node.LeaveNode == node.index ? &node : GetNode(node.LeaveNode);
}

MainNode* MainPathController::GetOutNode(MainNode& node) const {
    return node.OutNode == node.index ? &node : GetNode(node.OutNode);
}

void MainPathController::FixNodePos() {
    for (const auto& node : nodes) {
        if (node) node->FixPos();
    }
}

std::vector<MainNode*> MainPathController::GetRoute(MainNode& from, const MainNode& to) const {
    const auto& table = from.movePaths();
    const auto entry = table.find(to.index);
    // Only a missing key is reported here; an entry that is present but empty gives an empty route
    // silently.
    if (entry == table.end()) {
        ReportOnce(from, to, "is not in the table");
        return {};
    }
    std::vector<MainNode*> route;
    for (const int number : entry->second) {
        // An unknown number is skipped and the rest kept: 3, 5, 7 without a node 5 becomes 3, 7.
        if (MainNode* node = GetNode(number))
            route.push_back(node);
        else
            ReportOnce(from, to, "names a node the floor lacks");
    }
    return route;
}

void MainPathController::ReportOnce(const MainNode& from, const MainNode& to, const char* what) const {
    // The pair of indices is the key, whatever the message, so a route asked for repeatedly logs
    // one line at most; the opposite direction counts separately.
    if (!reported.insert({from.index, to.index}).second) return;
    const FactoryItem* factory = GetGameObject().GetComponentInParent<FactoryItem>(true);
    engine::Log::Error("walkway of factory {}: the route from node {} to node {} {}", factory ? factory->factoryID : 0,
                       from.index, to.index, what);
}
