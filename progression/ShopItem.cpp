#include "progression/ShopItem.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"

void ShopItem::Describe(engine::ComponentFields<ShopItem>& fields) {
    fields.Setting("price", &ShopItem::price)
        .Setting("openNeedFactoryID", &ShopItem::openNeedFactoryID)
        .Bind("text_price", &ShopItem::text_price);
}

void ShopItem::Start() {
    if (price > 0 && text_price) text_price->SetText(std::to_string(price));
}

bool ShopItem::IsOpen() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene && scene->CurFactoryID() >= openNeedFactoryID;
}

void ShopItem::Refresh() {
    GetGameObject().SetActive(IsOpen());
}
