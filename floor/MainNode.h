#pragma once
// MainNode: one numbered node of a factory's walkway graph.
// - paths[k - 1] is the route from this node to node k: node numbers separated by commas, spaces ignored.
//   movePaths is that table parsed, key k → the numbers in order; it is parsed when the node is created, or on
//   first read while still empty.
// - An entry that is empty or holds anything but integers is logged (factory, node, entry) and read as an empty
//   route; a route the table lacks is the caller's empty answer (MainPathController::GetRoute).
// - A node tied to a unit (unitID > 0) measures, once, its height below that unit's station, and FixPos puts it
//   back at that distance after the stations moved; a free node never moves.
// - Nothing of a node is drawn in play: its own sprite renderer goes when it starts.
#include "engine/scene/Behaviour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
}
class FactoryItem;

class MainNode : public engine::Behaviour {
public:
    int index = 0;
    int LeaveNode = 0;
    int OutNode = 0;
    int unitID = 0;
    float _dis = 0; // unit y − node y
    std::vector<std::string> paths;

    // One paths entry, "3 , 5 ,7" → 3, 5, 7; none when it is empty or a piece is not an integer.
    static std::optional<std::vector<int>> ParseRoute(std::string entry);

    const std::map<int, std::vector<int>>& movePaths();
    void buildPaths();
    void FixPos();

    static void Describe(engine::ComponentFields<MainNode>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    FactoryItem* Factory() const;
    // Measures _dis from the node's unit station; false when the factory has no such station.
    bool MeasureDistance();

    std::map<int, std::vector<int>> _movePaths;
    // A node level with its unit has _dis 0 and is still measured: the measurement is remembered apart.
    bool measured = false;
};
