/*
 * Draws a manager's star progress as a row of filled images. Refresh turns the number of copies
 * into full stars plus progress towards the next, and setStar spreads that over the images.
 */
#include "economy/ManagerStarItem.h"

#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Image.h"

void ManagerStarItem::Describe(engine::ComponentFields<ManagerStarItem>& fields) {
    fields.Bind("img_star_list", &ManagerStarItem::img_star_list);
}

void ManagerStarItem::Refresh(int ManagerID) {
    CarModelManager* managers = CarModelManager::Instance();
    const CarModelData* data = managers ? managers->GetCarModelData(ManagerID) : nullptr;
    if (!data) return;
    const int copies = data->CollectNum();
    if (copies <= 0) {
        // No copies: 0 of 1 gives a fill of 0, so every star is empty and the table is not asked.
        setStar(0, 0, 1);
        return;
    }
    CarModelTable& table = CarModelTable::Instance();
    setStar(table.GetModelStar(ManagerID, copies), table.GetCurStarToUpgradeCurNum(ManagerID, copies),
            table.GetCurStarToUpgradeNeedNumber(ManagerID, copies));
}

// With star 2, cur 3 and max 4, the first two images are full, the third is filled to 0.75 and the
// rest are empty.
void ManagerStarItem::setStar(int star, int cur, int max) {
    for (std::size_t i = 0; i < img_star_list.size(); ++i) {
        if (!img_star_list[i]) continue;
        const int at = static_cast<int>(i);
        // Stays 0 past the current star, and also when max is 0, which avoids a division by zero.
        float fill = 0;
        if (at < star)
            fill = 1;
        else if (at == star && max > 0)
            fill = static_cast<float>(cur) / static_cast<float>(max);
        img_star_list[i]->SetFillAmount(fill);
    }
}
