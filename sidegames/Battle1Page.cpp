/*
 * Fills the contest list each time the page opens. Open asks BattleManager for one contest per
 * entry and hands it to that entry's BattleItem. The subscription taken in Open lasts until Close
 * drops it.
 */
#include "sidegames/Battle1Page.h"

#include "core/ObserverConfig.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "sidegames/BattleItem.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BattlePageParts.h"

void Battle1Page::Describe(engine::ComponentFields<Battle1Page>& fields) {
    DescribePage(fields);
    fields.Bind("Text_need_coin", &Battle1Page::Text_need_coin).Bind("items", &Battle1Page::items);
}

bool Battle1Page::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (ObserverManager* bus = ObserverManager::Instance())
        begun = bus->AddListener(ObserverConfig::BEGIN_BATTLE, [this] { Close(false); });
    BattlePageParts::SetText(Text_need_coin, BattleManager::GetNeedCoin().ToString());
    BattleManager* war = BattleManager::Instance();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Entry i stands for contest i. Without a manager each entry gets null and is hidden.
        const BattleData* data = war ? war->GetBattleData(static_cast<int>(i)) : nullptr;
        items[i]->GetGameObject().SetActive(data != nullptr);
        if (data) items[i]->UpdataData(*data);
    }
    return opened;
}

void Battle1Page::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // When the event itself closes the page, this disconnects the subscription whose callback is
    // still running.
    begun.Disconnect();
}
