/*
 * Lays out a floor's walking graph and writes the shortest routes through it. BuildWalkway adds
 * the nodes in a fixed order and then joins them by number, so moving an Add call changes what the
 * edges and the leave and out numbers point to. RouteEntries runs Route, a Dijkstra search over
 * edges walkable both ways, once for each target node.
 */
#include "tools/gen-floors/Walkway.h"

#include <cmath>
#include <limits>
#include <queue>

namespace genfloors {

namespace {

float Length(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A `dir` of 1 keeps the point and -1 flips it across x = 0.
Point Mirrored(Point p, int dir) {
    return {p.x * static_cast<float>(dir), p.y};
}

} // namespace

void Walkway::Add(WalkNode node) {
    // Whatever index the caller passes is replaced, which keeps Node(index) a plain lookup at
    // index - 1.
    node.index = static_cast<int>(nodes.size()) + 1;
    nodes.push_back(node);
}

void Walkway::Join(int a, int b) {
    edges.emplace_back(a, b);
}

std::vector<int> Walkway::Route(int from, int to) const {
    const std::size_t n = nodes.size();
    // One slot more than there are nodes, so that node numbers index directly; slot 0 belongs to
    // no node.
    std::vector<float> distance(n + 1, std::numeric_limits<float>::infinity());
    std::vector<int> previous(n + 1, 0);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[static_cast<std::size_t>(from)] = 0;
    open.emplace(0.0f, from);
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // A node is queued again whenever a shorter way to it turns up; its older, longer entries
        // are skipped here.
        if (d > distance[static_cast<std::size_t>(at)]) continue;
        for (const auto& [a, b] : edges) {
            if (a != at && b != at) continue;
            const int next = a == at ? b : a;
            const float through = d + Length(Node(at).at, Node(next).at);
            if (through < distance[static_cast<std::size_t>(next)]) {
                distance[static_cast<std::size_t>(next)] = through;
                previous[static_cast<std::size_t>(next)] = at;
                open.emplace(through, next);
            }
        }
    }
    std::vector<int> route{to};
    // Follows `previous` back from the target, putting each node in front. The loop ends only on
    // reaching `from`, so the edges must connect the two. When both are the same it does not run,
    // and the route is that one node.
    for (int at = to; at != from; at = previous[static_cast<std::size_t>(at)])
        route.insert(route.begin(), previous[static_cast<std::size_t>(at)]);
    return route;
}

std::vector<std::string> Walkway::RouteEntries(int from) const {
    std::vector<std::string> entries;
    for (const WalkNode& to : nodes) {
        std::string entry;
        for (const int number : Route(from, to.index))
            entry += (entry.empty() ? "" : ",") + std::to_string(number);
        entries.push_back(entry);
    }
    return entries;
}

Walkway BuildWalkway(const FloorTheme& theme, const std::array<int, 3>& units) {
    const FloorGeometry& g = Geometry();
    const int dir = theme.enterDir;
    // 1-3 in front of the stations, 4-6 the aisle below them, 7 toward the exit line, 8 where guests start.
    constexpr int kExit = 7;
    const int leave = dir > 0 ? 6 : 4; // the aisle's end on the entry side
    Walkway walkway;
    for (std::size_t k = 0; k < units.size(); ++k)
        walkway.Add({0, {g.stationX[k], g.frontY}, units[k], leave, kExit});
    for (std::size_t k = 0; k < g.stationX.size(); ++k) {
        // The node guests leave through is its own way out as well.
        const int index = 4 + static_cast<int>(k);
        // With `dir` 1, nodes 4 and 5 get 7 as their way out and node 6 gets itself; with -1 it is
        // node 4 that gets itself.
        walkway.Add({0, {g.stationX[k], g.aisleY}, 0, leave, index == leave ? leave : kExit});
    }
    walkway.Add({0, Mirrored(g.exitNode, dir), 0, leave, kExit});
    walkway.Add({0, Mirrored(g.lookStart, dir), 0, leave, kExit});
    for (int front = 1; front <= 3; ++front)
        walkway.Join(front, front + 3);
    walkway.Join(1, 2);
    walkway.Join(2, 3);
    walkway.Join(4, 5);
    walkway.Join(5, 6);
    const int entrySide = dir > 0 ? 6 : 4;
    const int exitSide = dir > 0 ? 4 : 6;
    // Both outer nodes join the middle of the aisle and one end each: with `dir` 1, node 8 joins 5
    // and 6, and node 7 joins 5 and 4. With -1 the ends swap, matching the mirrored points.
    walkway.Join(8, 5);
    walkway.Join(8, entrySide);
    walkway.Join(kExit, 5);
    walkway.Join(kExit, exitSide);
    return walkway;
}

} // namespace genfloors
