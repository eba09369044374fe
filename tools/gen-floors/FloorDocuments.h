#pragma once
// The floor documents, built from the layout parameters and the unit table:
// - "Prefab/Floor/Factory_<id>.json": the ten floor templates (the premises with the shop's name on its sign,
//   stations with their look and key spots, walkway, entry and exit lines, decorations, visitors' stands), each
//   a FactoryItem at its root;
// - "Prefab/Role/Guest_1.json": the guest the floors spawn;
// - "Prefab/UI/Page/PageMap.json": the map of the ten factories (MapPage.h);
// - "atlas/floors.json": the sprites the floors and the map name, as colour swatches they size themselves.
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>

namespace genfloors {

using Json = nlohmann::ordered_json;
// Resource path (with ".json") → document.
using DocumentSet = std::map<std::string, Json>;
// What a floor shows of its factory's rows: the three units in station order and the shop's name.
struct FloorRow {
    std::array<int, 3> units{};
    std::string name;
};
// Factory id → its row.
using FloorTable = std::map<int, FloorRow>;

std::string FloorTemplatePath(int factoryID);
DocumentSet BuildFloorDocuments(const FloorTable& table);

} // namespace genfloors
