#pragma once
// The layout parameters of the factory floors: one theme a factory (its colours, the side its guests come
// from, the shape of its exit line) and the geometry all floors share.
// - Floor coordinates are the floor's own: x across the 6.4-unit-wide screen, y up from the floor's middle;
//   every point lies at depth 0.
// - Everything a guest walks through lies above y = -1.76, where the interface's bottom panels begin (the income
//   panel over the upgrade buttons over the menu); the street runs from the kerb at kerbY down under them.
// - A floor whose guests come from the left (enterDir -1) is the mirror image of one whose guests come from
//   the right: entry, exit, leave point and the visitors' stands swap sides; the stations keep their order.
#include "economy/FactoryTable.h"

#include <array>
#include <string>

namespace genfloors {

struct Point {
    float x = 0;
    float y = 0;
};

struct FloorTheme {
    int factoryID;
    int enterDir;   // 1: guests come from the right
    int outLineDir; // 1: the exit line climbs diagonally, 0: straight up
    std::string floor, wall, counter, sign, shelf;
    int stationVariant; // its stations' art: UnitItem<n> (a farm station is UnitItem1 whatever this says)
};

struct FloorGeometry {
    float height = 11.36f; // the design screen height in world units
    float width = 10;      // the backgrounds' width, wider than the screen
    std::array<float, 3> stationX{-2.05f, 0, 2.05f};
    float stationY = 1.55f;
    Point counterSize{1.7f, 1.0f};
    float spotY = 0.45f;
    float spotDx = 0.4f;    // look spots either side of the station's middle
    float waiterDx = 0.95f; // waiter points further out
    float keyY = 1.2f;
    float keyDx = 0.45f;
    float takeAwayY = 0.8f;
    float frontY = 0;     // the walkway in front of the counters
    float aisleY = -0.8f; // the walkway across the floor
    Point enter{0.9f, -1.35f};
    Point lookStart{0.45f, -1.05f};
    Point exitNode{-1.3f, -1.15f};
    Point out{-1.6f, -1.5f};
    float boardY = -1.6f;
    float kerbY = -1.75f;
    float carY = -1.65f;        // the vehicles pull up at the kerb, just above the interface's bottom panels
    float stationScale = 0.8f;  // the stations' figures
    float stationBaseY = -0.6f; // where the station's base stands, from its middle
    float stationTopY = 0.45f;  // where its sign stands
    float stationTopScale = 0.5f;
    float chefDx = 0.55f, chefY = 1.8f;
    Point model{0, 1.85f}; // where a dispatched manager stands: behind the counter, between its chefs
    float orderDx = 0.75f, orderY = 1.05f;
    float waiterRestY = -0.42f;
    Point leave{3.7f, -0.8f};
    // The visitors' stands, as on a floor whose guests come from the right. The boosts' buttons and the mystery
    // guest's call cover the screen's sides from the counters nearly down to the kerb, so a visitor stands in a gap
    // between two counters, in the open floor between the exit mat and the entry line, or at the kerb, never in a
    // line or on a counter.
    Point rivalStand{-1.0f, -0.62f};
    Point vipStand{0.85f, 0.2f};
    Point stockStand{-2.65f, -1.68f}; // the kerb beside the exit mat, the tipster's and the live-stream host's
    Point complainerStand{-0.1f, -1.3f};
    std::array<Point, 3> investorStands{{{0.95f, -1.7f}, {1.8f, -1.7f}, {2.65f, -1.7f}}}; // the kerb, before the line
};

const std::array<FloorTheme, FactoryTable::FactoryCount>& Themes();
const FloorGeometry& Geometry();

} // namespace genfloors
