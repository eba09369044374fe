#pragma once
// The special visitors' templates under "Prefab/Role/": "Npc_braxil", "Npc_touzi", "Npc_tousu_1",
// "Npc_tousu_2", "Npc_rank", "Npc_stock", "Npc_zhibo". Each stands on its figure "npc_<kind>", with the bubble
// over its head (hidden; the kind's icon in it), a tap area over body and bubble, and, for the timed visitors
// (complainer, tipster, host), the bar of the stay left.
#include "tools/gen-floors/FloorDocuments.h"

#include <string>

namespace genfloors {

void AddVisitorDocuments(DocumentSet& documents);

} // namespace genfloors
