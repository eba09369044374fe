#pragma once
// A floor's walkway: numbered nodes joined by straight walkable edges, and the route table the game reads.
// - Nodes are numbered from 1 in list order; the last one is where guests start their walk to a look spot.
// - Route a→b is the shortest chain of edges from a to b, written as the node numbers from a to b inclusive
//   ("a" alone for a to itself); every pair of nodes has one, since the edges join all nodes.
#include "tools/gen-floors/FloorParameters.h"

#include <string>
#include <utility>
#include <vector>

namespace genfloors {

struct WalkNode {
    int index = 0;
    Point at;
    int unitID = 0;    // the station it stands in front of; 0 for a free node
    int leaveNode = 0; // the node guests leave through
    int outNode = 0;   // the node toward the exit line
};

class Walkway {
public:
    void Add(WalkNode node);
    void Join(int a, int b);

    const std::vector<WalkNode>& Nodes() const { return nodes; }
    const WalkNode& Node(int index) const { return nodes[static_cast<std::size_t>(index - 1)]; }
    // paths[k - 1] of node `from`: the route to node k.
    std::vector<std::string> RouteEntries(int from) const;

private:
    std::vector<int> Route(int from, int to) const;

    std::vector<WalkNode> nodes;
    std::vector<std::pair<int, int>> edges;
};

// The walkway of a floor with the given theme and station units, left to right.
Walkway BuildWalkway(const FloorTheme& theme, const std::array<int, 3>& units);

} // namespace genfloors
