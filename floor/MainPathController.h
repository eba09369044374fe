#pragma once
// MainPathController: a factory's walkway graph, the nodes movers route through.
// - The last node of `nodes` is where guests start their walk to a look spot.
// - GetNode answers the first node of that number; GetNearbyNode the nearest by 3D distance, the earlier on ties.
// - The route A→B is A.movePaths[B.index], its numbers resolved with GetNode: GetRoute gives those nodes in order.
//   A route the table lacks, or a number no node has, is logged once per route and left out, so a mover gets
//   an empty or shorter route and never a missing node.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <set>
#include <utility>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
}
class FactoryItem;
class MainNode;

class MainPathController : public engine::Behaviour {
public:
    engine::Ref<FactoryItem> factoryItem;
    std::vector<engine::Ref<MainNode>> nodes;

    MainNode* GetNearbyNode(engine::Vector3 pos) const;
    MainNode* GetNode(int index) const;
    MainNode* GetNode_toLook_start() const;
    MainNode* GetLeaveNode(MainNode& node) const;
    MainNode* GetOutNode(MainNode& node) const;
    void FixNodePos();

    std::vector<MainNode*> GetRoute(MainNode& from, const MainNode& to) const;

    static void Describe(engine::ComponentFields<MainPathController>& fields);

protected:
    void Start() override;

private:
    void ReportOnce(const MainNode& from, const MainNode& to, const char* what) const;

    mutable std::set<std::pair<int, int>> reported;
};
