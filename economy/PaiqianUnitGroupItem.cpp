/*
 * Fills one factory's cells from the unit table once, at start; from then on the cells look after
 * their own lock look and taps.
 */
#include "economy/PaiqianUnitGroupItem.h"

#include "economy/EconomyUi.h"
#include "economy/FactoryUnitTable.h"
#include "economy/PaiqianUnitItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Text.h"

#include <algorithm>

void PaiqianUnitGroupItem::Describe(engine::ComponentFields<PaiqianUnitGroupItem>& fields) {
    fields.Setting("factoryID", &PaiqianUnitGroupItem::factoryID)
        .Bind("text_factory_name", &PaiqianUnitGroupItem::text_factory_name)
        .Bind("itemList", &PaiqianUnitGroupItem::itemList);
}

void PaiqianUnitGroupItem::Start() {
    economy_ui::SetText(text_factory_name, economy_ui::FactoryName(factoryID));
    SetData();
}

void PaiqianUnitGroupItem::SetData() {
    const auto* units = FactoryUnitTable::Instance().GetUnitsInFactory(factoryID);
    if (!units) return;
    // Bounds both lists: with 5 units and 4 cells the first 4 units show. A null cell is skipped
    // without shifting the units after it.
    const std::size_t count = std::min(units->size(), itemList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (itemList[i]) itemList[i]->SetData((*units)[i]->id);
    }
}
