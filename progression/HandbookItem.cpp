/*
 * Fills a handbook cell with a picture and a caption. Refresh_unit and Refresh_manager each hide
 * the cell when their id is -1, decide whether the entry is owned, choose the caption and end in
 * the shared Show, which alone changes the image and the text. Awake records the caption's
 * template width, which Show needs as its limit.
 */
#include "progression/HandbookItem.h"

#include "core/LanguageManager.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EvenLines.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/ClaimButton.h"

#include <array>
#include <sstream>

namespace {

constexpr engine::Color kOwned{1, 1, 1, 1};
constexpr engine::Color kSilhouette{0, 0, 0, 1};
// Kept in the order of EmModelSourceType: SourceName lowers the value by one to index this, so 2
// gives the second name.
constexpr std::array<const char*, 6> kSourceNames{"刮刮乐",   "商城雇佣",       "老板救美",
                                                  "七日签到", "关注微信公众号", "春节签到"};

// std::stoi throws on text that does not start with a number or is too large for an int; that case
// and a value out of range both end in returning the text unchanged.
std::string SourceName(const std::string& number) {
    try {
        const int value = std::stoi(number);
        if (value >= static_cast<int>(EmModelSourceType::ScratchCard) &&
            value <= static_cast<int>(EmModelSourceType::SpringFestivalSignIn))
            return LanguageManager::GetLanguageString(kSourceNames[static_cast<std::size_t>(value - 1)]);
    } catch (const std::exception&) {
    }
    return number;
}

} // namespace

void HandbookItem::Describe(engine::ComponentFields<HandbookItem>& fields) {
    fields.Bind("text_handbook", &HandbookItem::text_handbook).Bind("img_icon", &HandbookItem::img_icon);
}

std::string HandbookItem::SourceLines(const std::string& obtainMethodList) {
    const std::string format = LanguageManager::GetLanguageString("通过<color=#ffaa00>{0}</color>获得");
    std::string lines;
    std::istringstream list(obtainMethodList);
    // "1,2" makes two lines, an empty list makes none, and a trailing comma adds none.
    for (std::string number; std::getline(list, number, ',');) {
        if (!lines.empty()) lines += '\n';
        lines += ClaimButton::Fill(format, SourceName(number));
    }
    return lines;
}

int HandbookItem::ReachedStage(int curUnitStage) {
    // Integer division: 1 and 2 give 1, 3 and 4 give 2, 5 gives 3.
    return (curUnitStage + 1) / 2;
}

void HandbookItem::Refresh_unit() {
    GetGameObject().SetActive(unitID != -1);
    if (unitID == -1) return;
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    if (!units) return;
    // Once found, the pointer is not looked up again for another unitID, so the id has to be set
    // before the first refresh and then stay. A null is tried again next time.
    if (!unitData) unitData = units->GetUnitData(unitID);
    // With the unit at stage 3, the cells for looks 1 and 2 count as reached and the one for look
    // 3 does not.
    const bool reached = unitData && unitData->IsUnlock() && ReachedStage(units->GetCurUnitStage(unitID)) >= unit_stage;
    std::string text;
    if (reached) {
        text = units->GetUnitCurName(unitID);
    } else {
        const FactoryUnitInfo* row = FactoryUnitTable::Instance().GetFactoryUnitInfo(unitID);
        const FactoryInfo* factory = row ? FactoryTable::Instance().GetFactoryInfo(row->sceneId) : nullptr;
        text = ClaimButton::Fill(LanguageManager::GetLanguageString("升级<color=#ffaa00>{0}</color>解锁"),
                                 factory ? factory->name : "");
    }
    Show(FactoryUnitManager::GetUnitIcon(unitID, unit_stage), reached, text);
}

void HandbookItem::Refresh_manager() {
    GetGameObject().SetActive(managerID != -1);
    if (managerID == -1) return;
    CarModelManager* managers = CarModelManager::Instance();
    // Without a CarModelManager the cell still shows, as not collected, since its caption comes
    // from the table.
    if (!modelData && managers) modelData = managers->GetCarModelData(managerID);
    const bool collected = modelData && modelData->CollectNum() > 0;
    const CarModelInfo* row = CarModelTable::Instance().GetCarModelInfo(managerID);
    std::string text;
    if (row) text = collected ? row->nameId : SourceLines(row->obtainMethodList);
    Show(CarModelManager::GetModelPhoto(managerID), collected, text);
}

void HandbookItem::Show(const std::string& icon, bool owned, const std::string& text) {
    if (img_icon) {
        if (img_icon->SpriteName() != icon) {
            img_icon->SetSprite(icon);
            iconFit.SetNativeSize(*img_icon);
        }
        // Set on every call, since ownership can change while the icon stays the same.
        img_icon->SetColor(owned ? kOwned : kSilhouette);
    }
    if (!text_handbook) return;
    text_handbook->SetText(text);
    // A caption wraps in even lines within the card, never leaving one character alone.
    if (engine::RectTransform* caption = engine::RectTransform::Of(text_handbook->GetGameObject())) {
        // Measured after SetText, so the width is that of the new caption. The limit is
        // captionWidth rather than the box's present width, which is overwritten below and could
        // only shrink from one caption to the next.
        const float width = engine::EvenLinesWidth(text_handbook->PreferredWidth(), captionWidth,
                                                   static_cast<float>(text_handbook->FontSize()));
        caption->SetSizeDelta({width, caption->SizeDelta().y});
    }
}

void HandbookItem::Awake() {
    if (const engine::RectTransform* caption =
            text_handbook ? engine::RectTransform::Of(text_handbook->GetGameObject()) : nullptr)
        captionWidth = caption->SizeDelta().x;
}
